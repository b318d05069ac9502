// The flashbang; see flashbang_grenade_behaviour.h.
#include "weapons/flashbang_grenade_behaviour.h"

#include "common/audio_manager.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "weapons/blast_reach.h"
#include "weapons/bomb_behaviour.h"
#include "world/physical_behaviour.h"

namespace qb {

void FlashbangGrenadeBehaviour::Interact() {
    if (isEnabled) return;
    isEnabled = true;
    fuse = StartSequence(Fuse());
}

Sequence FlashbangGrenadeBehaviour::Fuse() {
    co_await WaitSeconds{timeToExplosion};
    Explosion();
}

namespace {

// Knocks the whole creature out through its main part, unless the struck part already lies
// knocked out.
void KnockOutCreature(PhysicalBehaviour& body, int seconds) {
    auto* living = body.gameObject().GetComponent<LivingBehaviour>();
    if (!living) return;
    LivingPart* part = living->livingPart.Get();
    // Only the struck part's own state is tested here, not the main part's.
    if (!part || part->isKnockout) return;
    HumanoidBehaviour* human = part->humanBeh.Get();
    // A humanoid's struck limb leads to its main living part; a creature without a
    // HumanoidBehaviour is knocked out through the part that was struck.
    LivingBehaviour* mainLiving = human ? human->mainLivingBehaviour.Get() : living;
    LivingPart* mainPart = mainLiving ? mainLiving->livingPart.Get() : nullptr;
    if (!mainPart) return;
    // The sequence is started on the creature's part, not on the grenade, which is destroyed at
    // the end of Explosion().
    mainPart->StartSequence(mainPart->Knockout(static_cast<float>(seconds)));
}

}  // namespace

void FlashbangGrenadeBehaviour::Explosion() {
    const Vec2 center = transform().position();
    AudioManager::SpawnSource({center.x, center.y, 0}, explosionSound);
    // Must come before the queries below: the rays start at the grenade's own centre, and its
    // colliders could otherwise be found as targets or block the line to others.
    for (auto& own : colliders)
        if (Collider* c = own.Get()) c->SetEnabled(false);
    InstantiateAsBuilt(scene(), particle, center);
    ScorchAround(scene(), decal, center, decalRadius);

    PhysicsWorld& physics = scene().System<PhysicsWorld>();
    for (Collider* collider : physics.OverlapCircleAll(center, radius)) {
        auto* body = collider->gameObject().GetComponent<PhysicalBehaviour>();
        if (!body) continue;
        const Vec2 direction = body->transform().position() - center;
        const float distance = direction.Length();
        // The ray runs 2 units past the body's position, so a body 3 units away is tested with a
        // ray of length 5.
        auto hit = physics.Raycast(center, direction, distance + 2);
        // The first thing hit has to be this very body; any other transform means something stands
        // in between.
        if (!hit || hit->transform() != &body->transform()) continue;
        const float factor = NearExplosiveFactor(*body, distance, criticalDistance);
        // With {3, 6} the knockout lasts 3, 4 or 5 seconds, drawn afresh for each collider that
        // gets this far.
        KnockOutCreature(*body, scene().random().Range(knockoutTime[0], knockoutTime[1]));
        BombBehaviour::PushBody(*body, direction, hit->point, factor * throwForce);
    }
    scene().Destroy(gameObject());
}

}  // namespace qb
