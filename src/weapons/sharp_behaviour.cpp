// A blade that pierces and sticks; see sharp_behaviour.h.
#include "weapons/sharp_behaviour.h"

#include <algorithm>
#include <cmath>

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/syringe_effect.h"
#include "creatures/wound_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "weapons/sharp_connector.h"
#include "weapons/sharp_exit_trigger.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

namespace {

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Get() == item; });
}

// The creature's own body: any collider on one of its parts' objects (their solid shapes and
// the triggers blades are sensed with).
bool IsBodyOf(const HumanoidBehaviour& human, const Collider& collider) {
    const GameObject* object = &collider.gameObject();
    return std::any_of(human.bodyParts.begin(), human.bodyParts.end(), [&](const Ref<Collider>& c) {
        return c.Get() && &c->gameObject() == object;
    });
}

// Gives `own` and `other` the relative velocity `relative` (other minus own) again, keeping
// their momentum; a body that does not move under forces keeps its velocity.
void RestoreApproach(Rigidbody& own, Rigidbody& other, Vec2 relative) {
    if (own.bodyType() != BodyType::Dynamic) return;
    if (other.bodyType() != BodyType::Dynamic) {
        own.SetVelocity(other.velocity() - relative);
        return;
    }
    const float m1 = own.mass(), m2 = other.mass();
    const Vec2 momentum = own.velocity() * m1 + other.velocity() * m2;
    const Vec2 otherVelocity = (momentum + relative * m1) / (m1 + m2);
    other.SetVelocity(otherVelocity);
    own.SetVelocity(otherVelocity - relative);
}

PhysicalBehaviour* PhysicalOf(Rigidbody* body) {
    return body ? body->gameObject().GetComponent<PhysicalBehaviour>() : nullptr;
}

}  // namespace

SharpBehaviour::SharpBehaviour(const SharpBehaviour& other)
    : Component(other),
      sharpType(other.sharpType),
      sharpThreshold(other.sharpThreshold),
      sharpScale(other.sharpScale),
      forceWhenStabbed(other.forceWhenStabbed),
      jointAngleAddition(other.jointAngleAddition),
      sharpnessLimit(other.sharpnessLimit),
      sharpLimits(other.sharpLimits),
      lockForce(other.lockForce),
      stabSound(other.stabSound),
      sharp(other.sharp),
      bladeExitTrigger(other.bladeExitTrigger),
      bladeCollider(other.bladeCollider),
      handleColliders(other.handleColliders),
      damage(other.damage),
      damageRadius(other.damageRadius),
      createWound(other.createWound),
      copiedJoints_(other.jointsList) {}

void SharpBehaviour::Awake() {
    physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    // A copy of a stuck blade came with copies of the original's joints: it is stuck in nothing.
    for (const Ref<SliderJoint>& copied : copiedJoints_)
        if (SliderJoint* stray = copied.Get(); stray && &stray->gameObject() == &gameObject()) {
            stray->SetEnabled(false);
            scene().Destroy(*stray);
        }
    copiedJoints_.clear();
}

void SharpBehaviour::Start() {
    // On the first frame: the template has added every piece by then.
    std::vector<Collider*> own;
    gameObject().GetComponentsInChildren<Collider>(own, true);
    selfColliders.assign(own.begin(), own.end());
}

Vec2 SharpBehaviour::TipPosition() const {
    const GameObject* tip = sharp.Get();
    return tip ? tip->transform().position() : transform().position();
}

Vec2 SharpBehaviour::SlideAxis() const {
    const float angle = (jointAngleAddition + 90) * kDegToRad;
    const Vec2 axis =
        transform().TransformPoint({std::cos(angle), std::sin(angle)}) - transform().position();
    return axis.LengthSquared() > 1e-12f ? axis.Normalized() : Vec2{1, 0};
}

Vec2 SharpBehaviour::SurfacePoint(const Collider& collider, Vec2 tip) const {
    // Back along the blade from the tip to behind the item's origin, then forward to the
    // collider: the first point of it on the blade's line.
    const Vec2 axis = SlideAxis();
    const float reach = (tip - transform().position()).Length() + 0.1f;
    const Vec2 from = tip - axis * reach;
    for (const RaycastHit& hit : scene().System<PhysicsWorld>().RaycastAll(from, axis, reach))
        if (hit.collider.Get() == &collider && hit.distance > 0) return hit.point;
    return collider.ClosestPoint(tip);
}

Rigidbody* SharpBehaviour::BodyOf(const SliderJoint& joint) const {
    for (size_t i = 0; i < jointsList.size(); ++i)
        if (jointsList[i].Get() == &joint) return connectedBodies[i].Get();
    return nullptr;
}

bool SharpBehaviour::IsStuckIn(const Rigidbody& body) const {
    for (size_t i = 0; i < jointsList.size(); ++i)
        if (jointsList[i].Get() && connectedBodies[i].Get() == &body) return true;
    return false;
}

