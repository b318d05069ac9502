/*
 * Keeps the health, breath and charring of one body part and turns hits into wounds, decals and
 * damage. A collision goes through OnCollisionEnter to HandleContact and on to Damage, which, like
 * Heal, ends in HandleLivingState; there health is clamped, isDead changes, the events fire and
 * death is passed down to childParts. Running out of oxygen also ends in Damage. Breath and
 * charring run as timed sequences whose ids are kept in members, so that a new start can stop the
 * old one and OnDisable can stop them all. Awake must run first, as it finds the neighbouring
 * components and links children to their parent.
 */
#include "creatures/living_behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/statistics_manager.h"
#include "creatures/destruction_behaviour.h"
#include "creatures/fire_damage.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
// --- The few places this component reaches into its neighbours ---------------------------------
// The humanoid's main part when the object is one of its body parts, else nullptr.
LivingBehaviour* HumanoidMainPart(GameObject& part) {
    HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(part);
    return humanoid ? humanoid->mainLivingBehaviour.Get() : nullptr;
}
void StopEmote(HumanoidEmoteController& emote) {
    emote.StopCurrentEmote();
}
void StopFireOn(GameObject& object) {
    if (auto* fire = object.GetComponent<FireDamage>()) fire->StopBurning();
}
void DamageDestruction(PhysicalBehaviour& physical, float damage) {
    if (DestructionBehaviour* destruction = physical.destruction.Get())
        destruction->Damage(damage, true);
}
}  // namespace

LivingBehaviour::LivingBehaviour() {
    // The charring sequence knows its ending method only by name, so CallMethod needs this entry
    // to find it.
    RegisterMethod("StopBurning", &LivingBehaviour::StopBurning);
}

LivingBehaviour* LivingBehaviour::MainPart() {
    LivingBehaviour* main = HumanoidMainPart(gameObject());
    // A part outside a humanoid is its own main part, so its death is counted like that of a whole
    // creature.
    return main ? main : this;
}

void LivingBehaviour::Awake() {
    ActionManager::AddLiving(gameObject());
    woundBehaviour = gameObject().GetComponent<WoundBehaviour>();
    physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    // Whichever of the two wakes last links them; the world's creation hook does the same.
    if (PhysicalBehaviour* physical = physicalBehaviour.Get()) physical->living = this;
    // Only childParts is filled in beforehand; the link back to the parent is made here.
    for (auto& child : childParts)
        if (LivingBehaviour* part = child.Get()) part->parentPart = this;
    // The health the part wakes with becomes its ceiling, so it has to be set before this point.
    maxHealth = health;
}

void LivingBehaviour::OnDisable() {
    // The timed sequences end with the part (a deactivated object loses them anyway).
    for (RunningSequence* id :
         {&stagePaintingCoroutine, &oxygenWastingCoroutine, &oxygenRecoveringCoroutine}) {
        // The id is zeroed after the stop, so a later start does not try to stop a sequence that
        // has already ended.
        if (*id) StopSequence(*id);
        *id = 0;
    }
}

// --- Health ----------------------------------------------------------------------------------

void LivingBehaviour::Damage(float damage, bool useMultiplier, bool useDivider) {
    if (isImmortal) return;
    float multiplier = 1, divider = 1;
    // Zombies take the plain damage. With a multiplier of 1.5 and a divider of 2, both in use, a
    // hit of 10 costs others 7.5 and a zombie 10.
    if (!isZombie) {
        if (useMultiplier) multiplier = damageMultiplier;
        if (useDivider) divider = damageDivider;
    }
    float amount = multiplier * damage / divider;
    // A NaN would slip past every comparison below and leave the part neither alive nor dead.
    if (!std::isfinite(amount)) amount = std::isnan(amount) ? 0.0f : amount;
    // An infinite amount is let through: health drops below any number and HandleLivingState
    // brings it back to 0, so the part dies.
    health -= amount;
    // The full amount is passed on, even what exceeds the health left: a hit of 30 on a part with
    // 10 health passes 30.
    if (!liquidSource.IsNull()) removeBloodUnits(liquidSource, amount);
    HandleLivingState();
}

void LivingBehaviour::Heal(float heal) {
    // Healing can revive: a dead part lifted above 0 is marked alive again and fires onAlive. Its
    // child parts, which died with it, are not healed along.
    health += heal;
    HandleLivingState();
}

