// AnchoredJoint: a joint with a point on each body. `anchor` is in this object's local space
// and `connectedAnchor` in the connected object's (or in world space when there is no
// connected body); both follow the objects' scale and mirroring. With
// autoConfigureConnectedAnchor the connected anchor is placed where the anchor is when the
// joint is made, so the joint starts satisfied, and reads back as that point.
#pragma once

#include <span>

#include "platform/physics/joint.h"

namespace qb {

class AnchoredJoint : public Joint {
  public:
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);  // turns autoConfigureConnectedAnchor off
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // The objects were scaled or mirrored since the joint was made: makes it again from the
    // same points in each object's own space (the connected anchor as it reads back, so it is
    // no longer placed automatically), so both ends stay on the spots they were fixed to. The
    // relative turn the joint was made at and a length joint's length are kept. Does nothing
    // to a joint not made yet.
    void Reanchor();

  protected:
    AnchoredJoint() = default;
    AnchoredJoint(const AnchoredJoint&) = default;

    // Fills the Box2D local anchors (and the configured connected anchor) for a build.
    struct Anchors {
        Vec2 localA, localB;  // in each Box2D body's frame
        Vec2 worldA, worldB;
    };
    Anchors ResolveAnchors(JointBuilder& builder);
    // Reanchor's chance to remember what the next build must keep (a hinge's reference turn).
    virtual void KeepFrameForRebuild() {}

    bool autoConfigureConnectedAnchor_ = true;

  private:
    Vec2 anchor_;
    Vec2 connectedAnchor_;
};

// Reanchors every joint of the scene that holds one of `bodies`, after those bodies were scaled or
// mirrored.
void ReanchorJointsHolding(Scene& scene, std::span<Rigidbody* const> bodies);

}  // namespace qb