bool SharpBehaviour::IsLocked() const {
    bool any = false;
    for (const Ref<SliderJoint>& joint : jointsList) {
        if (!joint.Get()) continue;
        if (!joint->useMotor() || joint->motor().maxMotorTorque < lockForce) return false;
        any = true;
    }
    return any;
}

// --- Piercing -----------------------------------------------------------------------------------

void SharpBehaviour::OnCollisionEnter(const Collision& collision) {
    Collider* blade = bladeCollider.Get();
    if (!blade || collision.otherCollider.Get() != blade) return;
    const Vec2 tip = TipPosition();
    const float speed = collision.relativeVelocity.Length();
    const HumanoidBehaviour* holder = connectedHumanoid.Get();
    PhysicalBehaviour* target = nullptr;
    for (Collider* c : scene().System<PhysicsWorld>().OverlapBoxAll(tip, sharpScale, 0)) {
        if (holder && IsBodyOf(*holder, *c)) return;
        if (Holds(selfColliders, c)) continue;
        auto* pb = c->gameObject().GetComponent<PhysicalBehaviour>();
        if (!pb || !pb->sharpConnector.Get()) continue;
        if (speed < sharpThreshold) return;
        Rigidbody* body = pb->rb.Get();
        if (!body || IsStuckIn(*body)) continue;
        target = pb;
        break;
    }
    if (!target) return;
    const Collider* contacted = dynamic_cast<const Collider*>(collision.collider.Get());
    const Vec2 p = contacted ? SurfacePoint(*contacted, tip) : tip;
    // A fast blade is found a step's travel inside: it goes back to where its point met the
    // surface, so that it slides in from there.
    if (PhysicalBehaviour* own = physicalBehaviour.Get(); own && own->rb.Get()) {
        const float depth = Dot(tip - p, SlideAxis());
        if (depth > 0) own->rb->SetPosition(own->rb->position() - SlideAxis() * depth);
    }

    CreateJoint(*target);
    // The step that began this contact has already solved it as a bounce: the blade and the
    // target get back their approach speed (the contact's speed is taken before the solve),
    // momentum kept, so that the blade slides in instead of resting on the surface.
    if (PhysicalBehaviour* own = physicalBehaviour.Get(); own && own->rb.Get())
        RestoreApproach(*own->rb.Get(), *target->rb.Get(), collision.relativeVelocity);
    // A blade that touched without going in was let go at once: it neither cuts nor sounds.
    if (!IsStuckIn(*target->rb.Get())) return;

    if (stabSound.IsValid() && !soundCooldown) {
        AudioSource* source = audioSource.Get();
        if (!source) {
            if (PhysicalBehaviour* own = physicalBehaviour.Get()) source = own->audioSource.Get();
            if (!source) source = gameObject().GetComponent<AudioSource>();
            audioSource = source;
        }
        if (source) source->PlayOneShot(stabSound);
        soundCooldown = true;
        StartSequence(SoundCooldown());
    }
    if (SharpExitTrigger* exit = bladeExitTrigger.Get())
        exit->InitializeConnected(target->living.Get(), damageRadius);
    if (target->living.Get()) PierceCreature(*target, p);
}

void SharpBehaviour::PierceCreature(PhysicalBehaviour& target, Vec2 p) {
    LivingBehaviour& living = *target.living.Get();
    Random& random = scene().random();
    if (createWound && !damageRadius.empty()) {
        const int r = random.Range(0, static_cast<int>(damageRadius.size()));
        if (WoundBehaviour* wounds = living.woundBehaviour.Get())
            wounds->CreateWound(p, damageRadius[static_cast<size_t>(r)], WoundType::Wound, true,
                                nullptr, 0.2f, 0.55f);
        Utility::SetDecalOnClothes(target, p);
    }
    living.Damage(static_cast<float>(random.Range(damage[0], damage[1])), true, true);
    // A syringe injects its effects once per piercing: each effect on the item puts a copy of
    // itself, with its settings, on the pierced part.
    if (sharpType == SharpType::Syringe && !stucked) {
        stucked = true;
        std::vector<SyringeEffect*> effects;
        gameObject().GetComponentsInChildren(effects, true);
        for (SyringeEffect* effect : effects) effect->InjectInto(target.gameObject());
    }
}

