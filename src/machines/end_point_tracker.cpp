#include "machines/end_point_tracker.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace qb {

EndPointTracker::Pose EndPointTracker::PoseOf(const Transform& t) {
    Vec3 scale = t.localScale();
    return {true, t.localPosition(), t.localRotation(), {scale.x, scale.y}};
}

Vec2 EndPointTracker::Track(const GameObject& marker, bool& moved) {
    const Transform& t = marker.transform();
    const Transform* parent = t.parent();
    if (parent && parent->parent()) {  // a deeper chain: no cheap check
        known_ = false;
        moved = true;
        world_ = t.position();
        return world_;
    }
    Pose own = PoseOf(t);
    Pose holder = parent ? PoseOf(*parent) : Pose{};
    moved = !known_ || own != marker_ || holder != parent_;
    if (!moved) return world_;
    marker_ = own;
    parent_ = holder;
    known_ = true;
    world_ = parent ? parent->TransformPoint(own.position) : own.position;
    return world_;
}

}  // namespace qb
