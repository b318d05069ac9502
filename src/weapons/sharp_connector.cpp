// What blades stick in; see sharp_connector.h.
#include "weapons/sharp_connector.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/slider_joint.h"
#include "weapons/sharp_behaviour.h"
#include "weapons/sharp_exit_trigger.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {

// The collider's extent in its object's local space (before the transform).
void EncapsulateLocal(const Collider& collider, const Transform& transform, Bounds& out) {
    // Everything is measured around the collider's own offset, so a shape shifted from the
    // object's origin still widens the box in the right place.
    const Vec2 at = collider.offset();
    // Two opposite corners are enough for an upright box: `half` is half its width and height.
    auto box = [&](Vec2 half) {
        out.Encapsulate(at - half);
        out.Encapsulate(at + half);
    };
    if (const auto* b = dynamic_cast<const BoxCollider*>(&collider)) {
        // The edge radius rounds the box outwards, so it adds to the half size: a 1 by 1 box with
        // radius 0.05 reaches 0.55 from its centre.
        box(b->size() * 0.5f + Vec2{b->edgeRadius(), b->edgeRadius()});
    } else if (const auto* c = dynamic_cast<const CircleCollider*>(&collider)) {
        box({c->radius(), c->radius()});
    } else if (const auto* k = dynamic_cast<const CapsuleCollider*>(&collider)) {
        box(k->size() * 0.5f);
    } else if (const auto* p = dynamic_cast<const PolygonCollider*>(&collider)) {
        for (const std::vector<Vec2>& path : p->paths())
            for (Vec2 point : path) out.Encapsulate(at + point);
    } else if (const Bounds world = collider.bounds(); !world.empty) {
        // Other shapes: their world box, brought back into the object's frame.
        const Vec2 lo = world.min(), hi = world.max();
        // All four corners are needed, since after a rotation any of them may be the outermost.
        // The result can exceed the shape: a world box 1.41 wide around an object turned by 45
        // degrees comes back as 2 by 2.
        for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}})
            out.Encapsulate(transform.InverseTransformPoint(corner));
    }
}

}  // namespace

SharpConnector::SharpConnector(const SharpConnector& other)
    : Component(other), createTrigger(other.createTrigger), trigger(other.trigger) {}

// Runs before Start, so the link from the PhysicalBehaviour exists before the trigger does.
void SharpConnector::Awake() {
    if (auto* pb = gameObject().GetComponent<PhysicalBehaviour>()) pb->sharpConnector = this;
}

void SharpConnector::Start() {
    // On the first frame: templates set their colliders' sizes after adding this component.
    if (createTrigger && !trigger.Get()) CreateTrigger();
}

// Measures in local space and then adds a box on the same object, so the trigger moves and turns
// with it. Each call adds another box; the check for an existing one is in Start.
void SharpConnector::CreateTrigger() {
    Bounds local;
    std::vector<Collider*> colliders;
    gameObject().GetComponents<Collider>(colliders);
    // Triggers are left out: they mark zones, not the surface a blade strikes.
    for (const Collider* c : colliders)
        if (!c->isTrigger()) EncapsulateLocal(*c, transform(), local);
    // Without a solid collider there is nothing to fit and `trigger` stays unset. OwnsTrigger then
    // rejects every event, and ConnectSharp finds no box to test.
    if (local.empty) return;
    // The margin is in world units; the box is sized in the object's (scaled) frame.
    const Vec2 scale = transform().lossyScale();
    // Dividing by the scale cancels the object's scaling: at scale 2 the local margin is 0.015,
    // which is 0.03 in the world. The absolute value handles mirrored objects, and the floor of
    // 0.001 prevents a division by zero.
    const Vec2 margin{kTriggerMargin / std::max(std::abs(scale.x), 1e-3f),
                      kTriggerMargin / std::max(std::abs(scale.y), 1e-3f)};
    auto& box = gameObject().AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetOffset(local.center);
    // The margin counts twice because the size spans both sides: solid colliders of 1 by 0.5 at
    // scale 1 give a trigger of 1.06 by 0.56.
    box.SetSize(local.size() + margin * 2.0f);
    trigger = box;
}

