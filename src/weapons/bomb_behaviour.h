// BombBehaviour: a blast with a radius. Once activated it goes off after its fuse (or at the
// end of its countdown, for a timer bomb), on a hard contact, or at once when created with
// instantExplosion. Going off shakes the camera, scorches what is near, plays its sound,
// shows its effect and then casts one ray per body in reach: the first thing a ray meets is
// pushed, damaged by distance, broken, wounded, torn or set off in turn; the blast may pass
// through objects marked LumbagableObject while one shared budget lasts. The bomb's object is
// destroyed at the end.
//
// Invariants:
// - Only the first Interact() counts (isInteracted); Explosive() itself ignores it, so a hard
//   contact or a rocket sets off a bomb that was never activated.
// - Every collider the blast switches off (its own, penetrated walls aside) is on its
//   disabledTriggers list and back on before onExplode; a penetrated wall is back on as soon
//   as the ray behind it has been handled.
// - Damage never grows without bound: distances below kMinDamageDistance count as that.
// - Random draws go through the scene's seeded source, so a blast is deterministic.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/core/late_bound.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/physics/physics_types.h"
#include "weapons/explosive_charge.h"

namespace qb {

class Collider;
class PhysicalBehaviour;
class TextRenderer;
class Transform;

class BombBehaviour : public ExplosiveCharge {
    QB_COMPONENT(BombBehaviour)
  public:
    static constexpr float kChainFuseSeconds = 0.1f;       // game time, a bomb set off by another
    static constexpr float kDamageDistanceUnit = 3;        // base damage applies at this distance
    static constexpr float kMinDamageDistance = 0.1f;      // closer counts as this (×30 at most)
    static constexpr float kRayExtraLength = 2;            // a blast ray reaches past the body
    static constexpr float kPenetrationRayLength = 900;    // the ray behind a penetrated object
    static constexpr float kBreakableDamageDelay = 0.05f;  // seconds before breakables take it
    static constexpr int kSkippedRayLayer = 7;             // attachments: rays pass them

    BombBehaviour() = default;

    // --- Template settings (not saved) ---
    bool instantExplosion = false;  // explode as soon as the object is created
    bool hasCollider = true;        // has a collider of its own to switch off at the blast
    bool chainReaction = false;     // another blast sets it off after kChainFuseSeconds
    bool detonateByCollision = false;
    float collisionDetonateThreshold = 0;  // contact impulse above which it goes off
    float explosionRadius = 0;             // world units
    float explosionForce = 0;              // push strength (divided by pushDivide, times mass)
    float explosionTime = 0;               // seconds of game time after activation
    int lumbagoChance = 0;                 // percent chance to pass through a penetrable object
    float lumbagoPower = 0;                // penetration budget, used up across the blast
    int lumbagoDistance = 4;               // world units: penetration only within this
    AudioClip explosionSound;
    float criticalDistance = 1;          // within it, a body's nearExplosiveMultiplier applies
    std::string particle;                // effect template in air; empty: none (nor underwater)
    std::string underwaterParticle;      // effect template when the bomb is submerged
    Ref<Collider> dragTrigger;           // the item's drag trigger, switched off at the blast
    Ref<Collider> thisCollider;          // own collider (found when created if hasCollider)
    bool isTimer = false;                // countdown bomb
    Ref<Component> parameterBehaviour;   // the editable number that sets the countdown
    Ref<TextRenderer> timerText;         // countdown display
    int timerValue = 0;                  // seconds left
    std::string decal;                   // scorch mark template
    float decalRadius = 1;               // reach of scorch marks, world units
    int chanceToTearPart = 0;            // percent chance to tear a struck limb off
    std::array<int, 2> damage = {0, 0};  // both ends included
    std::vector<Vec2> woundRadius;       // wound sizes
    float shakeIntensity = 0;            // camera shake strength
    float shakeDuration = 0.25f;         // seconds
    std::vector<int> criticalChance = {0, 0};                // threshold range; empty: none
    std::vector<Vec2> criticalWoundRadius;                   // critical wound sizes
    std::array<float, 2> criticalAlphaLost = {0.65f, 1.0f};  // transparency-loss range

    // --- Runtime (rebuilt on load, never copied) ---
    bool isInteracted = false;                    // activation has happened
    Ref<PhysicalBehaviour> physicalBehaviour;     // cached when created
    std::vector<Ref<Collider>> disabledTriggers;  // switched off during the blast
    Event onExplode;                              // invoked at the end of every blast

    // The countdown's number from parameterBehaviour, installed by the folder that owns the
    // parameter type. Without a parameter the bomb keeps timerValue as its template set it.
    static inline LateBound<float(const Component& parameter)> readTimerParameter;

    Transform& tr() const { return transform(); }

    // --- Operations --------------------------------------------------------------------------
    // Activation; only the first call counts. A timer bomb starts its countdown, any other
    // bomb its fuse of explosionTime seconds of game time.
    void Interact() override;
    // The blast itself, at once; the bomb's object is destroyed at the end of the step.
    void Explosive();
    // Takes the countdown from the parameter (rounded half to even) and refreshes the display.
    void UpdateTimerValue();
    // Writes timerValue as "{minutes}:{seconds, two digits}" on timerText (75: "1:15").
    void UpdateTimerDisplay();
    // "{minutes}:{seconds, two digits}" for a number of seconds; negatives show as 0:00.
    static std::string FormatTimer(int seconds);
    // One blast step for a body in reach; see the banner.
    void HandleHit(const std::optional<RaycastHit>& hit, Transform* hitTransform,
                   PhysicalBehaviour& body, Vec2 direction, float distance);
    // A trigger (or an attachment) struck first is switched off, remembered, and the ray cast
    // again.
    void CheckHitTriggers(std::optional<RaycastHit>& hit, Transform*& hitTransform, Vec2 direction,
                          float distance);
    // A continuous force of unit(direction) × (force ÷ pushDivide) × mass at `position`; a
    // direction of length 1e-5 or less pushes nothing. Shared by every explosive.
    static void PushBody(PhysicalBehaviour& body, Vec2 direction, Vec2 position, float force);
    // The nearest hit of one ray `distance` + kRayExtraLength long, triggers included.
    std::optional<RaycastHit> RayHit(Vec2 origin, Vec2 direction, float distance);
    // With hasCollider, thisCollider = the object's collider.
    void GetCollider();
    // Damage for a roll at `distance`: base ÷ (distance ÷ kDamageDistanceUnit), the distance
    // clamped to kMinDamageDistance.
    static float ScaleDamage(float base, float distance);

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    Sequence Fuse();
    Sequence Countdown();
    // Handles every collider of the blast set (step 9 of the blast).
    void StrikeBodies(Vec2 center);

    // --- Runtime (rebuilt on load, never copied) ---
    bool exploded_ = false;  // the blast has run; a second call in the same step does nothing
};

}  // namespace qb
