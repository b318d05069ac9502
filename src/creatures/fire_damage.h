// FireDamage: makes any object flammable. It catches fire from particles whose emitter is tagged
// fireTag, from fire zones or when a saved burning object is loaded; while burning it shows a
// flame, burns its own fire health down one tick every 1.5 s of game time, hurts and chars the
// living part on the object, plays the burning panic on a humanoid, and dissolves the sprite
// into its burnt look. Particles tagged extinguisherTag, water and clothing put it out.
//
// Invariants:
// - isBurned is final: a burnt-down object never catches fire again.
// - For 1 s of game time after the fire went out (isBurnCooldown) nothing re-ignites it.
// - At most one flame object and one burn-tick sequence exist at a time.
//
// The defaults suit a creature's body part. A creature template sets, per part: isHumanoid
// and animationID (its burning panic), and humanoidBehaviour when the part should not simply
// use the creature it belongs to. livingBehaviour, burnableBehaviour and physicalBehaviour are
// found on the same object when left empty, and firePrefab defaults to the shared flame. Props set
// stopFireOnBurned (their fire goes out when burnt down), burnableBehaviour, and sometimes health
// and damagePerBurn.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class BurnableBehaviour;
class GameObject;
class HumanoidBehaviour;
class LivingBehaviour;
class PhysicalBehaviour;

class FireDamage : public Component {
    QB_COMPONENT(FireDamage)
  public:
    static constexpr float kBurnTickSeconds = 1.5f;  // game time between burn ticks
    static constexpr float kCooldownSeconds = 1.0f;  // game time without re-ignition
    // The shared flame effect: a template any object may name as its firePrefab.
    static inline const std::string kDefaultFirePrefab = "Effect/Fire";

    FireDamage();

    // --- Template settings (not saved) ---
    int damagePerBurn = 15;  // fire health lost per tick, and damage to the living part
    bool hasBurnCoroutine = true;
    bool isCanBurning = true;
    // A body part keeps burning while it chars (the charring ends the fire); props set true.
    bool stopFireOnBurned = false;
    bool isHumanoid = false;  // play animationID on the creature while burning
    Ref<HumanoidBehaviour> humanoidBehaviour;
    int animationID = -1;  // the creature's burning panic animation
    std::string fireTag = "Fire";
    std::string extinguisherTag = "Extinguisher";
    std::string firePrefab = kDefaultFirePrefab;           // flame effect template; empty: no flame
    std::vector<Ref<FireDamage>> additionalExtinguishing;  // put out together with this one
    Ref<BurnableBehaviour> burnableBehaviour;
    Event onBurned;              // the fire starts
    Event onBurnedDown;          // fire health reached 0
    Ref<GameObject> _transform;  // the own object, whose transform the flame is placed by

    // --- Saved state ---
    int health = 100;  // fire health: how much burning the object takes
    bool isBurning = false;
    bool isBurned = false;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<LivingBehaviour> livingBehaviour;      // the living part on this object, if any
    Ref<PhysicalBehaviour> physicalBehaviour;  // its submerged state keeps fire away
    bool isFireSpawned = false;
    Ref<GameObject> spawnedFire;
    bool isBurnCooldown = false;
    RunningSequence burnCoroutine;

    // --- Operations --------------------------------------------------------------------------
    // Ignites the object unless it is burnt down, cannot burn, is under water, burns already,
    // is cooling down, or its living part is fireproof.
    void StartBurning();
    // Puts the fire out (and the fires of additionalExtinguishing), with the 1 s cooldown.
    // Extinguisher particles, water and clothing put on the part all end here.
    void StopBurning();
    // Particles touch the object: those of an emitter tagged extinguisherTag put a fire out,
    // those of one tagged fireTag light an unburnt object.
    void OnParticleCollision(const ParticleCollision& collision) override;

    void Awake() override;
    void FixedUpdate() override;  // water puts a fire out

  private:
    Sequence BurnTicks();
    Sequence Cooldown();
    void SpawnFire();
    void DestroyFire();
    void SetPanic(bool on);
    // Whatever ends the fire of a part that keeps burning when burnt down is not running.
    bool NothingEndsTheFire() const;
};

}  // namespace qb
