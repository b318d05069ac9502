/*
 * Drives an object's fire through two gates: StartBurning, which goes through its reasons to
 * refuse before it changes anything, and StopBurning, which takes down flame, ticks, charring and
 * panic together. Particle hits, water noticed in FixedUpdate and the registered method names all
 * lead into these two. In between, BurnTicks lowers health and, once it is used up, either calls
 * StopBurning or leaves the flame to the living part's charring sequence. Awake has to run before
 * the first ignition, because SpawnFire places the flame through _transform.
 */
#include "creatures/fire_damage.h"

#include "creatures/burnable_behaviour.h"
#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "platform/core/scene.h"
#include "world/physical_behaviour.h"

namespace qb {

FireDamage::FireDamage() {
    RegisterMethod("StartBurning", &FireDamage::StartBurning);
    RegisterMethod("StopBurning", &FireDamage::StopBurning);
}

void FireDamage::Awake() {
    _transform = &gameObject();
    GameObject& self = gameObject();
    if (!physicalBehaviour) physicalBehaviour = self.GetComponent<PhysicalBehaviour>();
    if (PhysicalBehaviour* physical = physicalBehaviour.Get()) physical->fireDamage = this;
    if (!livingBehaviour) livingBehaviour = self.GetComponent<LivingBehaviour>();
    if (!burnableBehaviour) burnableBehaviour = self.GetComponent<BurnableBehaviour>();
}

void FireDamage::FixedUpdate() {
    if (!isBurning) return;
    const PhysicalBehaviour* physical = physicalBehaviour.Get();
    if (physical && physical->isSumberged) StopBurning();
}

void FireDamage::StartBurning() {
    const PhysicalBehaviour* physical = physicalBehaviour.Get();
    if (isBurned || !isCanBurning || (physical && physical->isSumberged) || isBurning ||
        isBurnCooldown)
        return;
    // The fireproof test precedes living->StartBurning, so a refusal leaves both components as
    // they were.
    if (LivingBehaviour* living = livingBehaviour.Get()) {
        if (living->isFireproof) return;
        living->StartBurning();
    }
    onBurned.Invoke();
    isBurning = true;
    if (!isFireSpawned) SpawnFire();
    // Health is not refilled on a relight: put out after two ticks of 15, an object that began
    // with 100 burns on from 70. The running check keeps a second tick sequence from doubling the
    // loss.
    if (hasBurnCoroutine && gameObject().activeInHierarchy() && !IsSequenceRunning(burnCoroutine))
        burnCoroutine = StartSequence(BurnTicks());
    if (BurnableBehaviour* burnable = burnableBehaviour.Get()) {
        // A fire put out early and lit again goes on charring from where it stopped.
        if (burnable->isPreparedToBurn && burnable->dissolveAmount > 0)
            burnable->isBurning = true;
        else
            burnable->PrepareToBurn();
    }
    SetPanic(true);
}

void FireDamage::StopBurning() {
    // The flag drops first because additionalExtinguishing may lead back here: two parts that list
    // each other would otherwise call StopBurning without end.
    isBurning = false;
    isFireSpawned = false;
    DestroyFire();
    // The cooldown flag is set only together with the sequence that clears it; left set, it would
    // make StartBurning refuse for good.
    if (gameObject().activeInHierarchy()) {
        isBurnCooldown = true;
        StartSequence(Cooldown());
    }
    if (burnCoroutine) StopSequence(burnCoroutine);
    burnCoroutine = 0;
    if (LivingBehaviour* living = livingBehaviour.Get()) {
        living->StopSequence(living->stagePaintingCoroutine);
        living->stagePaintingCoroutine = 0;
    }
    // The char stops spreading with the flame.
    if (BurnableBehaviour* burnable = burnableBehaviour.Get()) burnable->isBurning = false;
    SetPanic(false);
    for (auto& otherRef : additionalExtinguishing) {
        FireDamage* other = otherRef.Get();
        if (other && other->isBurning) other->StopBurning();  // also ends its part's charring
    }
}

void FireDamage::OnParticleCollision(const ParticleCollision& collision) {
    const Component* emitter = collision.emitter.Get();
    if (!isCanBurning || !emitter) return;
    const std::string& tag = emitter->gameObject().tag;
    if (isBurning) {
        if (tag == extinguisherTag) StopBurning();
    } else if (!isBurned && tag == fireTag) {
        // A creature holds its torch without setting itself alight.
        HumanoidBehaviour* holder = HandBehaviour::HolderOf(emitter->gameObject());
        if (holder && holder == humanoidBehaviour.Get()) return;
        StartBurning();
    }
}

// With health 100 and 15 lost per tick, the seventh tick, after 10.5 s, brings health to -5 and
// ends the loop; the value is not clamped at zero.
Sequence FireDamage::BurnTicks() {
    for (;;) {
        co_await WaitSeconds{kBurnTickSeconds};
        if (!isBurning) co_return;
        health -= damagePerBurn;
        LivingBehaviour* living = livingBehaviour.Get();
        if (living && living->isCanBurn)
            living->Damage(static_cast<float>(damagePerBurn), false, true);
        if (health > 0) continue;
        isBurned = true;
        // Cleared before StopBurning, which would otherwise stop the very sequence that is calling
        // it.
        burnCoroutine = 0;
        if (stopFireOnBurned || NothingEndsTheFire()) StopBurning();
        onBurnedDown.Invoke();
        // Needed when the fire was left burning above, since StopBurning has not halted the
        // sprite's charring then.
        if (BurnableBehaviour* burnable = burnableBehaviour.Get()) burnable->isBurning = false;
        co_return;
    }
}

bool FireDamage::NothingEndsTheFire() const {
    // A body part keeps its flame while it chars, and the charring ends the fire. Without
    // charring (gore off, no living part) nothing else would ever put it out.
    const LivingBehaviour* living = livingBehaviour.Get();
    return !living || !living->IsSequenceRunning(living->stagePaintingCoroutine);
}

// An attempt to light the object during this wait is dropped, not queued, so the source of the
// fire has to try again afterwards.
Sequence FireDamage::Cooldown() {
    co_await WaitSeconds{kCooldownSeconds};
    isBurnCooldown = false;
}

void FireDamage::SpawnFire() {
    GameObject* ownObject = _transform.Get();
    if (firePrefab.empty() || !ownObject) return;
    Transform* own = &ownObject->transform();
    GameObject* fire = scene().Instantiate(firePrefab, own->position(), 0);
    if (!fire) return;
    Transform& flame = fire->transform();
    flame.SetParent(own, true);
    flame.SetLocalRotation(0);
    fire->SetActive(true);
    Vec3 scale = flame.localScale();
    // A negative local x scale is made positive, -0.5 becoming 0.5, so the flame is mirrored only
    // when its parent is.
    if (scale.x < 0) flame.SetLocalScale({-scale.x, scale.y, scale.z});
    spawnedFire = fire;
    isFireSpawned = true;
}

void FireDamage::DestroyFire() {
    if (GameObject* fire = spawnedFire.Get()) scene().Destroy(*fire);
    spawnedFire = nullptr;
}

void FireDamage::SetPanic(bool on) {
    if (!isHumanoid || animationID < 0) return;
    HumanoidBehaviour* humanoid = humanoidBehaviour.Get();
    if (!humanoid) humanoid = HumanoidBehaviour::Of(gameObject());
    if (!humanoid) return;
    const bool panicking = humanoid->currentAnimationID == animationID;
    if (on && !panicking) humanoid->SetAnimation(animationID);
    // Only this panic is stopped; another animation that has replaced it meanwhile plays on.
    if (!on && panicking) humanoid->StopAnimation();
}

}  // namespace qb
