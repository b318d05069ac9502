/*
 * Holds the points and thickness of an edge chain and hands them to FixtureBuilder; each accepted
 * change calls ShapeChanged.
 */
#include "platform/physics/edge_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/fixture_builder.h"

namespace qb {

EdgeCollider::EdgeCollider() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider::SetEdgeRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Warning("EdgeCollider on '" + gameObject().name +
                     "': a non-finite edge radius was ignored");
        return;
    }
    // Negative values become 0; a non-finite one was refused above and leaves the old radius.
    edgeRadius_ = std::max(0.0f, radius);
    ShapeChanged();
}

void EdgeCollider::BuildShapes(FixtureBuilder& builder) const {
    // Must come before AddChain, which reads the radius while making the segments.
    builder.SetRadius(edgeRadius_);
    std::vector<Vec2> moved(points_);
    for (Vec2& p : moved) p += offset();
    builder.AddChain(moved);
}

}  // namespace qb
