// Internal to the physics module: FixtureBuilder turns a collider's shapes, given in its
// object's local space, into Box2D fixtures on one body. Every point goes through `toBody`
// (object-local to body frame: scale, mirroring, placement below the body). Shapes Box2D
// would assert on are left out and counted in skipped():
//  - polygons are welded at Box2D's tolerance and replaced by their convex hull, which must
//    keep 3 points and a clear area; more than 8 points are cut into fans;
//  - circles need a finite radius above 0, edges a length above Box2D's tolerance.
// Fixtures carry density 0: the body's mass is set by its Rigidbody from the shapes.
#pragma once

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/box2d_owner.h"

namespace qb {

struct FixtureStyle {
    float friction = 0.4f;
    float restitution = 0;
    bool sensor = false;
    b2Filter filter;
    uintptr_t userData = 0;
};

class FixtureBuilder {
  public:
    FixtureBuilder(b2Body& body, const Affine2& toBody, const FixtureStyle& style);

    // Extra rounding of polygons and edges, in local units (scaled like a circle's radius).
    void SetRadius(float radius);
    void AddPolygon(std::span<const Vec2> convex);
    void AddBox(Vec2 center, Vec2 size);
    void AddCircle(Vec2 center, float radius);
    // A circle whose radius is given in body units, unscaled (for shapes that size their
    // round parts themselves).
    void AddCircleOfBodyRadius(Vec2 center, float bodyRadius);
    // Two-sided segments through the points; points closer than Box2D's tolerance merge.
    void AddChain(std::span<const Vec2> points);

    // Lengths of the local x and y axes in the body frame.
    Vec2 axisScale() const;
    const Affine2& toBody() const { return toBody_; }
    int skipped() const { return skipped_; }
    std::vector<B2Owner<b2Fixture>> TakeFixtures() { return std::move(fixtures_); }

  private:
    float ScaledRadius(float radius) const;
    void Create(const b2Shape& shape);

    b2Body& body_;
    Affine2 toBody_;
    FixtureStyle style_;
    float radius_ = 0;
    int skipped_ = 0;
    std::vector<B2Owner<b2Fixture>> fixtures_;
};

}  // namespace qb
