/*
 * Reduces a body's solid fixtures to two body-local numbers, its thinnest width and its farthest
 * reach from the centre of mass, and estimates from the reach how far the body moves in a step.
 * MeasureSweptShape walks the fixtures, and StepTravel then needs only the stored result and the
 * current velocities.
 */
#include "platform/physics/swept_shape.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// The polygon's narrowest width: over its edge normals, the depth of the farthest vertex
// behind each edge (exact for convex polygons, which are all Box2D keeps).
float PolygonThickness(const b2PolygonShape& polygon) {
    float narrowest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < polygon.m_count; ++i) {
        float depth = 0;
        // Vertices on the edge itself give 0 and those behind it give positive depths. A 2 by 1
        // box yields 2 or 1 depending on the edge, so the narrowest is 1.
        for (int j = 0; j < polygon.m_count; ++j)
            depth = std::max(
                depth, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_vertices[j]));
        narrowest = std::min(narrowest, depth);
    }
    // The radius is a skin around the whole outline, so it counts once on each side: width 1 with
    // radius 0.01 gives 1.02.
    return narrowest + 2 * polygon.m_radius;
}

// Checking the vertices is enough, because no point on a straight edge or inside a convex polygon
// lies farther from the centre than the farthest vertex.
float FarthestFrom(b2Vec2 center, const b2Vec2* points, int count, float radius) {
    float farthest = 0;
    for (int i = 0; i < count; ++i) farthest = std::max(farthest, (points[i] - center).Length());
    return farthest + radius;
}

}  // namespace

SweptShape MeasureSweptShape(const b2Body& body) {
    SweptShape shape;
    const b2Vec2 center = body.GetLocalCenter();
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        const b2Shape* s = f->GetShape();
        // This is the diameter of a circle, and for edges and chains, which have no width of their
        // own, just their skin. Only polygons replace it below.
        float thickness = 2 * s->m_radius;
        float reach = 0;
        switch (s->GetType()) {
            case b2Shape::e_circle: {
                auto* circle = static_cast<const b2CircleShape*>(s);
                // A circle of radius 0.5 placed 1 from the centre of mass reaches 1.5.
                reach = (circle->m_p - center).Length() + circle->m_radius;
                break;
            }
            case b2Shape::e_polygon: {
                auto* polygon = static_cast<const b2PolygonShape*>(s);
                thickness = PolygonThickness(*polygon);
                reach =
                    FarthestFrom(center, polygon->m_vertices, polygon->m_count, polygon->m_radius);
                break;
            }
            case b2Shape::e_edge: {
                auto* edge = static_cast<const b2EdgeShape*>(s);
                b2Vec2 ends[2] = {edge->m_vertex1, edge->m_vertex2};
                reach = FarthestFrom(center, ends, 2, edge->m_radius);
                break;
            }
            case b2Shape::e_chain: {
                auto* chain = static_cast<const b2ChainShape*>(s);
                reach = FarthestFrom(center, chain->m_vertices, chain->m_count, chain->m_radius);
                break;
            }
            default:
                break;
        }
        // Thickness starts at infinity and reach at 0, so a body with only sensors keeps those
        // values.
        shape.thickness = std::min(shape.thickness, thickness);
        shape.reach = std::max(shape.reach, reach);
    }
    return shape;
}

float StepTravel(const b2Body& body, const SweptShape& shape, float dt) {
    // This is an upper bound, as if the turning and the linear motion pointed the same way.
    // Box2D's angular velocity is in radians, so speed 3, spin 2 and reach 0.5 over 0.02 s give (3
    // + 1) * 0.02 = 0.08.
    return (body.GetLinearVelocity().Length() +
            std::fabs(body.GetAngularVelocity()) * shape.reach) *
           dt;
}

}  // namespace qb
