/*
 * Carries effects from one body part to the next by recursion along the joints. Knockout, bone,
 * protection, healing and shock calls reach the whole connected body before they return, though
 * some leave timers running on each part. Regeneration, acid and infection instead run a sequence
 * on each part and call the neighbours from inside it, so they travel through the body as a wave.
 * Sequences look their components up again after a wait, because a part can change or lose them in
 * the meantime. Each hop names itself as the origin, which is what keeps an effect from turning
 * back.
 */
#include "creatures/entity_connection.h"

#include <limits>

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/wound_behaviour.h"
#include "creatures/wound_point.h"
#include "creatures/zombie_hand.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
// A frozen joint holds its angle: a motor at rest with torque enough to resist the body.
constexpr float kFrozenMotorTorque = 10000;
// Fifteen passes of fifteen random pixels repaint at most 225 pixels of a part, fewer when picks
// repeat.
constexpr int kZombieTintPasses = 15;
constexpr int kZombieTintPixels = 15;
constexpr float kZombieHealth = 150;
}  // namespace

void EntityConnection::Awake() {
    if (physicalBehaviour.IsNull())
        physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
}

void EntityConnection::OnDisable() {
    // A deactivated part loses its running sequences: let acid and regeneration start again
    // once it is back instead of being refused for good.
    if (gameObject().activeInHierarchy()) return;  // only the component: sequences run on
    isCorroding = false;
    isRegenerating = false;
}

void EntityConnection::Start() {
    if (const PhysicalBehaviour* physical = physicalBehaviour.Get())
        if (SpriteRenderer* renderer = physical->spriteRenderer.Get())
            startMaterial = renderer->sharedMaterial();
}

// Looked up on every call instead of cached, so a sequence that resumes after a wait sees the
// components the part has now.
LivingBehaviour* EntityConnection::Living() const {
    return gameObject().GetComponent<LivingBehaviour>();
}
LivingPart* EntityConnection::Part() const {
    return gameObject().GetComponent<LivingPart>();
}
HumanoidBehaviour* EntityConnection::Humanoid() const {
    if (HumanoidBehaviour* humanoid = humanoidBehaviour.Get()) return humanoid;
    return HumanoidBehaviour::Of(gameObject());
}
WoundBehaviour* EntityConnection::Wounds() const {
    return gameObject().GetComponent<WoundBehaviour>();
}

template <class F>
void EntityConnection::Propagate(EntityConnection* inputConnection, F&& call) {
    // Copies: an effect may break joints or change the lists while it spreads.
    std::vector<Ref<HingeJoint>> joints = connectedJoints;
    std::vector<Ref<EntityConnection>> neighbours = connections;
    // Stops at the shorter list, so a missing entry in either one ends the walk instead of reading
    // past it.
    for (size_t i = 0; i < joints.size() && i < neighbours.size(); ++i) {
        EntityConnection* next = neighbours[i].Get();
        // An outside caller passes the part itself as origin, which excludes no neighbour: a torso
        // called that way reaches head and limbs, and each of them then skips the torso. No
        // visited parts are recorded, so a loop in the joints would make the immediate effects
        // recurse without end.
        if (!joints[i].Get() || !next || next == inputConnection || next == this) continue;
        call(*next);
    }
}

// --- Balance and joints ------------------------------------------------------------------------

void EntityConnection::Knockout(EntityConnection* inputConnection, int time) {
    // A sequence is started only on an active, enabled part, but the effect passes on through the
    // others all the same.
    if (LivingPart* part = Part(); part && part->isActiveAndEnabled())
        StartSequence(part->Knockout(static_cast<float>(time)));
    Propagate(inputConnection, [&](EntityConnection& next) { next.Knockout(this, time); });
}

void EntityConnection::BreakBones(EntityConnection* inputConnection, bool playSound) {
    if (LivingPart* part = Part(); part && part->connectedJoint.Get()) {
        part->BreakPart(false);
        if (playSound) part->PlayBreakSound();
    }
    // The sound flag goes on as false, so only the entry part can play the sound, and only if it
    // has a joint to break.
    Propagate(inputConnection, [&](EntityConnection& next) { next.BreakBones(this, false); });
}

