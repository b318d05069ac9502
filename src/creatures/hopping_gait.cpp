// A legless creature's walk and run; see hopping_gait.h.
#include "creatures/hopping_gait.h"

#include <algorithm>

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"

namespace qb {

void HoppingGait::FixedUpdate() {
    HumanoidBehaviour* human = gameObject().GetComponent<HumanoidBehaviour>();
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    if (!human || !body || !body->hasBody()) return;
    double now = scene().time().time();
    if (!human->isGrounded) {
        groundedSince_ = -1;
        return;
    }
    // The rest is timed from the first step on the ground; later grounded steps leave the time
    // alone.
    if (groundedSince_ < 0) groundedSince_ = now;
    bool walking = human->currentAnimationID == human->walkAnimationID;
    bool running = human->currentAnimationID == runAnimationID;
    if (!human->isAnimating || !(walking || running)) return;
    LivingBehaviour* main = human->mainLivingBehaviour.Get();
    LivingPart* part = human->mainLivingPart.Get();
    // A missing main part or behaviour does not hold the creature back.
    if ((main && main->isDead) || (part && part->isKnockout) || human->isDragged ||
        human->isJumping || now - groundedSince_ < kRestSeconds)
        return;
    Vec2 hop = running ? runHop : walkHop;
    Vec2 velocity = body->velocity();
    // The hop sets the speed it starts with: hops in a row never add up to more.
    Vec2 wanted{hop.x * static_cast<float>(human->facing()), hop.y};
    // Impulse is mass times the missing speed. Facing right at (1.0, 0.5) with mass 2, a walking
    // hop to (1.4, 2.2) needs (0.4, 1.7) * 2 = (0.8, 3.4). A body already rising faster than the
    // hop is not slowed.
    body->AddImpulse(Vec2{wanted.x - velocity.x, std::max(0.0f, wanted.y - velocity.y)} *
                     body->mass());
    // Starts the rest anew, or a creature still reported as grounded in the next step would hop
    // again at once.
    groundedSince_ = -1;
}

}  // namespace qb
