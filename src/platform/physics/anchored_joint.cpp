/*
 * Each setter stores its value and then calls Rebuild, so a changed anchor takes effect through a
 * newly made joint. Non-finite points are turned away before they are stored, which keeps them out
 * of ResolveAnchors, where both anchors pass through world space into the Box2D bodies' frames.
 */
#include "platform/physics/anchored_joint.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/joint_builder.h"

namespace qb {

void AnchoredJoint::SetAnchor(Vec2 anchor) {
    if (!IsFinite(anchor)) {
        Log::Warning("Joint on '" + gameObject().name + "': a non-finite anchor was ignored");
        return;
    }
    anchor_ = anchor;
    Rebuild();
}

void AnchoredJoint::SetConnectedAnchor(Vec2 anchor) {
    if (!IsFinite(anchor)) {
        Log::Warning("Joint on '" + gameObject().name +
                     "': a non-finite connected anchor was ignored");
        return;
    }
    connectedAnchor_ = anchor;
    autoConfigureConnectedAnchor_ = false;
    Rebuild();
}

void AnchoredJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Rebuild();
}

void AnchoredJoint::Reanchor() {
    if (!isBuilt()) return;
    // Must be off before the rebuild, or ResolveAnchors would overwrite connectedAnchor_ instead
    // of using the point it last stored.
    autoConfigureConnectedAnchor_ = false;
    KeepFrameForRebuild();
    Rebuild();
}

AnchoredJoint::Anchors AnchoredJoint::ResolveAnchors(JointBuilder& builder) {
    Anchors a;
    a.worldA = builder.ownTransform().TransformPoint(anchor_);
    Transform* connected = builder.connectedTransform();
    if (autoConfigureConnectedAnchor_) {
        a.worldB = a.worldA;
        connectedAnchor_ = connected ? connected->InverseTransformPoint(a.worldA) : a.worldA;
    } else {
        a.worldB = connected ? connected->TransformPoint(connectedAnchor_) : connectedAnchor_;
    }
    // GetLocalPoint knows no scale, so the world point is converted again: anchor (1, 0) on an
    // object scaled by 2 gives localA (2, 0) when body and object share an origin.
    a.localA = FromB2(builder.own().GetLocalPoint(ToB2(a.worldA)));
    a.localB = FromB2(builder.connected().GetLocalPoint(ToB2(a.worldB)));
    return a;
}

void ReanchorJointsHolding(Scene& scene, std::span<Rigidbody* const> bodies) {
    auto listed = [&](const Rigidbody* body) {
        return body && std::find(bodies.begin(), bodies.end(), body) != bodies.end();
    };
    std::vector<AnchoredJoint*> joints;
    scene.FindObjectsOfType(joints);
    // A joint with both bodies listed is still reanchored once.
    for (AnchoredJoint* joint : joints)
        if (listed(joint->attachedRigidbody()) || listed(joint->connectedBody())) joint->Reanchor();
}

}  // namespace qb
