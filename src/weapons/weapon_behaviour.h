// WeaponBehaviour: the hit-scan firearm. Each activation casts one ray per pellet from the
// barrel; what a ray meets is pushed, damaged, wounded and, for special ammunition, set alight,
// shocked or blasted; a pellet may go on through objects marked LumbagableObject while its
// reach and power last. The gun is kicked back after the pellets, and takes clip-on sights,
// under-barrel devices and ammunition through WeaponAttachmentBehaviour.
//
// Invariants:
// - attachmentTypes never holds a kind twice and is parallel to attachments: a gun carries at
//   most one sight, one under-barrel device and one ammunition attachment.
// - isCooldown is true exactly while the cooldown sequence runs.
// - Random draws go through the scene's seeded source, so a shot is deterministic.
// - Within one activation an object shows its hit effects (hit particle, hit sound, juice
//   burst) and spreads its wound onto the parts touching the point for the first pellet that
//   strikes it only; every pellet still pushes, damages and paints its own wound on the part
//   it struck. A shotgun blast thus costs one burst per part, not one per pellet.
#pragma once

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"

namespace qb {

class Collider;
class HandBehaviour;
class LivingBehaviour;
class PhysicalBehaviour;
class WeaponAttachmentBehaviour;

// Stored as integers.
enum class AmmoType { Default = 0, Incendiary = 1, Explosive = 2, Tracer = 3, Shock = 4 };
enum class AttachmentType { Sight = 0, UnderBarrel = 1, Ammo = 2 };

// "Default", "Incendiary", ... as the dump and the scenarios name them.
const char* AmmoTypeName(AmmoType type);

// A mount a gun offers: attachments whose attachmentId equals `id` fit on `transform`.
struct SupportedAttachment {
    int id = 0;
    Ref<GameObject> transform;
};

// Attachments sit on this physics layer; rays skip it.
inline constexpr int kAttachmentLayer = 7;

class WeaponBehaviour : public Component {
    QB_COMPONENT(WeaponBehaviour)
  public:
    static constexpr float kTracerFlightSeconds = 0.1f;  // real time to reach the hit point
    static constexpr float kTracerLingerSeconds = 1.0f;  // before the streak is removed
    static constexpr float kCriticalDelaySeconds = 0.02f;

    WeaponBehaviour();

    // --- Template settings (not saved) ---
    Ref<GameObject> barrel;              // muzzle point; rays and tracers start here
    Ref<GameObject> muzzleFlash;         // only moved by item files
    Ref<ParticleSystem> shootParticle;   // played once per activation
    Ref<ParticleSystem> sleeveParticle;  // spent cases, played by PlaySleeveParticle
    std::vector<AudioClip> audioClips;   // one at random per activation
    AudioClip reloadSound;               // played by PlayReloadSound
    std::string incendiaryPrefab;        // effect templates per ammunition
    std::string explosionPrefab;
    std::string tracerPrefab;  // the streak; empty: the shared tracer
    std::string shockPrefab;
    float distance = 50;                 // world units of ray length
    float cooldown = 0.1f;               // seconds of game time between activations
    std::array<int, 2> damage = {0, 0};  // living damage: random integer damage[0]..damage[1]-1
    std::vector<int> destructionDamage = {0, 0};  // to breakable objects, same rule; empty: none
    bool createWound = true;                      // paint wounds on creatures
    int bulletsCount = 1;                         // pellets per activation
    int maxSpreadAngle = 0;                       // degrees; pellets spread in -max..max-1
    float lumbagoDistance = 30;                   // reach within which a pellet may pass through
    float lumbagoDistanceWeakening = 5;           // divisor of the remaining reach
    float lumbagoForce = 8;                       // power of each pellet
    int lumbagoChance = 70;                       // percent chance to pass each object
    float recoilForce = 500;                      // impulse on the gun, times its facing
    float recoilTurn = 0.1f;    // angular recoil impulse per unit of recoilForce (N·m·s per N·s)
    float pushForce = 100;      // push given to each struck object
    std::vector<Vec2> radius;   // wound sizes to choose from
    bool criticalShot = false;  // critical wounds enabled
    std::array<int, 2> criticalChance = {0, 0};  // critical threshold range (upper bound included)
    std::vector<Vec2> criticalShotRadius;        // critical wound sizes
    std::array<float, 2> criticalAlphaLost = {0.2f, 0.3f};  // critical transparency loss range
    bool isAnimating = true;                                // fire the animator trigger "Shoot"
    std::vector<Ref<GameObject>> animatedParts;             // hidden by DisableAnimatedParts
    float shakeIntensity = 0;                               // camera shake per activation
    float shakeDuration = 0.15f;                            // seconds
    std::vector<SupportedAttachment> supportedAttachments;  // mounts offered
    std::vector<Ref<GameObject>> attachmentPositions;       // mount points item files may move
    Event onShoot;  // after each activation: a slide or hammer a gun without an animator moves

