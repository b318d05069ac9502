// BareWorldCopy: a fresh b2World holding a copy of a scene's Box2D world, to time bare Box2D
// on exactly the work our world does. It copies every body (type, pose, motion, mass, damping,
// flags), fixture (shape, material, sensor, filter data), joint (hinge, weld, distance, slider,
// wheel, target) and the contact filter (the same layer matrix and ignored pairs), made in the
// order the source made them, and no contact listener: recording and dispatching events is
// game cost. With holdHinges, each hinge's limits lock at its current angle and its motor
// stops, which keeps a creature standing without the game code that balances it, and a body
// awake in the scene stays awake in the copy, as that game code keeps it.
// PairedSteps steps the scene and its copy alternately, each step timed on its own and the order
// swapped every step, so a change in machine load falls on both alike; the copy runs with the
// continuous setting our world used for its latest step.
#pragma once

#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "platform/physics/collision_filter.h"

namespace qb {

// The wall time `step` takes, in nanoseconds.
double Timed(auto step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

// Times `ours` and `bare` one after the other, adding each one's time to its total, and swaps
// their order for the next call, so a change in machine load falls on both alike.
void TimeAlternately(bool& oursFirst, double& oursNs, double& bareNs, auto ours, auto bare) {
    if (oursFirst) {
        oursNs += Timed(ours);
        bareNs += Timed(bare);
    } else {
        bareNs += Timed(bare);
        oursNs += Timed(ours);
    }
    oursFirst = !oursFirst;
}

class Scene;

struct BareWorld {
    std::unique_ptr<CollisionFilter> filter;  // before the world that points at it
    std::unique_ptr<b2World> world;
    int velocityIterations = 8;
    int positionIterations = 3;
};

// The scene must have a PhysicsWorld; its pending moves and rebuilds are applied first.
BareWorld CopyWorld(Scene& scene, bool holdHinges = false);

struct PairedSteps {
    double ours = 0, bare = 0;  // summed step times, nanoseconds
    int steps = 0;
    int continuousSteps = 0;  // steps that ran Box2D's continuous pass
    bool oursFirst = true;
    // One frame of the scene (one physics step at 0.02 s) and one step of its copy.
    void Step(Scene& scene, BareWorld& bare);
    double oursMs() const { return steps ? ours / steps / 1e6 : 0; }
    double bareMs() const { return steps ? bare / steps / 1e6 : 0; }
    double ratio() const { return bare > 0 ? ours / bare : 0; }
};

}  // namespace qb