void SharpBehaviour::CreateJoint(PhysicalBehaviour& pb) {
    Rigidbody* body = pb.rb.Get();
    SharpConnector* connector = pb.sharpConnector.Get();
    if (!body || !connector) return;
    auto& joint = gameObject().AddComponent<SliderJoint>();
    joint.SetConnectedBody(body);
    joint.SetAngle(jointAngleAddition + 90);
    joint.SetLimits({sharpLimits[0], sharpLimits[1]});
    joint.SetUseLimits(true);
    joint.SetEnableCollision(true);
    jointsList.emplace_back(joint);
    Brake(joint, false);
    connectedBodies.emplace_back(*body);

    if (PhysicalBehaviour* own = physicalBehaviour.Get(); own && forceWhenStabbed > 0)
        if (Rigidbody* self = own->rb.Get()) {
            const float facing = transform().lossyScale().x < 0 ? -1.0f : 1.0f;
            self->AddForce(transform().right() * facing * static_cast<float>(forceWhenStabbed));
        }

    // A blade in the drag tool's hold stays free so that it can be pushed through.
    PhysicalBehaviour* dragged = WorldLinks::draggedObject();
    if (!dragged || dragged != physicalBehaviour.Get())
        StartSequence(
            MotorCoroutine(scene().random().Range(sharpnessLimit[0], sharpnessLimit[1]), true));
    IgnoreTarget(pb.gameObject(), true);
    connector->ConnectSharp(*this, joint);
}

void SharpBehaviour::IgnoreTarget(GameObject& target, bool ignore) {
    Collider* blade = bladeCollider.Get();
    if (!blade) return;
    PhysicsWorld& physics = scene().System<PhysicsWorld>();
    std::vector<Collider*> colliders;
    target.GetComponents<Collider>(colliders);
    for (Collider* c : colliders) {
        if (!c->isTrigger()) {
            physics.IgnoreCollision(*c, *blade, ignore);
        } else if (ignore) {
            for (const Ref<Collider>& handle : handleColliders)
                if (Collider* h = handle.Get()) physics.IgnoreCollision(*c, *h, true);
        }
    }
}

void SharpBehaviour::StopConnection(SliderJoint& joint, Vec2 position) {
    const auto at = std::find_if(jointsList.begin(), jointsList.end(),
                                 [&](const Ref<SliderJoint>& j) { return j.Get() == &joint; });
    if (at == jointsList.end()) return;
    const size_t i = static_cast<size_t>(at - jointsList.begin());
    if (Rigidbody* body = connectedBodies[i].Get()) IgnoreTarget(body->gameObject(), false);
    if (createWound) CreateParticle(joint, position == Vec2{} ? TipPosition() : position);
    jointsList.erase(jointsList.begin() + static_cast<std::ptrdiff_t>(i));
    connectedBodies.erase(connectedBodies.begin() + static_cast<std::ptrdiff_t>(i));
    joint.SetEnabled(false);
    scene().Destroy(joint);
    stucked = false;
}

void SharpBehaviour::CreateParticle(SliderJoint& joint, Vec2 position) {
    PhysicalBehaviour* target = PhysicalOf(BodyOf(joint));
    LivingBehaviour* living = target ? target->living.Get() : nullptr;
    WoundBehaviour* wounds = living ? living->woundBehaviour.Get() : nullptr;
    if (!wounds) return;
    // Juice sprays back out along the blade, the way it came.
    const float angle = (jointAngleAddition + 90) * kDegToRad;
    const Vec2 axis =
        transform().TransformPoint({std::cos(angle), std::sin(angle)}) - transform().position();
    const Vec2 back = axis.LengthSquared() > 1e-8f ? -axis.Normalized() : Vec2{0, 1};
    wounds->CreateParticle({position.x, position.y, 0}, back, 0);
}

void SharpBehaviour::FixSlider(bool value) {
    for (const Ref<SliderJoint>& joint : jointsList)
        if (SliderJoint* j = joint.Get()) Brake(*j, value);
}

void SharpBehaviour::Brake(SliderJoint& joint, bool locked) const {
    // Speed 0: the motor is a brake that holds the blade at its depth with up to its force.
    const float force = locked ? lockForce : slideFriction;
    joint.SetMotor({0, force});
    joint.SetUseMotor(force > 0);
}

Sequence SharpBehaviour::MotorCoroutine(float seconds, bool value) {
    co_await WaitRealSeconds{seconds};
    FixSlider(value);
}

Sequence SharpBehaviour::SoundCooldown() {
    co_await WaitSeconds{kSoundCooldownSeconds};
    soundCooldown = false;
}

void SharpBehaviour::OnDestroy() {
    // The pierced objects forget a blade that is gone.
    for (const Ref<Rigidbody>& body : connectedBodies) {
        PhysicalBehaviour* pb = PhysicalOf(body.Get());
        SharpConnector* connector = pb ? pb->sharpConnector.Get() : nullptr;
        if (!connector) continue;
        for (size_t i = connector->sharpBehaviours.size(); i-- > 0;)
            if (connector->sharpBehaviours[i].Get() == this) {
                connector->sharpBehaviours.erase(connector->sharpBehaviours.begin() +
                                                 static_cast<std::ptrdiff_t>(i));
                connector->joints.erase(connector->joints.begin() + static_cast<std::ptrdiff_t>(i));
            }
        connector->sharpConnected = !connector->joints.empty();
    }
    jointsList.clear();
    connectedBodies.clear();
}

}  // namespace qb
