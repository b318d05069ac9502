/*
 * Stores the box's size and edge radius, and has Collider rebuild the fixtures after each accepted
 * change, which calls BuildShapes here with a fresh builder.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/fixture_builder.h"

namespace qb {

void BoxCollider::SetSize(Vec2 size) {
    if (!IsFinite(size)) {
        Log::Warning("BoxCollider on '" + gameObject().name + "': a non-finite size was ignored");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetEdgeRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Warning("BoxCollider on '" + gameObject().name +
                     "': a non-finite edge radius was ignored");
        return;
    }
    // A negative radius becomes 0, so -0.5 gives sharp corners rather than a smaller box.
    edgeRadius_ = std::max(0.0f, radius);
    ShapeChanged();
}

void BoxCollider::BuildShapes(FixtureBuilder& builder) const {
    builder.SetRadius(edgeRadius_);
    builder.AddBox(offset(), size_);
}

}  // namespace qb
