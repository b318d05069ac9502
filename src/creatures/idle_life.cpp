// The idle sway; see idle_life.h.
#include "creatures/idle_life.h"

#include <cmath>

#include "creatures/creature_face.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

bool IdleLife::IsIdle() const {
    const HumanoidBehaviour* human = humanoid.Get();
    // A missing humanoid or main part means not idle, while a missing LivingBehaviour further down
    // is accepted.
    if (!human || !human->isGrounded || human->isAnimating || human->isSitting ||
        human->isDragged || human->isJumping || human->isFalling)
        return false;
    const LivingPart* main = human->mainLivingPart.Get();
    if (!main || main->isKnockout || !main->IsAlive() || main->isTryingGetUp) return false;
    const LivingBehaviour* life = human->mainLivingBehaviour.Get();
    if (life && life->isDead) return false;
    // One steered part is enough to stop the sway of the whole creature.
    for (const IdleSway& sway : sways)
        if (const LivingPart* part = sway.part.Get())
            if (part->isControlled) return false;
    return true;
}

float IdleLife::SwayAt(const IdleSway& sway, double t, float creaturePhase, bool glancingUp) {
    constexpr double kTwoPi = 6.283185307179586;
    // Worked out in double so that a long game time keeps its precision. With amplitude 2, period
    // 4 and no phases, t = 1 is a quarter turn and gives 2 degrees; a glanceTilt of 3 makes it 5.
    const double turn = kTwoPi * t / static_cast<double>(sway.period);
    const float wave = static_cast<float>(std::sin(turn + sway.phase + creaturePhase));
    return sway.amplitude * wave + (glancingUp ? sway.glanceTilt : 0.0f);
}

void IdleLife::Start() {
    // Has to happen before the first sway, or a swayed angle would be taken for the resting one.
    for (IdleSway& sway : sways)
        if (const LivingPart* part = sway.part.Get()) sway.restingAngle = part->targetRotation;
}

void IdleLife::Rest() {
    for (const IdleSway& sway : sways)
        if (LivingPart* part = sway.part.Get()) part->targetRotation = sway.restingAngle;
}

void IdleLife::Update() {
    const bool idle = IsIdle();
    if (!idle) {
        // Done only on the frame idleness ends; later frames leave the targets to whatever moves
        // the creature.
        if (isIdle) Rest();
        isIdle = false;
        return;
    }
    isIdle = true;
    const double now = scene().time().time();
    // Creatures side by side breathe out of step.
    const CreatureFace* shownFace = face.Get();
    // Object 100 gives 100 % 97 = 3 and a phase of 1.11 radians.
    const int seed = shownFace ? shownFace->gameObject().number() : gameObject().number();
    const float creaturePhase = static_cast<float>(seed % 97) * 0.37f;
    const bool glancingUp = shownFace && shownFace->IsGlancingUp();
    // The creature's facing mirrors the angles: a lean forward stays a lean forward.
    const float facing = static_cast<float>(humanoid.Get()->facing());
    // Each target is set from the resting angle, not added to its last value, so the sway cannot
    // drift.
    for (const IdleSway& sway : sways)
        if (LivingPart* part = sway.part.Get())
            part->targetRotation =
                sway.restingAngle + facing * SwayAt(sway, now, creaturePhase, glancingUp);
}

}  // namespace qb
