// EndPointTracker: the world point of one cable end marker, worked out again only when the
// marker or the object it sits on moved. A cable redraws its line every frame; most cables hang
// from objects at rest, and a marker's world point costs a matrix (a sine and a cosine) per
// level of its parent chain.
//
// Invariants:
// - The point returned is the marker's world point: a marker on a root object (or standing
//   alone) is checked by its own and its parent's local pose, deeper chains are worked out
//   every time.
// - One tracker follows one marker; it keeps no pointer, only the poses it last drew.
// - Motion below kPositionTolerance and kRotationTolerance (far under a pixel at any zoom a
//   player uses) is not redrawn: a structure at rest jitters by less every step. The drawn
//   point is never further than that from the true one, since it is compared with the pose
//   it was drawn at, not with the last frame's.
#pragma once

#include "platform/core/math.h"

namespace qb {

class GameObject;
class Transform;

class EndPointTracker {
  public:
    static constexpr float kPositionTolerance = 0.001f;  // world units
    static constexpr float kRotationTolerance = 0.01f;   // degrees

    // The marker's world point; `moved` is true when it may differ from the last call's.
    Vec2 Track(const GameObject& marker, bool& moved);

  private:
    struct Pose {
        bool present = false;
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    };
    static Pose PoseOf(const Transform& t);
    static bool Near(const Pose& a, const Pose& b);

    Pose marker_, parent_;
    Vec2 world_;
    bool known_ = false;
};

}  // namespace qb
