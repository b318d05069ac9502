/*
 * Drives a creature as a pacing zombie through one endless sequence started on enabling. The
 * sequence waits, stores the creature in currentHumanBehaviour, starts the walk and then calls
 * FindTarget at intervals. FindTarget depends on that stored reference and does no more than
 * choose the facing; the walk animation runs on between looks.
 */
#include "creatures/patrol_zombie.h"

#include <limits>

#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animator.h"

namespace qb {

SyringeEffect& PatrolZombie::InjectInto(GameObject& part) const {
    return AddInjected<PatrolZombie>(part, [&](PatrolZombie& copy) {
        copy.renewTargetTime = renewTargetTime;
        copy.targetFindRadius = targetFindRadius;
    });
}

void PatrolZombie::OnEnable() {
    if (Part()) StartSequence(Patrol());
}

Sequence PatrolZombie::Patrol() {
    co_await WaitSeconds{kWakeSeconds};
    HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(gameObject());
    if (!humanoid) co_return;
    currentHumanBehaviour = humanoid;
    if (Animator* animator = humanoid->animator.Get()) animator->speed = kAnimationSpeed;
    FindTarget();
    humanoid->SetAnimation(humanoid->zombieWalkAnimationID);
    for (;;) {
        co_await WaitSeconds{renewTargetTime};
        FindTarget();
    }
}

bool PatrolZombie::FindTarget() {
    // Resolved afresh on each look, since the creature may have gone during the wait; before
    // Patrol has stored it, the look also ends here.
    HumanoidBehaviour* humanoid = currentHumanBehaviour.Get();
    if (!humanoid) return false;
    if (HumanoidController* controller = HumanoidController::Instance)
        if (controller->humanBehaviour.Get() == humanoid) return false;
    Vec2 here = transform().position();
    const LivingPart* nearest = nullptr;
    // Starting at infinity lets the first valid part win at any distance; on a tie the part found
    // earlier stays.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Collider* collider :
         scene().System<PhysicsWorld>().OverlapCircleAll(here, targetFindRadius)) {
        const LivingPart* part = collider->gameObject().GetComponent<LivingPart>();
        if (!part || HumanoidBehaviour::Of(part->gameObject()) == humanoid) continue;
        const LivingBehaviour* living = part->living();
        if (!living || living->isDead || living->isZombie) continue;
        float distance = (part->transform().position() - here).Length();
        if (distance < nearestDistance) {
            nearest = part;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    float side = nearest->transform().position().x - here.x;
    // With here.x 5, a target at x 3 and facing() 1, the product is -2 and the creature turns. A
    // target straight above or below gives 0 and leaves it as it is.
    if (side * static_cast<float>(humanoid->facing()) < 0) {
        humanoid->ReverseBody();
        if (!humanoid->isAnimating) humanoid->SetAnimation(humanoid->zombieWalkAnimationID);
    }
    return true;
}

}  // namespace qb
