// Internal to the physics module: SweptShape, what decides whether a moving body needs Box2D's
// continuous (time-of-impact) pass in a step. Box2D sweeps every awake dynamic body against
// static geometry in that pass, and its cost grows with the square of a resting pile's size,
// while a body that moves less than a fraction of its own thickness per step cannot pass
// through anything: the discrete step already finds it overlapping whatever it reaches, and
// less than halfway in, so it is pushed back out on the side it came from. So the world runs
// the continuous pass only in steps where some body moves that fast, or is a bullet.
// Invariants:
//  - `thickness` is the narrowest width of the body's thinnest solid fixture (polygon radius
//    included), infinity for a body with none; `reach` is the farthest any solid point lies
//    from the body's centre of mass. Both are body-local and change only with the fixtures or
//    the mass, when the body measures them again.
#pragma once

#include <box2d/box2d.h>

#include <limits>

namespace qb {

struct SweptShape {
    float thickness = std::numeric_limits<float>::infinity();
    float reach = 0;
};

// Measures the body's solid (non-sensor) fixtures; sensors never collide, so never tunnel.
SweptShape MeasureSweptShape(const b2Body& body);

// The share of its own thickness a body may travel in one step without the continuous pass.
inline constexpr float kDiscreteTravel = 0.25f;

// How far the body's farthest point travels in a step of `dt` seconds (linear plus turning).
float StepTravel(const b2Body& body, const SweptShape& shape, float dt);

}  // namespace qb
