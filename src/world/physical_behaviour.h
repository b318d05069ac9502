// PhysicalBehaviour: the component on every object the player can spawn, drag, select, save or
// destroy. It caches the references other components look up again and again (body, sprite
// renderer, audio source and the optional creature, fire, destruction, sharp-joint and pierce
// components), holds the per-object tuning that weapons, explosions, water and the drag tool
// read, and does what every object shares: collision sounds (soft or hard, and louder, the
// harder the hit), the speed-driven switch to
// continuous collision detection, mirroring, the double press that opens the context menu,
// hiding attached wires, and its clean-up when destroyed.
//
// Invariants:
// - Collision detection is discrete except from the moment the speed reaches
//   velocityThreshold until the first 0.5 s check (game time) that finds it slower again.
// - On destruction the object leaves the selection, the drag tool and the world registry.
// - Fields are public tuning set by templates; the values below are the defaults.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "world/start_buttons.h"

namespace qb {

class ClothBehaviour;
class DestructionBehaviour;
class FireDamage;
class LivingBehaviour;
class LumbagableObject;
class MassiveSoundFix;
class ModularObject;
class SharpConnector;
class WeaponBehaviour;

class PhysicalBehaviour : public Component {
    QB_COMPONENT(PhysicalBehaviour)
  public:
    static constexpr float kReturnCheckSeconds = 0.5f;   // game time between speed checks
    static constexpr float kDoublePressSeconds = 0.22f;  // real time
    static constexpr float kAudioMinDistance = 5.0f;

    PhysicalBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<ModularObject> modularObject;  // on the main part of a multi-part item
    bool isDebris = false;             // registered as debris at creation
    bool clearParentOnSpawn = false;
    bool isDynamicDetection = true;
    float velocityThreshold = 150;  // world units per second
    int pushDivide = 1;
    int pushMultiply = 1;
    int nearExplosiveMultiplier = 1;
    std::string hitParticle;  // effect template spawned where a bullet hits
    bool setHitParticleAsChild = false;
    std::vector<AudioClip> hitSounds;
    float velocityMagnitudeToPlay = 50;          // relative contact speed above which a sound plays
    std::vector<AudioClip> collisionAudioClips;  // soft hits (or every hit, when alone)
    std::vector<AudioClip> hardCollisionAudioClips;  // hits at hardCollisionSpeed and above
    float hardCollisionSpeed = 0;  // relative contact speed of a hard hit; 0: 3 x the threshold
    Ref<MassiveSoundFix> massiveSoundFix;
    float floatage = 1;
    bool disableInsteadDestroy = false;
    bool isCanBeFlipped = true;
    int rotationAddition = 0;           // degrees, times the facing sign
    Ref<PhysicalBehaviour> mainObject;  // on a secondary part: the item's main part
    bool isSelectable = true;
    std::vector<StartButtons> contextButtons;
    Ref<GameObject> waterBubbles;
    Event onDrag;
    Event onDragEnded;
    Event onFlip;
    bool onlyEventCallOnFlip = false;  // Flip fires onFlip only

    // --- Saved state ---
    int itemID = -1;  // catalogue id this object was spawned as; -1 for debris, parts
    bool isMod = false;
    std::string modFileName;  // mod file name without folder and extension
    bool isWiresDisabled = false;
    std::vector<Ref<ClothBehaviour>> wearedClothes;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<Rigidbody> rb;             // set at creation
    Ref<AudioSource> audioSource;  // added at creation
    Ref<LivingBehaviour> living;   // filled in by the creatures at creation
    Ref<DestructionBehaviour> destruction;
    Ref<FireDamage> fireDamage;
    Ref<SharpConnector> sharpConnector;
    Ref<WeaponBehaviour> weaponBehaviour;
    Ref<LumbagableObject> lumbagableBehaviour;
    Ref<SpriteRenderer> spriteRenderer;  // set at creation
    Color savedColor;                    // sprite colour before the selection tint
    Vec3 savedScale{1, 1, 1};            // local scale at creation
    float startAngularDrag = 0;
    int startPhysicLayer = 0;
    int savedPhysicLayer = 0;
    float startGravityScale = 1;
    float startDrag = 0;
    Ref<GameObject> parent;  // the parent right after creation, if any
    bool isDragged = false;
    bool isContinuous = false;
    bool isSumberged = false;
    std::vector<Ref<Component>> connectedWires;  // WireBehaviour components
    std::vector<Ref<Joint>> connectedDistanceJoints;
    std::vector<Ref<Joint>> connectedSpringJoints;
    std::vector<Ref<Component>> connectedPins;  // Pin components whose first body is this

    Transform& tr() const { return transform(); }

    // --- Operations --------------------------------------------------------------------------
    // The press that, twice within 0.22 s of real time, opens the context menu.
    void ContextClick();
    // Adds a continuous force of vector x (force / pushDivide) x pushMultiply.
    void Push(float force, Vec2 vector);
    // Plays the clip once on the object's audio source.
    void MakeSound(const AudioClip& audioClip);
    // How loud (0..1) a collision at `relativeSpeed` sounds, for a sound threshold
    // `threshold`: -12 dB just above it, rising to full volume at four times it.
    static float CollisionVolume(float relativeSpeed, float threshold);
    // Mirrors the object (the whole humanoid for a body part) unless onlyEventCallOnFlip, then
    // fires onFlip.
    void Flip();
    // Adds the contextButtons entries to the context menu being built.
    void SetContextButtons();
    // Shows or hides every attached wire.
    void SetWiresActive(bool value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Sequence ReturnCheck();
    Sequence ResetContextClicks();
    float Speed() const;

    // --- Runtime (rebuilt on load, never copied) ---
    bool clickResetPending_ = false;
};

}  // namespace qb
