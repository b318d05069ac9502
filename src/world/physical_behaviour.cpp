#include "world/physical_behaviour.h"

#include <algorithm>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/anchored_joint.h"
#include "platform/physics/rigidbody.h"
#include "world/action_manager.h"
#include "world/global_vars.h"
#include "world/lumbagable_object.h"
#include "world/massive_sound_fix.h"
#include "world/time_manager.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

void PhysicalBehaviour::Awake() {
    if (isSelectable) WorldLinks::addSelectable(*this);

    // A clone brings the original's source along (remapped to the copy): keep that one.
    AudioSource* source = audioSource.Get();
    if (!source || &source->gameObject() != &gameObject())
        source = &gameObject().AddComponent<AudioSource>();
    source->spatialBlend = 1.0f;
    source->dopplerLevel = 0.0f;
    source->minDistance = kAudioMinDistance;
    audioSource = source;

    rb = gameObject().GetComponent<Rigidbody>();
    if (Rigidbody* body = rb.Get()) body->SetCollisionDetection(CollisionDetectionMode::Discrete);
    lumbagableBehaviour = gameObject().GetComponent<LumbagableObject>();
    WorldLinks::onPhysicalCreated(*this);

    savedScale = transform().localScale();
    if (Rigidbody* body = rb.Get()) {
        startDrag = body->drag();
        startAngularDrag = body->angularDrag();
        startGravityScale = body->gravityScale();
    }
    startPhysicLayer = gameObject().layer;
    spriteRenderer = gameObject().GetComponent<SpriteRenderer>();

    if (clearParentOnSpawn) transform().SetParent(nullptr, true);
    Transform* parentTransform = transform().parent();
    parent = parentTransform ? &parentTransform->gameObject() : nullptr;

    if (isDebris) ActionManager::AddDebris(gameObject());
}

void PhysicalBehaviour::Start() {
    if (AudioSource* source = audioSource.Get())
        source->outputGroup =
            GlobalVars::Instance ? GlobalVars::Instance->effectsMixerGroup : AudioGroup::Effects;
    WorldLinks::onPhysicalStarted(*this);
}

float PhysicalBehaviour::Speed() const {
    Rigidbody* body = rb.Get();
    return body ? body->velocity().Length() : 0.0f;
}

void PhysicalBehaviour::Update() {
    if (!isDynamicDetection || isContinuous) return;
    Rigidbody* body = rb.Get();
    if (!body || body->velocity().Length() < velocityThreshold) return;
    isContinuous = true;
    body->SetCollisionDetection(CollisionDetectionMode::Continuous);
    StartSequence(ReturnCheck());
}

Sequence PhysicalBehaviour::ReturnCheck() {
    // Loops instead of starting a fresh check, which is the same "again in 0.5 s" test.
    for (;;) {
        co_await WaitSeconds{kReturnCheckSeconds};
        if (Speed() < velocityThreshold) break;
    }
    if (Rigidbody* body = rb.Get()) body->SetCollisionDetection(CollisionDetectionMode::Discrete);
    isContinuous = false;
}

float PhysicalBehaviour::CollisionVolume(float relativeSpeed, float threshold) {
    constexpr float kQuietest = 0.25f;  // -12 dB: a nudge is heard, but barely
    constexpr float kFullAtMultiple = 4.0f;
    if (!(threshold > 0)) return 1.0f;
    float t = Clamp((relativeSpeed - threshold) / (threshold * (kFullAtMultiple - 1)), 0.0f, 1.0f);
    return kQuietest + (1.0f - kQuietest) * t;
}