void LivingBehaviour::HandleLivingState() {
    if (health > 0) {
        if (isDead) {
            isDead = false;
            onAlive.Invoke();
        }
    } else {
        // Only the main part counts, so a creature adds one to the statistics however many parts
        // it has. The test must come before isDead is set, or no death would be counted.
        if (!isDead && MainPart() == this) {
            if (StatisticsManager::Instance) StatisticsManager::Instance->AddValue(statisticID, 1);
            if (HumanoidEmoteController* emote = emoteController.Get()) StopEmote(*emote);
        }
        // Set before the listeners and children run, so that a call coming back to this part finds
        // it dead and does not count it again.
        isDead = true;
        health = 0;
        // Fires on each pass with no health left, so also when a dead part is hit again; listeners
        // must cope with repeated calls.
        onDie.Invoke();
        // Copy: a listener or a child's death may change the list.
        std::vector<Ref<LivingBehaviour>> children = childParts;
        for (auto& child : children) {
            LivingBehaviour* part = child.Get();
            // Damage equal to the child's own health, with both factors off, brings it to exactly
            // 0, and its own children follow the same way. An immortal child survives. Skipping
            // this part and dead ones keeps parts that list each other from recursing forever.
            if (part && part != this && !part->isDead) part->Damage(part->health, false, false);
        }
    }
    if (health < 0) health = 0;
    // Healing 50 at 80 of 100 ends at 100.
    if (health > maxHealth) health = maxHealth;
}

// --- Collisions ------------------------------------------------------------------------------

void LivingBehaviour::TakeImpact(float impulse) {
    if (isImmortal) return;
    // Rows add up: with strengths 5 and 10, an impulse of 12 applies the damage of both. Wounds
    // and decals are left to HandleContact.
    for (const PhysicalDamage& row : physicalDamage)
        if (impulse >= row.strength) Damage(row.damage, false, true);
}

void LivingBehaviour::OnCollisionEnter(const Collision& collision) {
    // The first contact is read below, which needs at least one.
    if (collision.contacts.empty()) return;
    float impulse = Utility::Impulse(collision);
    Vec2 point = collision.contacts.front().point;
    // The evaluation runs once per contact point, each time with the same impulse and point:
    // a wide, hard contact hurts more than a glancing one.
    for (size_t i = 0; i < collision.contacts.size(); ++i)
        if (!HandleContact(collision, impulse, point)) return;
}

// Returns false to end the whole collision, which happens once an immortal part meets a threshold
// it would have reacted to. A weaker contact returns true and changes nothing.
bool LivingBehaviour::HandleContact(const Collision& collision, float impulse, Vec2 point) {
    Random& random = scene().random();
    WoundBehaviour* wounds = woundBehaviour.Get();
    if (impulse >= static_cast<float>(bruiseThreshold)) {
        if (isImmortal) return false;
        // Both wounds use the same roll: with rx 1 and ry 2 the bruise is 3 by 4 and the critical
        // wound inside it 1 by 2.
        int rx = random.Range(1, 3), ry = random.Range(1, 3);
        if (wounds) {
            wounds->CreateWound(point, {static_cast<float>(rx + 2), static_cast<float>(ry + 2)},
                                WoundType::Wound, true, nullptr, 0.4f, 0.55f);
        }
        // Nested in the bruise test, so a critical wound comes on top of a bruise and never alone.
        if (impulse >= static_cast<float>(criticalBruiseThreshold)) {
            float alphaLost = random.Range(criticalBruiseAlphaLost[0], criticalBruiseAlphaLost[1]);
            if (wounds)
                wounds->CreateWound(point, {static_cast<float>(rx), static_cast<float>(ry)},
                                    WoundType::Critical, true, nullptr, 0.2f, alphaLost);
        }
    }
    for (const PhysicalDamage& row : physicalDamage) {
        // A row that is too strong is skipped without ending the loop, so the rows need no
        // particular order.
        if (impulse < row.strength) continue;
        if (isImmortal) return false;
        Damage(row.damage, false, true);
        // Read again because Damage can fire onDie, and a listener may have removed the wounds.
        wounds = woundBehaviour.Get();
        if (wounds && wounds->isGoreEnabled && row.spawnDecal) {
            // The decal marks the object that was hit, while the clothes below are this part's
            // own.
            GameObject* other = collision.gameObject.Get();
            if (other && !decal.empty()) {
                if (auto* mask = other->GetComponentInChildren<SpriteMask>(true))
                    Utility::SetDecal(decal, mask, point, 0, changedParticleColor,
                                      isChangeParticleColor);
            }
            if (PhysicalBehaviour* physical = physicalBehaviour.Get())
                Utility::SetDecalOnClothes(*physical, point);
        }
        // Stands outside the gore test, so the object takes destruction damage with gore switched
        // off too.
        if (row.destructionDamage > 0) {
            if (PhysicalBehaviour* physical = physicalBehaviour.Get())
                DamageDestruction(*physical, row.destructionDamage);
        }
    }
    return true;
}

