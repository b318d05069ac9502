// The blast of every bomb; see bomb_behaviour.h.
#include "weapons/bomb_behaviour.h"

#include <algorithm>
#include <cstdio>

#include "common/audio_manager.h"
#include "creatures/destruction_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/text_renderer.h"
#include "tools/shake_manager.h"
#include "world/lumbagable_object.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {

constexpr float kWoundMultiRadius = 0.2f;
constexpr float kWoundAlphaLost = 0.55f;

PhysicalBehaviour* BodyOf(Transform* transform) {
    return transform ? transform->gameObject().GetComponent<PhysicalBehaviour>() : nullptr;
}

// The reference stored on the body wins over a component found on the object. An object without a
// PhysicalBehaviour is never pierceable, even if it carries a LumbagableObject.
LumbagableObject* PierceableOf(GameObject& object) {
    auto* pb = object.GetComponent<PhysicalBehaviour>();
    if (!pb) return nullptr;
    if (LumbagableObject* marked = pb->lumbagableBehaviour.Get()) return marked;
    return object.GetComponent<LumbagableObject>();
}

}  // namespace

// --- Activation ------------------------------------------------------------------------------

void BombBehaviour::Awake() {
    // Cached first because Explosive, which may run two lines below, reads it for the underwater
    // check and StrikeBodies uses it to leave out the bomb's own body.
    physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    if (isTimer) UpdateTimerValue();
    // An instant blast runs before GetCollider below; Explosive therefore does its own lookup when
    // the collider is still missing.
    if (instantExplosion) Explosive();
    GetCollider();
}

void BombBehaviour::Interact() {
    if (isInteracted) return;
    isInteracted = true;
    StartSequence(isTimer ? Countdown() : Fuse());
}

Sequence BombBehaviour::Fuse() {
    co_await WaitSeconds{explosionTime};
    Explosive();
}

Sequence BombBehaviour::Countdown() {
    // Steady ticks, so that late wake-ups do not add up: 75 goes off 75 s after activation.
    SteadyTicks ticks;
    // A timerValue of 2 shows 1, then 0, and then explodes. A value of 0 or less skips the loop
    // and explodes without waiting for a tick.
    while (timerValue > 0) {
        co_await ticks.Next(1);
        --timerValue;
        UpdateTimerDisplay();
    }
    Explosive();
}

void BombBehaviour::OnCollisionEnter(const Collision& collision) {
    if (detonateByCollision && Utility::Impulse(collision) > collisionDetonateThreshold)
        Explosive();
}

void BombBehaviour::GetCollider() {
    if (hasCollider && !thisCollider.Get()) thisCollider = gameObject().GetComponent<Collider>();
}

// --- Countdown display -----------------------------------------------------------------------

void BombBehaviour::UpdateTimerValue() {
    // Rounding goes to the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14. Without a
    // parameter or an installed reader, only the display is refreshed.
    if (const Component* parameter = parameterBehaviour.Get();
        parameter && readTimerParameter.IsInstalled())
        timerValue = static_cast<int>(RoundHalfEven(readTimerParameter(*parameter)));
    UpdateTimerDisplay();
}

void BombBehaviour::UpdateTimerDisplay() {
    if (TextRenderer* display = timerText.Get()) display->text = FormatTimer(timerValue);
}