void EntityConnection::FreezeBones(EntityConnection* inputConnection) {
    if (LivingPart* part = Part()) {
        if (HingeJoint* joint = part->connectedJoint.Get()) {
            JointMotor motor = joint->motor();
            motor.motorSpeed = 0;
            // A motor without torque could not hold the angle, so zero becomes 10000. A joint that
            // already has a positive limit, say 50, keeps it.
            if (motor.maxMotorTorque <= 0) motor.maxMotorTorque = kFrozenMotorTorque;
            joint->SetMotor(motor);
            joint->SetUseMotor(true);
            // Multiplies whatever force is left, so repeated freezing adds up: 1 becomes 0.25 and
            // then 0.0625.
            part->force *= 0.25f;
        }
    }
    Propagate(inputConnection, [&](EntityConnection& next) { next.FreezeBones(this); });
}

void EntityConnection::MakeInvincible(EntityConnection* inputConnection, bool immortal,
                                      bool underwaterBreathing, bool fireproof) {
    if (LivingBehaviour* living = Living()) {
        // The flags are tried in order and one branch runs: immortal also brings fireproofing and
        // a joint that no load tears, while asking for underwater breathing and fireproofing
        // together gives only the first.
        if (immortal) {
            living->isImmortal = true;
            living->isFireproof = true;
            if (LivingPart* part = Part())
                if (HingeJoint* joint = part->connectedJoint.Get())
                    joint->SetBreakForce(std::numeric_limits<float>::infinity());
        } else if (underwaterBreathing) {
            living->isUnderwaterBreathing = true;
        } else if (fireproof) {
            living->isFireproof = true;
        }
    }
    Propagate(inputConnection, [&](EntityConnection& next) {
        next.MakeInvincible(this, immortal, underwaterBreathing, fireproof);
    });
}

// --- Healing -----------------------------------------------------------------------------------

bool EntityConnection::Heal() {
    LivingBehaviour* living = Living();
    if (!living) return false;
    bool goOn = false;
    // A reference that was set but no longer resolves means a limb whose parent is gone, while one
    // never set marks a main part. Testing only Get() would mix the two up and heal the torn-off
    // limb.
    if (!living->parentPart.IsNull()) {
        LivingBehaviour* parent = living->parentPart.Get();
        if (parent && parent->gameObject().activeInHierarchy()) {
            living->health += living->maxHealth;
            living->HandleLivingState();
            goOn = true;
        } else {
            // The parent was destroyed: a detached limb dies instead.
            living->Damage(living->maxHealth, false, false);
        }
    } else if (gameObject().activeInHierarchy()) {
        living->health = living->maxHealth;
        living->HandleLivingState();
        goOn = true;
    }
    // Runs whatever the outcome above, so the return value says only whether to spread, not
    // whether the joint was mended.
    if (LivingPart* part = Part(); part && part->canBreak) part->MendPart();
    return goOn;
}

void EntityConnection::HealPart(EntityConnection* inputConnection) {
    // A part that cannot be healed also shields those behind it: the spread ends here.
    if (!Heal()) return;
    Propagate(inputConnection, [&](EntityConnection& next) { next.HealPart(this); });
}

void EntityConnection::RegenerateSkin(EntityConnection* inputConnection, bool heal) {
    // A second request during a run is dropped, not queued. An inactive part is refused before the
    // flag is set, because no sequence would run to clear it.
    if (isRegenerating || !gameObject().activeInHierarchy()) return;
    isRegenerating = true;
    StartSequence(Regeneration(inputConnection, heal));
}

// The origin is held as a Ref because it may be destroyed during the waits. Get() then gives null,
// which simply excludes no neighbour.
Sequence EntityConnection::Regeneration(Ref<EntityConnection> input, bool heal) {
    if (WoundBehaviour* wounds = Wounds()) {
        // Oldest first: the skin heals in the order it was hurt.
        std::vector<PixelPos> pixels = wounds->paintedPixels.pixels();
        SteadyTicks ticks;
        for (PixelPos p : pixels) {
            // The wait is per pixel, so the neighbours' turn depends on how much was painted: 200
            // pixels at 0.05 s hold the wave here for about 10 seconds.
            co_await ticks.Next(regenerationSpeed);
            wounds = Wounds();
            if (!wounds || !wounds->startTexture || !wounds->woundedTexture) break;
            // The original colour is read from startTexture at the same coordinates, so both
            // textures must share one layout.
            wounds->PaintPixel(p, wounds->startTexture->GetPixel(p.x, p.y).ToColor());
            wounds->woundedTexture->Apply();
        }
        if ((wounds = Wounds())) wounds->paintedPixels.Clear();
    }
    // The flag now carries Heal's result: if this part could not be healed, the neighbours still
    // regenerate their skin but are no longer healed.
    if (heal) heal = Heal();
    isRegenerating = false;
    EntityConnection* from = input.Get();
    Propagate(from, [&](EntityConnection& next) { next.RegenerateSkin(this, heal); });
}

