/*
 * Wears an object down or breaks it in one blow, then replaces it with debris and effects.
 * Contacts, direct damage and timed damage all end in Destruct, which repeats the guards itself,
 * so a caller may skip them. Delayed hits wait in sequences and come back through Damage, where
 * the state is tested afresh. Destruct latches isDestructed first and reads its position before
 * the object is deactivated or destroyed, because debris and particles are placed from it.
 */
#include "creatures/destruction_behaviour.h"

#include "common/audio_manager.h"
#include "common/settings.h"
#include "creatures/fire_damage.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "world/debris_pack_behaviour.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

// Links both ways: the physical behaviour gets a reference back to this one. References already
// set by the template are kept.
void DestructionBehaviour::Awake() {
    GameObject& self = gameObject();
    if (!physicalBehaviour) physicalBehaviour = self.GetComponent<PhysicalBehaviour>();
    if (PhysicalBehaviour* physical = physicalBehaviour.Get()) physical->destruction = this;
    if (!fireDamage) fireDamage = self.GetComponent<FireDamage>();
}

void DestructionBehaviour::Start() {
    isGoreEnabled = Settings::isGoreEnabled;
}

// The physical behaviour's link is tried first. The component lookup covers objects without a
// physical behaviour and the time before that link is made.
LivingBehaviour* DestructionBehaviour::Living() const {
    const PhysicalBehaviour* physical = physicalBehaviour.Get();
    LivingBehaviour* living = physical ? physical->living.Get() : nullptr;
    return living ? living : gameObject().GetComponent<LivingBehaviour>();
}

bool DestructionBehaviour::IsImmortal() const {
    const LivingBehaviour* living = Living();
    return living && living->isImmortal;
}

// Compares a single contact with strength and leaves destructionHealth alone: at strength 2000 an
// impulse of 1999 does nothing and 2000 breaks the object.
void DestructionBehaviour::OnCollisionEnter(const Collision& collision) {
    if (isUnbreakable || !damageByCollsiion) return;
    if (Utility::Impulse(collision) >= strength) Destruct();
}

void DestructionBehaviour::Damage(float value, bool delay) {
    if (isUnbreakable || IsImmortal() || isDestructed) return;
    // Every delayed hit gets its own sequence, so several can be pending at once. Each comes back
    // with delay false, which keeps it from waiting again.
    if (delay && damageDelay > 0) {
        StartSequence(DelayedDamage(value));
        return;
    }
    // Health may go below zero: from 100, two hits of 60 leave 40 and then -20, and the second one
    // breaks the object.
    destructionHealth -= value;
    if (destructionHealth <= 0) Destruct();
}

Sequence DestructionBehaviour::DelayedDamage(float value) {
    co_await WaitSeconds{damageDelay};
    if (isUnbreakable) co_return;
    Damage(value, false);
}

void DestructionBehaviour::DamageByTimer(float damage, float timer) {
    StartSequence(TimedDamage(damage, timer));
}

Sequence DestructionBehaviour::TimedDamage(float damage, float timer) {
    // Real time, unlike the game time of DelayedDamage, so slowed or paused game time does not
    // hold this back.
    co_await WaitRealSeconds{timer};
    Damage(damage, false);
}

void DestructionBehaviour::SetUnbreakable() {
    isUnbreakable = !isUnbreakable;
}

void DestructionBehaviour::ClearConnectedWires() {
    for (auto& wireRef : connectedWires)
        if (GameObject* wire = wireRef.Get()) scene().Destroy(*wire);
    connectedWires.clear();
}

const std::string& DestructionBehaviour::DebrisTemplate() const {
    const FireDamage* fire = fireDamage.Get();
    // A fire health of exactly the threshold already counts as burnt: with 70, a value of 70 picks
    // the burnt debris and 71 the normal one.
    if (fire && fire->health <= burningAmountToBurnedPrefab && !burnedDebrisPrefab.empty())
        return burnedDebrisPrefab;
    return debrisPrefab;
}