void LivingBehaviour::SpawnHitParticle(Vec2 pos, float rotation) {
    const PhysicalBehaviour* physical = physicalBehaviour.Get();
    bool submerged = physical && physical->isSumberged;
    // Without an underwater effect the ordinary one is used under water as well.
    const std::string& name =
        submerged && !underwaterHitParticle.empty() ? underwaterHitParticle : hitParticle;
    // An empty name means the part has no hit effect.
    if (name.empty()) return;
    GameObject* effect = scene().Instantiate(name, pos, rotation);
    if (!effect || !isChangeParticleColor) return;
    auto* emitter = effect->GetComponentInChildren<ParticleSystem>(true);
    if (!emitter) return;
    ParticleStartColor& start = emitter->main.startColor;
    if (start.mode == ParticleColorMode::RandomBetweenTwo) {
        // The second colour is the first at 70% brightness, so a red of 0.5 pairs with 0.35, and
        // it keeps the alpha the effect already had there.
        Color dark{changedParticleColor.r * 0.7f, changedParticleColor.g * 0.7f,
                   changedParticleColor.b * 0.7f, start.colorB.a};
        start = ParticleStartColor::Between(changedParticleColor, dark);
    } else {
        start = ParticleStartColor::Single(changedParticleColor);
    }
}

// --- Breath ----------------------------------------------------------------------------------

void LivingBehaviour::WasteOxygen(bool value) {
    if (isDead || isImmortal || isUnderwaterBreathing) return;
    // A second start replaces the first: an orphaned sequence could never be stopped and would
    // keep choking the creature after it left the water.
    if (oxygenWastingCoroutine) StopSequence(oxygenWastingCoroutine);
    // The id also tells whether a sequence is running: 0 means none.
    oxygenWastingCoroutine = value ? StartSequence(WastingOxygen()) : 0;
}

void LivingBehaviour::RecoverOxygen(bool value) {
    if (isDead) return;
    // As with wasting, the old sequence is stopped first so that two never refill at once.
    if (oxygenRecoveringCoroutine) StopSequence(oxygenRecoveringCoroutine);
    oxygenRecoveringCoroutine = value ? StartSequence(RecoveringOxygen()) : 0;
}

Sequence LivingBehaviour::WastingOxygen() {
    SteadyTicks ticks;
    for (;;) {
        // Waiting comes first, so a dip shorter than a second costs nothing. From 100, losing 5 a
        // second, the creature lasts 20 seconds.
        co_await ticks.Next(1.0f);
        oxygen -= 5;
        if (oxygen <= 0) {
            oxygen = 0;
            // Cleared before Damage because the death it causes can reach OnDisable, which would
            // then try to stop the sequence that is still running.
            oxygenWastingCoroutine = 0;
            // Takes exactly the health left, with no factors, so the part ends at 0.
            Damage(health, false, false);
            co_return;
        }
    }
}

Sequence LivingBehaviour::RecoveringOxygen() {
    SteadyTicks ticks;
    for (;;) {
        co_await ticks.Next(0.5f);
        // Refills twice as fast as wasting drains: 5 every half second, so from 0 to 100 in 10
        // seconds.
        oxygen = std::min(oxygen + 5, 100.0f);
        if (oxygen >= 100 && !isDead) {
            oxygenRecoveringCoroutine = 0;
            co_return;
        }
    }
}

// --- Charring --------------------------------------------------------------------------------

void LivingBehaviour::StartBurning() {
    WoundBehaviour* wounds = woundBehaviour.Get();
    // Charring is painted into the wound textures, so it needs the wound component and gore
    // switched on.
    if (!wounds || !wounds->isGoreEnabled) return;
    StagePainting(burnColor, boneBurnColor, 1.0f, "StopBurning", burningTime, pixelsPerBurn, 0.5f,
                  0.0063f);
}