// Compares identity, so a reference whose collider is gone matches nothing.
bool SharpConnector::Entered(const Collider& collider) const {
    return std::any_of(enteredColliders.begin(), enteredColliders.end(),
                       [&](const Ref<Collider>& c) { return c.Get() == &collider; });
}

// The object may have other triggers whose events arrive here too. The first test also keeps an
// unset trigger from matching an empty contact.
bool SharpConnector::OwnsTrigger(const TriggerContact& contact) const {
    return trigger.Get() && contact.ownCollider.Get() == trigger.Get();
}

void SharpConnector::ConnectSharp(SharpBehaviour& sharp, SliderJoint& joint) {
    Collider* blade = sharp.bladeCollider.Get();
    // Trigger events of a step come after its contacts: a blade that went in during the step
    // that pierced is inside the trigger already, though its enter event is still to come.
    if (blade && !Entered(*blade)) {
        BoxCollider* box = trigger.Get();
        // Tests the point of the blade nearest the box's centre, so a blade only partly inside can
        // count as entered.
        if (box && box->OverlapPoint(blade->ClosestPoint(box->bounds().center)))
            enteredColliders.emplace_back(*blade);
    }
    if (!blade || !Entered(*blade)) {
        // The joint is not in the lists yet, but DisconnectSharp copes with that: it ends the
        // connection and only drops dead entries.
        DisconnectSharp(sharp, joint);
        return;
    }
    joints.emplace_back(joint);
    sharpBehaviours.emplace_back(sharp);
    sharpConnected = true;
}

// Works for recorded and unrecorded joints alike. The blade is released first, then the lists are
// tidied.
void SharpConnector::DisconnectSharp(SharpBehaviour& sharp, SliderJoint& joint) {
    sharp.StopConnection(joint, {});
    if (SharpExitTrigger* exit = sharp.bladeExitTrigger.Get()) exit->ClearConnected();
    // Goes backwards so that erasing an entry does not shift those still to be visited. Entries
    // whose joint no longer exists go too, and both lists lose the same index to stay parallel.
    for (size_t i = joints.size(); i-- > 0;)
        if (joints[i].Get() == &joint || !joints[i].Get()) {
            joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
            sharpBehaviours.erase(sharpBehaviours.begin() + static_cast<std::ptrdiff_t>(i));
        }
    sharpConnected = !joints.empty();
}

void SharpConnector::OnTriggerEnter(const TriggerContact& contact) {
    if (!OwnsTrigger(contact)) return;
    auto* collider = dynamic_cast<Collider*>(contact.collider.Get());
    // The check keeps entries unique, as ConnectSharp may have added this collider before its
    // enter event came.
    if (collider && !Entered(*collider)) enteredColliders.emplace_back(*collider);
}

void SharpConnector::OnTriggerExit(const TriggerContact& contact) {
    if (!OwnsTrigger(contact)) return;
    const Component* leaving = contact.collider.Get();
    if (sharpConnected) {
        for (size_t i = 0; i < sharpBehaviours.size(); ++i) {
            SharpBehaviour* sharp = sharpBehaviours[i].Get();
            SliderJoint* joint = joints[i].Get();
            if (sharp && joint && sharp->bladeCollider.Get() == leaving) {
                DisconnectSharp(*sharp, *joint);
                // DisconnectSharp has just erased from the lists being walked, so the loop must
                // not go on.
                break;
            }
        }
    }
    // Done for every leaving collider, stuck or not; otherwise a later piercing would take it for
    // still inside.
    std::erase_if(enteredColliders,
                  [&](const Ref<Collider>& c) { return !c.Get() || c.Get() == leaving; });
}

}  // namespace qb