// --- Electricity -------------------------------------------------------------------------------

void EntityConnection::ElectricShock(EntityConnection* inputConnection, int shockTimeArg,
                                     int damage) {
    if (HumanoidBehaviour* humanoid = Humanoid()) {
        // The humanoid is shared by its parts, so each of them gets here. The test keeps later
        // parts from restarting an animation the first one began.
        if (humanoid->currentAnimationID != humanoid->electrickShockAnimationID)
            humanoid->SetAnimation(humanoid->electrickShockAnimationID);
    }
    if (PhysicalBehaviour* physical = physicalBehaviour.Get())
        if (SpriteRenderer* renderer = physical->spriteRenderer.Get(); renderer && electricMaterial)
            renderer->SetSharedMaterial(electricMaterial);
    if (gameObject().activeInHierarchy()) {
        // Two separate times are at work: the material stays for the part's own shockTime, while
        // the knockout follows the caller's argument. The halving is in whole seconds, so an
        // argument of 5 waits 2 seconds and then knocks out for 5.
        StartSequence(ShockMaterialTimer(shockTime));
        StartSequence(ShockKnockoutTimer(shockTimeArg / 2, shockTimeArg));
    }
    // The damage is not shared out: every part reached takes the full amount.
    if (LivingBehaviour* living = Living())
        living->Damage(static_cast<float>(damage), false, false);
    Propagate(inputConnection,
              [&](EntityConnection& next) { next.ElectricShock(this, shockTimeArg, damage); });
}

Sequence EntityConnection::ShockMaterialTimer(float seconds) {
    co_await WaitSeconds{seconds};
    // Goes back to the material stored at Start, not to the one drawn when the shock began, so a
    // second shock during the first cannot leave the electric material in place for good.
    if (PhysicalBehaviour* physical = physicalBehaviour.Get())
        if (SpriteRenderer* renderer = physical->spriteRenderer.Get())
            renderer->SetSharedMaterial(startMaterial);
}

Sequence EntityConnection::ShockKnockoutTimer(int delaySeconds, int knockoutTime) {
    co_await WaitSeconds{static_cast<float>(delaySeconds)};
    // A negative ID means no animation is running. The animation is ended before the knockout
    // starts.
    if (HumanoidBehaviour* humanoid = Humanoid(); humanoid && humanoid->currentAnimationID >= 0)
        humanoid->StopAnimation();
    if (LivingPart* part = Part(); part && part->isActiveAndEnabled())
        StartSequence(part->Knockout(static_cast<float>(knockoutTime)));
}

// --- Acid --------------------------------------------------------------------------------------

void EntityConnection::CorrodeSkin(EntityConnection* inputConnection, Vec3 position) {
    // Also ends the spread at a part that is already corroding, so two acid waves that meet do not
    // restart each other.
    if (isCorroding || !gameObject().activeInHierarchy()) return;
    isCorroding = true;
    StartSequence(Corrosion(inputConnection, position));
}

Sequence EntityConnection::Corrosion(Ref<EntityConnection> input, Vec3 position) {
    SteadyTicks ticks;
    for (int i = 0; i < corrodeSteps; ++i) {
        co_await ticks.Next(corrodeTime);
        if (WoundBehaviour* wounds = Wounds()) {
            // Both wounds grow by one per step around the same point: sizes 6 and 2 at the first
            // step, 25 and 21 at the twentieth. The critical one is made second and stays 4
            // smaller, leaving a rim of the ordinary wound.
            float outer = static_cast<float>(i + 6), inner = static_cast<float>(i + 2);
            wounds->CreateWound(position.xy(), {outer, outer}, WoundType::Wound, false, nullptr,
                                0.2f, 0.55f);
            wounds->CreateWound(position.xy(), {inner, inner}, WoundType::Critical, false, nullptr,
                                0.2f, 0.55f);
        }
        // With 20 steps and a difference of 6 the neighbours start at i = 14, about 1.5 seconds
        // in, while this part still has five steps to go. The difference must lie between 1 and
        // corrodeSteps, since otherwise no step matches and the acid stays on this part.
        if (i == corrodeSteps - nextCorrodeDifference) {
            Propagate(input.Get(), [&](EntityConnection& next) {
                // The entry point belongs to the neighbour, not to this part. Without one, the
                // acid starts at the neighbour's own position.
                GameObject* entry = next.partConnection.Get();
                Vec2 at = (entry ? entry->transform() : next.transform()).position();
                next.CorrodeSkin(this, Vec3(at, 0));
            });
        }
    }
    isCorroding = false;
    // Damage equal to the remaining health is meant to kill, and a part that died during the steps
    // is not hit again.
    if (LivingBehaviour* living = Living(); living && !living->isDead)
        living->Damage(living->health, false, true);
    if (WoundBehaviour* wounds = Wounds()) wounds->isBoneOpened = true;
}