std::string BombBehaviour::FormatTimer(int seconds) {
    // Clamped before the division so that neither part can be negative: 125 gives 2:05 and -3
    // gives 0:00.
    seconds = std::max(seconds, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// --- The blast -------------------------------------------------------------------------------

void BombBehaviour::Explosive() {
    // The flag is set before any effect runs, so a second trigger, such as a fuse that ends after
    // a hard contact, returns at once.
    if (exploded_) return;
    exploded_ = true;
    Scene& world = scene();
    const Vec2 center = tr().position();

    if (ShakeManager* shake = ShakeManager::Instance)
        shake->Shake(shakeIntensity, shakeDuration, true, center);
    const PhysicalBehaviour* own = physicalBehaviour.Get();
    const bool underWater = own && own->isSumberged;
    if (hasCollider && !thisCollider.Get()) GetCollider();

    if (!decal.empty()) {
        PhysicsWorld& physics = world.System<PhysicsWorld>();
        // Collected as handles before any decal is made; a mask that is gone by its turn resolves
        // to null.
        std::vector<Ref<SpriteMask>> masks;
        for (Collider* collider : physics.OverlapCircleAll(center, decalRadius))
            if (auto* mask = collider->gameObject().GetComponent<SpriteMask>())
                masks.emplace_back(mask);
        for (const Ref<SpriteMask>& mask : masks)
            if (SpriteMask* live = mask.Get())
                Utility::SetDecal(decal, live, center, 0, Color{}, false);
    }
    AudioManager::SpawnSource(Vec3(center), explosionSound);

    if (Collider* drag = dragTrigger.Get()) drag->SetEnabled(false);
    // Off before StrikeBodies, because the blast rays start at the bomb's centre and could meet
    // its own collider first. Neither this one nor the drag trigger goes on disabledTriggers, so
    // the loop below does not switch them back on.
    if (Collider* self = thisCollider.Get()) self->SetEnabled(false);

    if (!particle.empty()) {
        const std::string& effect =
            underWater && !underwaterParticle.empty() ? underwaterParticle : particle;
        if (GameObject* shown = world.Instantiate(effect, center))
            if (!shown->activeSelf()) shown->SetActive(true);
    }

    StrikeBodies(center);

    // Restored only after the last body, so a trigger switched off for one ray stays out of the
    // way of the later ones.
    for (const Ref<Collider>& trigger : disabledTriggers)
        if (Collider* collider = trigger.Get()) collider->SetEnabled(true);
    disabledTriggers.clear();
    onExplode.Invoke();
    world.Destroy(gameObject());
}

void BombBehaviour::StrikeBodies(Vec2 center) {
    // Held as handles: a struck bomb or a broken crate may go while the blast runs on.
    std::vector<Ref<Collider>> blast;
    for (Collider* collider :
         scene().System<PhysicsWorld>().OverlapCircleAll(center, explosionRadius))
        blast.emplace_back(collider);
    for (const Ref<Collider>& reached : blast) {
        Collider* collider = reached.Get();
        if (!collider) continue;
        auto* body = collider->gameObject().GetComponent<PhysicalBehaviour>();
        // An object without a PhysicalBehaviour gets no ray of its own, though it can still be
        // what another body's ray meets.
        if (!body || body == physicalBehaviour.Get()) continue;
        const Vec2 direction = body->transform().position() - center;
        const float distance = direction.Length();
        // The ray is aimed at this body but may meet something in front of it; HandleHit compares
        // the two transforms to tell. A body 3 units away gets a ray 5 long.
        std::optional<RaycastHit> hit = RayHit(center, direction, distance);
        HandleHit(hit, hit ? hit->transform() : nullptr, *body, direction, distance);
    }
}

std::optional<RaycastHit> BombBehaviour::RayHit(Vec2 origin, Vec2 direction, float distance) {
    return scene().System<PhysicsWorld>().Raycast(origin, direction, distance + kRayExtraLength);
}

// The hit must not be empty, since it is dereferenced unchecked. Both references are overwritten
// after a new cast, so the caller has to test them again: the second ray may meet nothing.
void BombBehaviour::CheckHitTriggers(std::optional<RaycastHit>& hit, Transform*& hitTransform,
                                     Vec2 direction, float distance) {
    Collider* collider = hit->collider.Get();
    if (!collider) return;
    if (!collider->isTrigger() && collider->gameObject().layer != kSkippedRayLayer &&
        hitTransform->gameObject().layer != kSkippedRayLayer)
        return;
    // Must be off before the new cast, or the same ray would meet it again.
    collider->SetEnabled(false);
    disabledTriggers.emplace_back(collider);
    hit = RayHit(tr().position(), direction, distance);
    hitTransform = hit ? hit->transform() : nullptr;
}

void BombBehaviour::PushBody(PhysicalBehaviour& body, Vec2 direction, Vec2 position, float force) {
    Rigidbody* rb = body.rb.Get();
    if (!rb) return;
    const float length = direction.Length();
    const Vec2 unit = length > 1e-5f ? direction / length : Vec2{};
    const float divide = body.pushDivide > 0 ? static_cast<float>(body.pushDivide) : 1.0f;
    // Multiplying by mass makes the linear acceleration independent of weight: force 100 with
    // pushDivide 4 gives 25 for light and heavy bodies alike. A pushDivide of 0 or less counts as
    // 1.
    rb->AddForceAtPosition(unit * (force / divide) * rb->mass(), position);
}

float BombBehaviour::ScaleDamage(float base, float distance) {
    // A base of 30 stays 30 at distance 3, becomes 15 at 6 and 90 at 1; at distance 0 the clamp
    // gives 900.
    return base / (std::max(distance, kMinDamageDistance) / kDamageDistanceUnit);
}

// Works in two stages. When the ray met the body it was aimed at, the push, damage and other
// effects land on it; then, whichever object was met, penetration is tried on that object. A body
// hidden behind something else is reached from this ray only if the object in front is pierced.
void BombBehaviour::HandleHit(const std::optional<RaycastHit>& firstHit, Transform* hitTransform,
                              PhysicalBehaviour& body, Vec2 direction, float distance) {
    if (!firstHit || !hitTransform) return;
    std::optional<RaycastHit> hit = firstHit;
    Random& random = scene().random();

    if (hitTransform == &body.transform()) {
        CheckHitTriggers(hit, hitTransform, direction, distance);
        if (!hit || !hitTransform) return;
        const int m = body.nearExplosiveMultiplier;
        const float factor = m > 1 && distance <= criticalDistance ? static_cast<float>(m) : 1;
        PushBody(body, direction, hit->point, factor * explosionForce);
        // The integer draw excludes its upper bound, hence the + 1: {10, 20} rolls 10 to 20. The
        // one scaled result serves both breakables and living bodies.
        const float dmg =
            ScaleDamage(static_cast<float>(random.Range(damage[0], damage[1] + 1)), distance);

        if (DestructionBehaviour* breakable = body.destruction.Get())
            breakable->DamageByTimer(dmg * breakable->explosionDamageMultiplier,
                                     kBreakableDamageDelay);

        if (LivingBehaviour* living = body.living.Get()) {
            WoundBehaviour* wounds = living->woundBehaviour.Get();
            const int w = random.Range(0, static_cast<int>(woundRadius.size()));
            if (wounds && !woundRadius.empty())
                wounds->CreateWound(hit->point, woundRadius[static_cast<size_t>(w)],
                                    WoundType::Wound, true, nullptr, kWoundMultiRadius,
                                    kWoundAlphaLost);
            // Draws -1, 0 or 1, which puts the clothes decal one unit along the normal to either
            // side of the hit point, or exactly on it.
            const int s = random.Range(-1, 2);
            Utility::SetDecalOnClothes(body, hit->point + hit->normal * static_cast<float>(s));
            living->Damage(dmg, true, true);
            if (criticalChance.size() >= 2) {
                const int roll = random.ChanceRoll();
                const int threshold = random.Range(criticalChance[0], criticalChance[1] + 1);
                // The drawn threshold must reach the roll: a threshold of 30 accepts rolls up to
                // 30, so higher criticalChance values make a critical wound likelier.
                if (threshold >= roll && wounds && !criticalWoundRadius.empty()) {
                    const int k = random.Range(0, static_cast<int>(criticalWoundRadius.size()));
                    wounds->CreateWound(hit->point, criticalWoundRadius[static_cast<size_t>(k)],
                                        WoundType::Critical, true, nullptr, kWoundMultiRadius,
                                        random.Range(criticalAlphaLost[0], criticalAlphaLost[1]));
                }
            }
        }

        if (auto* other = body.gameObject().GetComponent<BombBehaviour>();
            other && other != this && other->chainReaction) {
            // The fuse time and mode have to be set before Interact, which chooses between Fuse
            // and Countdown by isTimer. A bomb that is already activated ignores the call.
            other->explosionTime = kChainFuseSeconds;
            other->isTimer = false;
            other->Interact();
        }

        // The limb is not detached here: a break force of 0 leaves it to the physics to break the
        // joint.
        if (chanceToTearPart > 0 && random.ChanceRoll() <= chanceToTearPart)
            if (auto* part = body.gameObject().GetComponent<LivingPart>();
                part && !part->IsImmortal())
                if (HingeJoint* joint = part->connectedJoint.Get()) joint->SetBreakForce(0);
    }

    // Penetration: one budget for the whole blast, spent in the order bodies are handled.
    if (lumbagoChance <= 0 || random.ChanceRoll() > lumbagoChance) return;
    LumbagableObject* pierceable = PierceableOf(hitTransform->gameObject());
    // The distance is the one to the body the ray was first aimed at. Nested calls pass it on
    // unchanged, so it is not measured to the pierced object.
    if (!pierceable || distance > static_cast<float>(lumbagoDistance) ||
        !(lumbagoPower >= pierceable->strength))
        return;
    // With a power of 10, strengths 4 and 5 leave 6 and then 1, and a further object of strength 4
    // stops the ray.
    lumbagoPower -= pierceable->strength;
    Collider* wall = pierceable->GetCollider();
    if (!wall) wall = hit->collider.Get();
    Ref<Collider> wallRef(wall);
    // Stays off during the nested HandleHit as well, because CheckHitTriggers may cast again from
    // the bomb's centre and would otherwise meet this wall. The handle covers a wall destroyed in
    // the meantime.
    if (wall) wall->SetEnabled(false);
    // Starts at the pierced object's position, not at the hit point, and keeps the original
    // direction.
    const std::optional<RaycastHit> behind =
        RayHit(hitTransform->position(), direction, kPenetrationRayLength);
    // The next body is looked up on the very object that was struck, so the nested call takes the
    // direct-hit branch. It also makes its own penetration roll, which lets one ray pass through
    // several objects in a row.
    if (behind)
        if (Transform* nextTransform = behind->transform())
            if (PhysicalBehaviour* next = BodyOf(nextTransform);
                next && nextTransform != hitTransform)
                HandleHit(behind, nextTransform, *next, direction, distance);
    if (Collider* restored = wallRef.Get()) restored->SetEnabled(true);
}

}  // namespace qb
