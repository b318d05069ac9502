#include "platform/physics/capsule_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/fixture_builder.h"

namespace qb {

void CapsuleCollider::SetSize(Vec2 size) {
    if (!IsFinite(size)) {
        Log::Warning("CapsuleCollider on '" + gameObject().name +
                     "': a non-finite size was ignored");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::BuildShapes(FixtureBuilder& builder) const {
    // Lay the capsule out in body units along its length axis (u) and across it (v), so the
    // round ends stay round under any scale, then express the parts in local units.
    bool vertical = direction_ == CapsuleDirection::Vertical;
    Vec2 scale = builder.axisScale();
    float uScale = vertical ? scale.y : scale.x;
    float vScale = vertical ? scale.x : scale.y;
    float length = std::fabs(vertical ? size_.y : size_.x) * uScale;
    float thickness = std::fabs(vertical ? size_.x : size_.y) * vScale;
    float radius = thickness * 0.5f;
    Vec2 center = offset();
    if (length <= thickness || !(uScale > 0)) {
        builder.AddCircleOfBodyRadius(center, radius);
        return;
    }
    float reach = (length * 0.5f - radius) / uScale;  // local distance of each end's centre
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    builder.AddCircleOfBodyRadius(center + axis * reach, radius);
    builder.AddCircleOfBodyRadius(center - axis * reach, radius);
    Vec2 body = vertical ? Vec2{size_.x, 2 * reach} : Vec2{2 * reach, size_.y};
    builder.AddBox(center, body);
}

}  // namespace qb
