/*
 * Measures built fixtures in world space by reading Box2D shapes through their body's current
 * transform. The collider functions go over the collider's fixtures and combine the single
 * results.
 */
#include "platform/physics/fixture_geometry.h"

#include <box2d/b2_distance.h>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
// The part of a shape's radius that belongs to the game's shape, not to Box2D's skin.
float OwnRadius(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return shape.m_radius;
    // FixtureBuilder gives polygons at least b2_polygonRadius, so a radius no larger than that
    // means no rounding. A larger one counts in full, not just the excess.
    return shape.m_radius > b2_polygonRadius ? shape.m_radius : 0.0f;
}
}  // namespace

Bounds FixtureBounds(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    Bounds bounds;
    float r = OwnRadius(shape);
    // Growing the box after the transform works at any rotation, since a circle reaches equally
    // far in all directions. World point (2,1) with radius 0.5 covers (1.5,0.5) to (2.5,1.5).
    auto add = [&](b2Vec2 local, float radius) {
        Vec2 p = FromB2(b2Mul(xf, local));
        bounds.Encapsulate(p - Vec2{radius, radius});
        bounds.Encapsulate(p + Vec2{radius, radius});
    };
    switch (shape.GetType()) {
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            for (int i = 0; i < polygon.m_count; ++i) add(polygon.m_vertices[i], r);
            break;
        }
        case b2Shape::e_circle:
            add(static_cast<const b2CircleShape&>(shape).m_p, r);
            break;
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            add(edge.m_vertex1, r);
            add(edge.m_vertex2, r);
            break;
        }
        default: {
            b2AABB aabb;
            shape.ComputeAABB(&aabb, xf, 0);
            bounds.Encapsulate(FromB2(aabb.lowerBound));
            bounds.Encapsulate(FromB2(aabb.upperBound));
        }
    }
    return bounds;
}

Bounds ColliderShapeBounds(const Collider& collider) {
    Bounds bounds;
    for (const auto& f : PhysicsGlue::Fixtures(collider))
        bounds.Encapsulate(FixtureBounds(*f.Get()));
    return bounds;
}

bool ColliderContains(const Collider& collider, Vec2 point) {
    // Box2D's TestPoint is false for edge shapes, so an edge collider contains no point, however
    // thick it is.
    for (const auto& f : PhysicsGlue::Fixtures(collider))
        if (f.Get()->TestPoint(ToB2(point))) return true;
    return false;
}

float FixtureDistance(const b2Fixture& fixture, Vec2 point, Vec2& nearest) {
    // Inside a shape the point is its own nearest point; the distance query below is meant for
    // separated shapes.
    if (fixture.TestPoint(ToB2(point))) {
        nearest = point;
        return 0;
    }
    // The point becomes a circle of radius 0, already in world space, hence the identity transform
    // for B.
    b2CircleShape probe;
    probe.m_radius = 0;
    probe.m_p = ToB2(point);
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&probe, 0);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.SetIdentity();
    // Box2D's polygon skin is not the game's shape; a polygon's own rounding is.
    const b2Shape& shape = *fixture.GetShape();
    input.useRadii = !(shape.GetType() == b2Shape::e_polygon && shape.m_radius <= b2_polygonRadius);
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; the field has no default and must be set.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // The fixture is proxy A, so pointA lies on its side.
    nearest = FromB2(output.pointA);
    return output.distance;
}

}  // namespace qb
