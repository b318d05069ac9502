// PointInCollider: whether points lie inside one collider, set up once for many points.
// Boxes and circles (nearly every item) are measured in the collider's own space from its
// transform, which physics keeps at the body's pose after every step; other shapes ask the
// physics world, which costs a sync per point. Made for tests of many points against the few
// colliders a broad query found (particles against what they may touch).
//
// Lifetime: a borrow of the collider for the calling function; the collider must not move or
// change shape while the test is in use.
#pragma once

#include "platform/core/math.h"

namespace qb {

class Collider;

class PointInCollider {
  public:
    explicit PointInCollider(const Collider& collider);
    // `point` in world units; the edge counts as inside.
    bool Contains(Vec2 point) const;

  private:
    enum class Kind { Box, Circle, Other };
    const Collider& collider_;
    Kind kind_ = Kind::Other;
    Affine2 toLocal_;
    Vec2 half_, offset_, center_;
    float radius_ = 0;
};

}  // namespace qb