void DestructionBehaviour::Destruct() {
    if (isUnbreakable || isDestructed || IsImmortal()) return;
    // Set before any other step, so a call that comes back here through the damage or the event
    // below returns at the guard.
    isDestructed = true;
    Transform& self = transform();
    const Vec2 position = self.position();
    const float rotation = self.rotation();

    if (LivingBehaviour* living = Living()) {
        living->Damage(living->health, false, true);
        if (LivingPart* part = living->livingPart.Get()) part->PaintPartConnection();
    }

    if (!destroySounds.empty()) {
        // The pick is used directly as an index, so this relies on the integer Range leaving out
        // its upper bound: three sounds give 0, 1 or 2.
        const int pick = scene().random().Range(0, static_cast<int>(destroySounds.size()));
        AudioManager::SpawnSource({position.x, position.y, 0},
                                  destroySounds[static_cast<size_t>(pick)]);
    }
    SpawnDebris(position, rotation);

    if (deactivateOnDestroy) {
        gameObject().SetActive(false);
        ClearConnectedWires();
        // The camera lets go of what vanished; a camera following something else keeps it.
        for (const Transform* t = WorldLinks::cameraFollowTarget(); t; t = t->parent()) {
            // The walk climbs from the followed transform through its parents, so a camera
            // following a child of this object is released too.
            if (t != &self) continue;
            WorldLinks::stopFollowing();
            break;
        }
    } else {
        // The event and the particles below still use this component, so Destroy must not free it
        // before this call ends.
        scene().Destroy(gameObject());
    }
    onDestruct.Invoke();
    SpawnParticles(position);
}

void DestructionBehaviour::SpawnDebris(Vec2 position, float rotation) {
    const std::string& name = DebrisTemplate();
    if (name.empty()) return;
    GameObject* debris = scene().Instantiate(name, position, rotation);
    if (!debris) return;
    debris->transform().SetLocalScale(transform().localScale());
    // The pieces carry PhysicalBehaviour.isDebris: they join the registry themselves.
    debris->SetActive(true);
    const PhysicalBehaviour* physical = physicalBehaviour.Get();
    const Rigidbody* body = physical ? physical->rb.Get() : nullptr;
    auto* pack = debris->GetComponent<DebrisPackBehaviour>();
    // Set before the body check, so the holder is marked even when there is no velocity to hand
    // over.
    if (pack) pack->removeEmptyHolder = true;
    if (!pack || !body) return;
    // All pieces get the same share of the motion: a body moving at 10 with a divider of 2 sends
    // each off at 5.
    const Vec2 velocity = body->velocity() / pack->velocityDivider;
    for (auto& pieceRef : pack->debris)
        if (Rigidbody* piece = pieceRef.Get()) piece->SetVelocity(velocity);
}

void DestructionBehaviour::SpawnParticles(Vec2 position) {
    // An empty destructionParticle ends the method here, so the goreless effect also needs it to
    // be set.
    if (destructionParticle.empty()) return;
    if (!isGoreEnabled) {
        if (!gorelessDestructionParticle.empty())
            scene().Instantiate(gorelessDestructionParticle, position, 0);
        return;
    }
    GameObject* effect = scene().Instantiate(destructionParticle, position, 0);
    if (!effect || !isChangableParticleColor) return;
    if (auto* particles = effect->GetComponent<ParticleSystem>())
        particles->main.startColor = ParticleStartColor::Single(changedParticleColor);
    if (!isChangeChildParticleColor || effect->transform().children().empty()) return;
    auto* child =
        effect->transform().children().front()->gameObject().GetComponent<ParticleSystem>();
    if (!child) return;
    ParticleStartColor& start = child->main.startColor;
    // Only the first child is recoloured, and it keeps its colour mode. A two-colour start gets
    // the new colour and a version darkened to 70 percent, so red 1.0 pairs with 0.7, while the
    // second colour keeps its own alpha.
    if (start.mode == ParticleColorMode::RandomBetweenTwo) {
        const Color c = changedParticleColor;
        start =
            ParticleStartColor::Between(c, {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, start.colorB.a});
    } else {
        start = ParticleStartColor::Single(changedParticleColor);
    }
}

}  // namespace qb