// --- Zombies -----------------------------------------------------------------------------------

void EntityConnection::InfectZombie(EntityConnection* inputConnection) {
    LivingBehaviour* living = Living();
    // isZombie doubles as the guard and is not reset here, so an infected part neither turns again
    // nor passes a new infection on.
    if (!living || living->isZombie || !gameObject().activeInHierarchy()) return;
    StartSequence(Infection(inputConnection));
}

Sequence EntityConnection::Infection(Ref<EntityConnection> input) {
    if (LivingBehaviour* living = Living()) {
        living->isZombie = true;
        living->health = kZombieHealth;
        living->HandleLivingState();
    }
    // Copied because the loop destroys the points' objects and waits between them, while the
    // member list could change.
    std::vector<Ref<WoundPoint>> points = woundPoints;
    SteadyTicks ticks;
    for (auto& entry : points) {
        // The wait comes before the check, so a point that is already gone still costs its 0.4
        // seconds.
        co_await ticks.Next(0.4f);
        if (WoundPoint* point = entry.Get()) {
            point->Activate();
            scene().Destroy(point->gameObject());
        }
    }
    Random& random = scene().random();
    for (int pass = 0; pass < kZombieTintPasses; ++pass) {
        co_await ticks.Next(0.1f);  // 0.1 s after the last bite, then 0.1 s apart
        WoundBehaviour* wounds = Wounds();
        // Skips the painting but not the remaining waits, so a part without a texture still gets
        // its hand and infects its neighbours on the same schedule.
        if (!wounds || !wounds->woundedTexture) continue;
        int width = wounds->woundedTexture->width(), height = wounds->woundedTexture->height();
        for (int i = 0; i < kZombieTintPixels; ++i) {
            PixelPos p{random.Range(0, width), random.Range(0, height)};
            Color now = wounds->GetPixel(p);
            // t is the share of the present colour that stays, so each hit shifts a pixel by only
            // 2 to 15 percent: from 0.8 towards 0.2 with t = 0.9 gives 0.74. Alpha is kept, so
            // transparent pixels stay transparent.
            float t = Clamp01(random.Range(0.85f, 0.98f));
            Color zombie = wounds->zombieColor;
            wounds->PaintPixel(p, {Lerp(zombie.r, now.r, t), Lerp(zombie.g, now.g, t),
                                   Lerp(zombie.b, now.b, t), now.a});
        }
        wounds->woundedTexture->Apply();
    }
    // Only parts given a grabbing collider become hands, and the collider stays as it was until
    // the tinting is over.
    if (BoxCollider* grab = zombieHandCollider.Get()) {
        auto& hand = gameObject().AddComponent<ZombieHand>();
        hand.handCollider = grab;
        grab->SetEnabled(true);
        if (HumanoidBehaviour* humanoid = Humanoid()) humanoid->DisableCollision(*grab, true);
        // Keeps the two grabbing colliders from hitting each other. Each arm sets this for the
        // pair when it turns, so it does not matter which one is infected first.
        if (EntityConnection* other = otherZombieHand.Get())
            if (BoxCollider* otherGrab = other->zombieHandCollider.Get())
                scene().System<PhysicsWorld>().IgnoreCollision(*grab, *otherGrab, true);
    }
    // Comes last, so every part delays the next by its whole run: two bite marks take 0.8 seconds
    // and the tint 1.5, about 2.3 seconds per hop.
    Propagate(input.Get(), [&](EntityConnection& next) { next.InfectZombie(this); });
}

}  // namespace qb
