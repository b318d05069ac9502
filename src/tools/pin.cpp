/*
 * Joins two bodies with a hinge and ties the lifetimes of pin, hinge and delete handle together.
 * Start calls MakeJoint unless that was done before, then adds the handle and passes the pin to
 * the ActionManager. From then on Update watches the hinge and both bodies, destroys the pin when
 * one of them is gone, and otherwise corrects its size and the handle's place. OnDestroy removes
 * the hinge and the handle, which do not hang below the pin.
 */
#include "tools/pin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "tools/wire_deleter.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
// The object a collider speaks for: its own PhysicalBehaviour, else its body's.
PhysicalBehaviour* PhysicalOf(const Collider& collider) {
    if (auto* own = collider.gameObject().GetComponent<PhysicalBehaviour>()) return own;
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<PhysicalBehaviour>() : nullptr;
}
}  // namespace

void Pin::FindBodies() {
    Vec2 at = transform().position();
    for (Collider* collider : scene().System<PhysicsWorld>().OverlapPointAll(at)) {
        if (collider->isTrigger()) continue;
        PhysicalBehaviour* physical = PhysicalOf(*collider);
        if (!physical || physical->gameObject().isDestroyQueued()) continue;
        if (!firstBody) {
            firstBody = Ref<PhysicalBehaviour>(*physical);
        } else if (physical != firstBody.Get()) {
            // Further colliders of the first object are passed over, so the second is a different
            // one.
            secondBody = Ref<PhysicalBehaviour>(*physical);
            return;
        }
    }
}

void Pin::MakeJoint() {
    // One body set without the other is not completed by a search; it ends in the destruction
    // below.
    if (!firstBody && !secondBody) FindBodies();
    PhysicalBehaviour* first = firstBody.Get();
    PhysicalBehaviour* second = secondBody.Get();
    Rigidbody* own = first ? first->rb.Get() : nullptr;
    Rigidbody* connected = second ? second->rb.Get() : nullptr;
    // Two behaviours may share one Rigidbody, and a hinge needs two.
    if (!own || !connected || own == connected) {
        scene().Destroy(gameObject());
        return;
    }
    transform().SetParent(&second->transform(), true);
    first->connectedPins.emplace_back(*this);

    auto& hinge = own->gameObject().AddComponent<HingeJoint>();
    hinge.SetConnectedBody(connected);
    hinge.SetBreakForce(jointForce == 0 ? std::numeric_limits<float>::infinity() : jointForce);
    hinge.SetAnchor(own->transform().InverseTransformPoint(transform().position()));
    joint = Ref<HingeJoint>(hinge);
    isJointCreated = true;
    KeepOwnSize();
}

void Pin::Start() {
    if (!isJointCreated) MakeJoint();
    // MakeJoint may have queued the pin for destruction; it must not get a handle or an
    // ActionManager entry then.
    if (gameObject().isDestroyQueued()) return;
    // The handle stands alone, so the pointer ray finds it rather than the body under it.
    WireDeleter& handle = WireDeleter::Create(scene(), nullptr, gameObject());
    deleter = Ref<GameObject>(handle.gameObject());
    KeepDeleterOnPin();
    ActionManager::AddObject(gameObject());
}

void Pin::KeepDeleterOnPin() {
    GameObject* handle = deleter.Get();
    if (!handle || !handle->activeSelf()) return;
    Vec2 at = transform().position();
    if (handle->transform().position() != at) handle->transform().SetPosition(at);
}

void Pin::Update() {
    if (!isJointCreated) return;
    if (!joint || !firstBody || !secondBody) {
        scene().Destroy(gameObject());
        return;
    }
    KeepOwnSize();
    KeepDeleterOnPin();
}

// Undoes the parent's scale, so a stretched or mirrored body does not stretch its pin head.
void Pin::KeepOwnSize() {
    Transform* parent = transform().parent();
    if (!parent) return;
    Vec2 outer = parent->lossyScale();
    // Dividing by a scale near 0 would blow the pin up, so its size is left as it is.
    if (std::fabs(outer.x) < 1e-6f || std::fabs(outer.y) < 1e-6f) return;
    Vec3 local = transform().localScale();
    // Under a parent scaled (-2, 0.5) the pin gets (-0.5, 2), which multiplies out to 1 on both
    // axes.
    Vec3 wanted{1 / outer.x, 1 / outer.y, local.z};
    if (std::fabs(wanted.x - local.x) > 1e-6f || std::fabs(wanted.y - local.y) > 1e-6f)
        transform().SetLocalScale(wanted);
}

void Pin::OnDestroy() {
    if (HingeJoint* hinge = joint.Get()) scene().Destroy(*hinge);
    if (GameObject* handle = deleter.Get()) scene().Destroy(*handle);
    // Entries already dead are swept out together with this pin's own.
    if (PhysicalBehaviour* first = firstBody.Get())
        std::erase_if(first->connectedPins,
                      [this](const Ref<Component>& p) { return !p || p.Get() == this; });
    if (ActionManager::Instance) ActionManager::Instance->RemoveFromHash(gameObject());
}

}  // namespace qb