void LivingBehaviour::StagePainting(Color color, Color boneColor, float coroutineTime,
                                    const std::string& endingMethod, int paintingTime,
                                    int pixelsPerPaint, float bonePaintTransparency,
                                    float minBlackValue) {
    if (!gameObject().activeInHierarchy()) return;
    // Guards the division below against zero and keeps the number of cycles from going negative.
    if (coroutineTime <= 0) coroutineTime = 1.0f;
    // The fraction is cut off: 5 seconds in steps of 2 give 2 cycles, so painting ends after 4
    // seconds.
    int cycles = static_cast<int>(static_cast<float>(paintingTime) / coroutineTime);
    // A part that catches fire again starts its charring over instead of running two, whose
    // older one would end the new fire early.
    if (stagePaintingCoroutine) StopSequence(stagePaintingCoroutine);
    stagePaintingCoroutine =
        StartSequence(StagePaintingSequence(color, boneColor, coroutineTime, endingMethod, cycles,
                                            pixelsPerPaint, bonePaintTransparency, minBlackValue));
}

// The name is taken by value because the sequence outlives the call that starts it; a reference
// could dangle by the time it is used.
Sequence LivingBehaviour::StagePaintingSequence(Color color, Color boneColor, float coroutineTime,
                                                std::string endingMethod, int cycles,
                                                int pixelsPerPaint, float bonePaintTransparency,
                                                float minBlackValue) {
    Color c = color;  // the running colour, shared by every step
    // Only the alpha of the bone colour matters here: 0 switches bone painting off, and its red,
    // green and blue are not used.
    bool paintBone = boneColor.a != 0;
    SteadyTicks ticks;
    for (int step = 0; step < cycles; ++step) {
        co_await ticks.Next(coroutineTime);
        PaintStep(c, paintBone, pixelsPerPaint, bonePaintTransparency, minBlackValue);
    }
    // Cleared before the ending method runs, so that method can start a new painting without
    // stopping this sequence or having its new id overwritten.
    stagePaintingCoroutine = 0;
    CallMethod(endingMethod);
}

void LivingBehaviour::PaintStep(Color& c, bool paintBone, int pixelsPerPaint,
                                float bonePaintTransparency, float minBlackValue) {
    WoundBehaviour* wounds = woundBehaviour.Get();
    // Without its textures a step paints nothing, but it still counts, so the ending method is
    // called on time.
    if (!wounds || !wounds->woundedTexture || !wounds->startTexture) return;
    Random& random = scene().random();
    int width = wounds->startTexture->width(), height = wounds->startTexture->height();
    float t = Clamp01(bonePaintTransparency);
    bool boneChanged = false;
    for (int i = 0; i < pixelsPerPaint; ++i) {
        // Pixels are drawn at random and may repeat; one that is hit again gets darker still.
        PixelPos p{random.Range(0, width), random.Range(0, height)};
        Color pixel = wounds->GetPixel(p);
        // With a running red of 0.5 and a pixel of 0.8 the product is 0.4, and moving 80% of the
        // way back to the pixel below gives 0.72. The result carries over to the next pixel.
        c = {c.r * pixel.r, c.g * pixel.g, c.b * pixel.b, pixel.a};
        // A transparent pixel is not painted, though the running colour has already been
        // multiplied by it.
        if (pixel.a == 0) continue;
        c.r += (pixel.r - c.r) * 0.8f;
        c.g += (pixel.g - c.g) * 0.8f;
        c.b += (pixel.b - c.b) * 0.8f;
        // Blue alone decides when a pixel is burnt through, and a minBlackValue of 0 turns this
        // off.
        if (c.b < minBlackValue && c.a != 0 && minBlackValue != 0) {
            c.a = 0;  // burnt through
            if (paintBone) {
                Color bonePixel = wounds->GetBonePixel(p);
                if (bonePixel.a > 0) {
                    // At t = 0.5 the bone takes the midpoint of the charred and bone colours,
                    // darkened by the old pixel: 0.1 and 0.9 meet at 0.5, and a pixel of 0.1 makes
                    // it 0.05.
                    wounds->PaintBonePixel(p, {pixel.r * Lerp(c.r, bonePixel.r, t),
                                               pixel.g * Lerp(c.g, bonePixel.g, t),
                                               pixel.b * Lerp(c.b, bonePixel.b, t), bonePixel.a});
                    boneChanged = true;
                }
            }
        }
        // A burnt-through pixel is written with alpha 0, which opens a hole in the skin.
        wounds->PaintPixel(p, c);
        wounds->paintedPixels.Append(p);
    }
    // Applied once per step instead of once per pixel; the flag tells whether any bone pixel
    // changed.
    wounds->ApplyTextures(boneChanged);
}

void LivingBehaviour::StopBurning() {
    StopFireOn(gameObject());
}

}  // namespace qb
