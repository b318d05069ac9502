/*
 * Answers point tests against one collider from values gathered once at construction. The
 * constructor picks a kind with dynamic_cast and stores either a box in local space or a circle in
 * world space. Contains then needs one transform and two comparisons for a box, or one squared
 * distance for a circle, and hands other shapes to the collider's own OverlapPoint.
 */
#include "platform/physics/point_in_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"

namespace qb {

PointInCollider::PointInCollider(const Collider& collider) : collider_(collider) {
    const Affine2 toWorld = collider.transform().LocalToWorld();
    toLocal_ = toWorld.Inverse();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        kind_ = Kind::Box;
        // The edge radius widens the box on each side: size 2 by 1 with radius 0.1 gives half
        // extents 1.1 and 0.6.
        half_ = box->size() * 0.5f + Vec2{box->edgeRadius(), box->edgeRadius()};
        offset_ = box->offset();
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        kind_ = Kind::Circle;
        // Measured in world units: the circle keeps its roundness under the larger scale.
        const Vec2 ax = toWorld.ApplyVector({1, 0}), ay = toWorld.ApplyVector({0, 1});
        const float scale = std::max(ax.Length(), ay.Length());
        radius_ = circle->radius() * scale;
        center_ = toWorld.Apply(circle->offset());
    }
}

bool PointInCollider::Contains(Vec2 point) const {
    switch (kind_) {
        case Kind::Box: {
            const Vec2 local = toLocal_.Apply(point) - offset_;
            return std::fabs(local.x) <= half_.x && std::fabs(local.y) <= half_.y;
        }
        case Kind::Circle:
            return (point - center_).LengthSquared() <= radius_ * radius_;
        case Kind::Other:
            break;
    }
    return collider_.OverlapPoint(point);
}

}  // namespace qb
