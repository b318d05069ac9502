/*
 * Caches a marker's world point and recomputes it when its own or its parent's local pose has left
 * the tolerance.
 */
#include "machines/end_point_tracker.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace qb {

EndPointTracker::Pose EndPointTracker::PoseOf(const Transform& t) {
    Vec3 scale = t.localScale();
    return {true, t.localPosition(), t.localRotation(), {scale.x, scale.y}};
}

// Scale must match exactly, since a small change in it grows with the marker's distance from the
// parent's origin.
bool EndPointTracker::Near(const Pose& a, const Pose& b) {
    return a.present == b.present && a.scale == b.scale &&
           std::fabs(a.position.x - b.position.x) <= kPositionTolerance &&
           std::fabs(a.position.y - b.position.y) <= kPositionTolerance &&
           std::fabs(a.rotation - b.rotation) <= kRotationTolerance;
}

Vec2 EndPointTracker::Track(const GameObject& marker, bool& moved) {
    const Transform& t = marker.transform();
    const Transform* parent = t.parent();
    if (parent && parent->parent()) {  // a deeper chain: no cheap check
        // Forgets the cached poses, so a marker later moved to a shorter chain is worked out
        // afresh.
        known_ = false;
        moved = true;
        world_ = t.position();
        return world_;
    }
    Pose own = PoseOf(t);
    Pose holder = parent ? PoseOf(*parent) : Pose{};
    moved = !known_ || !Near(own, marker_) || !Near(holder, parent_);
    if (!moved) return world_;
    // Stored only on a recompute, so slow drift adds up: at 0.0004 units a frame, the third frame
    // reaches 0.0012 and redraws.
    marker_ = own;
    parent_ = holder;
    known_ = true;
    world_ = parent ? parent->TransformPoint(own.position) : own.position;
    return world_;
}

}  // namespace qb
