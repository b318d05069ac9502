// LivingBehaviour: the health, breath and life state of one body part, and the single door
// through which every harm and every healing reaches a creature. Hard collisions become bruises
// and impact damage, a part's death takes its child parts with it, deaths are counted, the
// suffocation clock runs, and a burning part chars slowly in its own skin.
//
// Invariants:
// - After HandleLivingState, 0 <= health <= maxHealth and isDead == (health == 0).
// - Only the creature's main part (MainPart() == this) counts its death and stops the emote.
// - At most one suffocation and one recovery sequence run at a time (a new start replaces the
//   running one, so a creature that leaves the water always stops choking).
// - Fields are public tuning set by the creature templates; the values below are the defaults.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/late_bound.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class HumanoidEmoteController;
class LiquidSource;
class LivingPart;
class PhysicalBehaviour;
class GameObject;
class WoundBehaviour;

// One row of the impact damage table: every row whose strength a collision impulse reaches
// applies, so rows sorted by rising strength add up.
struct PhysicalDamage {
    float strength = 0;           // impulse threshold
    float damage = 0;             // health taken
    float destructionDamage = 0;  // passed to the part's DestructionBehaviour when > 0
    bool spawnDecal = false;      // put splash decals on the other object and the clothes
};

class LivingBehaviour : public Component {
    QB_COMPONENT(LivingBehaviour)
  public:
    LivingBehaviour();

    // --- Template settings (not saved) ---
    float maxHealth = 100;              // set to the starting health when created
    std::string hitParticle;            // effect template where a weapon hits
    std::string underwaterHitParticle;  // used instead while submerged
    std::string woundDecal;             // decal template for clothes worn over a hurt point
    int statisticID = 0;                // statistics counter of this creature's deaths
    std::vector<Ref<LivingBehaviour>> childParts;  // die when this part dies
    float damageMultiplier = 1;
    float damageDivider = 1;
    bool isCanBurn = true;
    Color burnColor{0.25f, 0.2f, 0.17f, 1};
    Color boneBurnColor{0.2f, 0.16f, 0.14f, 1};  // only the alpha counts: bone chars too
    int pixelsPerBurn = 35;
    int burningTime = 100;  // seconds, one charring step per second
    int bruiseThreshold = 200;
    int criticalBruiseThreshold = 300;
    std::string decal;  // splash decal template put on the object that was hit
    std::array<float, 2> criticalBruiseAlphaLost{0.2f, 0.3f};  // [min, max]
    std::vector<PhysicalDamage> physicalDamage;
    Ref<LiquidSource> liquidSource;                // blood reserve; may be absent
    Ref<HumanoidEmoteController> emoteController;  // may be absent
    Event onDie;
    Event onAlive;
    Ref<GameObject> partConnection;  // its transform: where this part hangs on its parent
    bool isChangeParticleColor = false;
    Color changedParticleColor = Color::White();

    // --- Saved state ---
    float health = 100;
    float oxygen = 100;  // 0..100 in steps of 5
    bool isDead = false;
    bool isZombie = false;  // damage ignores multiplier and divider
    bool isImmortal = false;
    bool isUnderwaterBreathing = false;
    bool isFireproof = false;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<LivingPart> livingPart;       // set by LivingPart when created
    Ref<LivingBehaviour> parentPart;  // set from the parent's childParts
    Ref<WoundBehaviour> woundBehaviour;
    Ref<PhysicalBehaviour> physicalBehaviour;
    RunningSequence stagePaintingCoroutine;
    RunningSequence oxygenWastingCoroutine;
    RunningSequence oxygenRecoveringCoroutine;

    // Takes blood from a liquid source; filled in by the liquids when they are in the program.
    static inline LateBound<void(const Ref<LiquidSource>&, float units)> removeBloodUnits;

    // --- Operations --------------------------------------------------------------------------
    // The part standing for the whole creature: the humanoid's main part, else this part.
    LivingBehaviour* MainPart();
    // Takes multiplier x damage / divider from health (raw for zombies), bleeds as much, then
    // settles life and death. No effect on an immortal part.
    void Damage(float damage, bool useMultiplier, bool useDivider);
    // health += heal, then HandleLivingState.
    // The impact table alone for `impulse` (N·s): every row it reaches takes its damage (no
    // bruise, decal or contact needed); nothing on an immortal part.
    void TakeImpact(float impulse);
    void Heal(float heal);
    // Settles death and revival (events, statistics, child parts) and clamps health to
    // [0, maxHealth]. Call it after writing health directly.
    void HandleLivingState();
    // Starts (true) or stops (false) suffocation; ignored while dead, immortal or breathing
    // under water.
    void WasteOxygen(bool value);
    // Starts (true) or stops (false) breath recovery; ignored while dead.
    void RecoverOxygen(bool value);
    // Starts charring the skin when gore is on; called when fire catches the part.
    void StartBurning();
    // Paints pixelsPerPaint random pixels darker every coroutineTime seconds of game time for
    // paintingTime seconds, then calls the method named endingMethod. Not started on an
    // inactive object.
    void StagePainting(Color color, Color boneColor, float coroutineTime,
                       const std::string& endingMethod, int paintingTime, int pixelsPerPaint,
                       float bonePaintTransparency, float minBlackValue);
    // Ends the fire on this part (the object's FireDamage).
    void StopBurning();
    // Spawns the hit effect at pos, rotated by `rotation` degrees (the underwater one while
    // submerged), tinted when isChangeParticleColor.
    void SpawnHitParticle(Vec2 pos, float rotation);

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;

  private:
    Sequence WastingOxygen();
    Sequence RecoveringOxygen();
    Sequence StagePaintingSequence(Color color, Color boneColor, float coroutineTime,
                                   std::string endingMethod, int cycles, int pixelsPerPaint,
                                   float bonePaintTransparency, float minBlackValue);
    void PaintStep(Color& c, bool paintBone, int pixelsPerPaint, float bonePaintTransparency,
                   float minBlackValue);
    // One contact point's bruises and impact damage; false ends the collision (immortal part).
    bool HandleContact(const Collision& collision, float impulse, Vec2 point);
};

}  // namespace qb
