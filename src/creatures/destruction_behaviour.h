// DestructionBehaviour: makes any object breakable. It has destruction health that shots,
// screws and the impact table of living parts take down, and a breaking strength: a contact
// whose largest normal impulse reaches it breaks the object at once. Breaking kills the living
// part on the object, plays one of its sounds, leaves its debris (the burnt debris when its fire
// has eaten enough), removes or deactivates the object, raises onDestruct and shows a juice or
// dust effect, or its goreless variant when gore is off.
//
// Invariants:
// - isDestructed is final: an object breaks once.
// - Nothing breaks an unbreakable object or one whose living part is immortal.
// - The Gore setting is copied once, on the first frame.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class FireDamage;
class GameObject;
class LivingBehaviour;
class PhysicalBehaviour;

class DestructionBehaviour : public Component {
    QB_COMPONENT(DestructionBehaviour)
  public:
    DestructionBehaviour() = default;

    // --- Template settings (not saved) ---
    float strength = 2000;        // contact impulse that breaks it at once
    bool destroyOnShoot = false;  // one shot breaks it
    float damageDelay = 0;        // s of game time before delayed damage applies; 0 at once
    float explosionDamageMultiplier = 1;
    float hitDamageMultiplier = 1;
    std::string debrisPrefab;                 // template of the pieces left behind; empty: none
    std::vector<AudioClip> destroySounds;     // one at random when it breaks
    std::string destructionParticle;          // effect template with gore on
    std::string gorelessDestructionParticle;  // effect template with gore off
    bool damageByCollsiion = true;            // collisions can break it
    bool deactivateOnDestroy = false;         // deactivate instead of destroying
    bool isDestructableByPropeller = false;
    bool isChangableParticleColor = false;
    bool isChangeChildParticleColor = false;
    Color changedParticleColor = Color::White();
    std::string burnedDebrisPrefab;  // used once the fire has eaten enough; empty: debrisPrefab
    Ref<FireDamage> fireDamage;      // found on the same object when left empty
    float burningAmountToBurnedPrefab = 70;  // fire health at or below which debris is burnt
    Event onDestruct;

    // --- Saved state ---
    bool isUnbreakable = false;
    float destructionHealth = 100;  // damage taken before it breaks
    bool isDestructed = false;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<PhysicalBehaviour> physicalBehaviour;  // found on the same object when created
    std::vector<Ref<GameObject>> connectedWires;
    bool isGoreEnabled = true;  // the Gore setting, copied on the first frame

    // --- Operations --------------------------------------------------------------------------
    // Takes `value` destruction health (after damageDelay when `delay` and the delay is set);
    // breaks the object at 0.
    void Damage(float value, bool delay);
    // Damage(damage, false) after `timer` seconds of real time (explosions).
    void DamageByTimer(float damage, float timer);
    // Breaks the object now.
    void Destruct();
    // Toggles isUnbreakable.
    void SetUnbreakable();
    // Destroys every attached wire object and empties the list.
    void ClearConnectedWires();

    // The debris template Destruct would use now.
    const std::string& DebrisTemplate() const;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    LivingBehaviour* Living() const;  // the living part on this object, if any
    bool IsImmortal() const;
    Sequence DelayedDamage(float value);
    Sequence TimedDamage(float damage, float timer);
    void SpawnDebris(Vec2 position, float rotation);
    void SpawnParticles(Vec2 position);
};

}  // namespace qb
