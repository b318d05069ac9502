// PatrolZombie: makes the creature it lands on pace as a zombie. Three seconds after it is
// enabled on a body part it speeds the creature's animations up, starts the zombie walk and,
// every renewTargetTime seconds, looks for the nearest living part of another creature within
// targetFindRadius: a target behind the creature turns it round, so it walks toward its prey
// and its grabbing arms bite when they reach it. It never steers a creature the player
// controls. Inert on an object without a LivingPart (the syringe item).
#pragma once

#include "creatures/syringe_effect.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class HumanoidBehaviour;
class LivingPart;

class PatrolZombie : public SyringeEffect {
    QB_COMPONENT(PatrolZombie)
  public:
    // --- Template settings (not saved) ---
    float renewTargetTime = 5;  // game seconds between two looks for a target
    float targetFindRadius = 8;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<HumanoidBehaviour> currentHumanBehaviour;

    static constexpr float kWakeSeconds = 3;
    static constexpr float kAnimationSpeed = 1.25f;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

    // One look for a target; turns the creature toward one found behind it. False when no
    // target was found (or the creature is the player's).
    bool FindTarget();

  private:
    Sequence Patrol();
};

}  // namespace qb
