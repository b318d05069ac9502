#include "platform/physics/fixture_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/assert.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/convex_decomposition.h"
#include "platform/physics/polygon_math.h"

namespace qb {
namespace {
// Box2D welds polygon points closer than half its linear slop and asserts on hulls whose
// area is near float epsilon; keep well clear of both.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinPolygonArea = 1e-5f;

// Box2D's own welding: a point closer than kWeldDistance to any kept point is dropped.
std::vector<Vec2> WeldLikeBox2D(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (Vec2 p : points) {
        bool unique = IsFinite(p);
        for (Vec2 k : kept)
            unique = unique && (p - k).LengthSquared() >= kWeldDistance * kWeldDistance;
        if (unique) kept.push_back(p);
    }
    return kept;
}
}  // namespace

FixtureBuilder::FixtureBuilder(b2Body& body, const Affine2& toBody, const FixtureStyle& style)
    : body_(body), toBody_(toBody), style_(style) {}

Vec2 FixtureBuilder::axisScale() const {
    return {Vec2{toBody_.a, toBody_.b}.Length(), Vec2{toBody_.c, toBody_.d}.Length()};
}

float FixtureBuilder::ScaledRadius(float radius) const {
    Vec2 s = axisScale();
    return radius * std::max(s.x, s.y);
}

void FixtureBuilder::SetRadius(float radius) {
    radius_ = std::isfinite(radius) && radius > 0 ? radius : 0;
}

void FixtureBuilder::AddPolygon(std::span<const Vec2> convex) {
    std::vector<Vec2> points;
    points.reserve(convex.size());
    for (Vec2 p : convex) points.push_back(toBody_.Apply(p));
    // The hull of an affine image of a convex piece is that piece, counter-clockwise even
    // when the matrix mirrors; welding first keeps only what Box2D would keep.
    std::vector<Vec2> hull = ConvexHull(WeldLikeBox2D(points));
    if (hull.size() < 3 || !(SignedArea(hull) > kMinPolygonArea)) {
        ++skipped_;
        return;
    }
    float skin = std::max(b2_polygonRadius, ScaledRadius(radius_));
    for (const auto& piece : SplitConvex(hull, b2_maxPolygonVertices)) {
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i) vertices[i] = ToB2(piece[i]);
        b2PolygonShape shape;
        shape.Set(vertices, static_cast<int32>(piece.size()));
        shape.m_radius = skin;
        Create(shape);
    }
}

void FixtureBuilder::AddBox(Vec2 center, Vec2 size) {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
                       center + Vec2{-h.x, h.y}};
    AddPolygon(corners);
}

void FixtureBuilder::AddCircle(Vec2 center, float radius) {
    AddCircleOfBodyRadius(center, ScaledRadius(radius));
}

void FixtureBuilder::AddCircleOfBodyRadius(Vec2 center, float r) {
    Vec2 c = toBody_.Apply(center);
    if (!(r > 0) || !std::isfinite(r) || !IsFinite(c)) {
        ++skipped_;
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToB2(c);
    shape.m_radius = r;
    Create(shape);
}

void FixtureBuilder::AddChain(std::span<const Vec2> points) {
    std::vector<Vec2> transformed;
    transformed.reserve(points.size());
    for (Vec2 p : points) transformed.push_back(toBody_.Apply(p));
    // Box2D's edge collision goes wrong on segments shorter than its tolerance.
    std::vector<Vec2> chain = WeldPoints(transformed, b2_linearSlop, false);
    if (chain.size() < 2) {
        ++skipped_;
        return;
    }
    float radius = ScaledRadius(radius_);
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(chain[i]), ToB2(chain[i + 1]));
        shape.m_radius = radius;
        Create(shape);
    }
}

void FixtureBuilder::Create(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 0;  // the Rigidbody sets the mass itself
    def.friction = style_.friction;
    def.restitution = style_.restitution;
    def.isSensor = style_.sensor;
    def.filter = style_.filter;
    def.userData.pointer = style_.userData;
    QB_ASSERT(!body_.GetWorld()->IsLocked(), "a fixture was made inside the Box2D step");
    fixtures_.emplace_back(body_.CreateFixture(&def));
}

}  // namespace qb