void PhysicalBehaviour::OnCollisionEnter(const Collision& collision) {
    const float speed = collision.relativeVelocity.Length();
    if (!(speed > velocityMagnitudeToPlay)) return;
    const float hardSpeed =
        hardCollisionSpeed > 0 ? hardCollisionSpeed : velocityMagnitudeToPlay * 3.0f;
    const bool hard = speed >= hardSpeed && !hardCollisionAudioClips.empty();
    const std::vector<AudioClip>& clips =
        hard || collisionAudioClips.empty() ? hardCollisionAudioClips : collisionAudioClips;
    if (clips.empty()) return;
    // One draw picks the variation (the same multiply-shift as Random::Range) and, from its
    // low bits, a pitch within +/-3 %, so repeated hits never sound mechanical.
    const uint32_t draw = scene().random().NextU32();
    const auto index = static_cast<size_t>((static_cast<uint64_t>(draw) * clips.size()) >> 32);
    const float pitch = 1.0f + 0.03f * (static_cast<float>(draw & 0xFFFFu) / 32767.5f - 1.0f);
    const AudioClip& clip = clips[index];
    if (MassiveSoundFix* fix = massiveSoundFix.Get()) {
        if (fix->isPlaying) return;
        fix->SetAudioClip(clip);
    }
    if (AudioSource* source = audioSource.Get())
        source->PlayOneShot(clip, CollisionVolume(speed, velocityMagnitudeToPlay), pitch);
}

void PhysicalBehaviour::MakeSound(const AudioClip& audioClip) {
    if (AudioSource* source = audioSource.Get()) source->PlayOneShot(audioClip);
}

void PhysicalBehaviour::Push(float force, Vec2 vector) {
    Rigidbody* body = rb.Get();
    if (!body) return;
    float divide = pushDivide != 0 ? static_cast<float>(pushDivide) : 1.0f;
    body->AddForce(vector * (force / divide) * static_cast<float>(pushMultiply), ForceMode::Force);
}

void PhysicalBehaviour::Flip() {
    if (!onlyEventCallOnFlip) {
        Utility::FlipObject(transform());
        // Mirroring moves the points joints hold in each body's own space, so every joint that
        // holds a body of this object is made again and pins and cables stay on their spots. A
        // humanoid's parts turn as one and keep their own joints: only lone objects here.
        if (living.IsNull()) {
            std::vector<Rigidbody*> bodies;
            gameObject().GetComponentsInChildren(bodies, true);
            ReanchorJointsHolding(scene(), bodies);
        }
    }
    onFlip.Invoke();
}

void PhysicalBehaviour::ContextClick() {
    bool menuOpen = WorldLinks::isContextMenuOpen();
    if (menuOpen && !Utility::IsPointerOverUIObject()) WorldLinks::hideContextMenu();
    ++WorldLinks::contextClicks;
    if (WorldLinks::contextClicks > 1) WorldLinks::showContextMenu(*this);
    clickResetPending_ = true;
    StartSequence(ResetContextClicks());
}

Sequence PhysicalBehaviour::ResetContextClicks() {
    co_await WaitRealSeconds{kDoublePressSeconds};
    WorldLinks::contextClicks = 0;
    clickResetPending_ = false;
}

void PhysicalBehaviour::SetContextButtons() {
    if (!WorldLinks::createContextButton.IsInstalled()) return;
    constexpr int kDefaultPosition = 30;
    for (const StartButtons& button : contextButtons) {
        // The action holds a copy of the event, so removing the entry later is harmless.
        Event onClick = button.onClick;
        WorldLinks::createContextButton(
            button.buttonText, [onClick] { onClick.Invoke(); }, kDefaultPosition,
            button.customSiblingIndex, button.siblingIndex, button.createBorder);
    }
}

void PhysicalBehaviour::SetWiresActive(bool value) {
    isWiresDisabled = !value;
    for (auto& wireRef : connectedWires) {
        Component* wire = wireRef.Get();
        if (!wire) continue;
        wire->gameObject().SetActive(value);
        WorldLinks::setWireVisible(*wire, value);
    }
}

// The press counter is shared: a pending reset that stops with this object (deactivated or
// destroyed) must still happen, or the next single press elsewhere would open the menu.
void PhysicalBehaviour::OnDisable() {
    if (!clickResetPending_) return;
    clickResetPending_ = false;
    WorldLinks::contextClicks = 0;
}

void PhysicalBehaviour::OnDestroy() {
    PhysicalBehaviour* dragged = WorldLinks::draggedObject();
    if (dragged == this) {
        if (TimeManager::isPaused) {
            WorldLinks::endPauseDrag(true);
        } else {
            WorldLinks::endDrag();
        }
    }
    WorldLinks::removeSelectable(*this);
    if (WorldLinks::cameraFollowTarget() == &transform()) WorldLinks::stopFollowing();
    if (ActionManager::Instance) ActionManager::Instance->RemoveFromHash(gameObject());
    OnDisable();
}

}  // namespace qb