    // --- Saved state ---
    AmmoType ammoType = AmmoType::Default;
    std::vector<Ref<WeaponAttachmentBehaviour>> attachments;  // fitted, in fitting order
    std::vector<AttachmentType> attachmentTypes;              // their kinds, parallel

    // --- Runtime (rebuilt on load, never copied) ---
    bool isCooldown = false;
    Ref<Animator> animator;            // cached when created
    Ref<Rigidbody> rb;                 // cached when created
    Ref<AudioSource> audioSource;      // the item's own, cached on the first frame
    Ref<HandBehaviour> grabbingHand;   // the hand holding the gun; set by the hands
    Ref<Component> connectedBackpack;  // set and cleared by a backpack
    Ref<GameObject> cameraTransform;   // the main camera's object, cached when created
    // Objects struck by the running activation, compared by address only (never followed).
    std::unordered_set<const PhysicalBehaviour*> struckThisShot;

    Transform& tr() const { return transform(); }

    // --- Operations --------------------------------------------------------------------------
    // One activation unless the cooldown runs; starts the cooldown first.
    void Interact();
    // One activation, ignoring the cooldown: every pellet, then recoil and the "Shoot" trigger.
    void Shoot();
    // One ray from the barrel along the (spread) facing direction: every hit, nearest first,
    // triggers and the gun's own collider included.
    std::vector<RaycastHit> RayHit();
    // A random whole-degree angle in -maxSpreadAngle..maxSpreadAngle-1.
    int GetSpreadAngle();
    // A streak from the barrel to hitPoint (world); nothing while the game is paused.
    void SpawnTracer(Vec2 hitPoint);
    // A random clip of audioClips on the audio source; nothing without either.
    void MakeSound();
    void PlayReloadSound();
    void PlaySleeveParticle();
    // Deactivates every object of animatedParts.
    void DisableAnimatedParts();
    // Fits the attachment on its mount (see WeaponAttachmentBehaviour); does nothing when a
    // kind is fitted already or no mount takes its id.
    void SetAttachment(WeaponAttachmentBehaviour& attachment);
    // Frees a fitted attachment and starts its 1 s cooldown.
    void DetachAttachment(WeaponAttachmentBehaviour& attachment);
    // Adds a "Detach <name>" context-menu entry per fitted attachment.
    void AddDetachButtons();

    // +1 facing right, -1 when the world x-scale is negative.
    float FacingSign() const;
    // True when tracer rounds are loaded or the stored default says so.
    bool TracersOn() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Sequence CooldownSequence();
    Sequence CriticalShot(Ref<LivingBehaviour> living, Vec2 hitPoint, int randomRadius);
    void FirePellet(bool tracers);
    // False for what a shot never strikes: triggers, attachments, the gun itself and, while a
    // hand holds the gun, the holder's own body and clothes (a held gun never shoots its holder).
    bool Strikes(const RaycastHit& hit) const;
    // True when `object` (or `collider`, one of its clothes) belongs to the creature holding the
    // gun.
    bool IsHoldersOwn(GameObject& object, const Collider* collider) const;
    // Applies one accepted hit; false when the pellet stops there.
    bool StrikeHit(const RaycastHit& hit, bool tracers, float& reach, float& power, int& passed);
    // Paints the pellet's wound; bursts and the spread onto touching parts only when
    // `firstStrike` (see Invariants).
    void WoundCreature(LivingBehaviour& living, PhysicalBehaviour& pb, const RaycastHit& hit,
                       bool firstStrike);
    void Recoil();
    Vec2 ShotDirection(int spreadAngle) const;
    Vec2 BarrelPosition() const;
};

}  // namespace qb
