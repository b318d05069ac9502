// PumpedUpCreature: swells a creature's body parts one after another. A second after it is
// enabled on a body part, each listed part in turn waits a random whole number of seconds in
// [mutatingCooldown[0], mutatingCooldown[1]) and has its local scale multiplied. Inert on an
// object without a LivingPart (the syringe item).
#pragma once

#include <array>
#include <vector>

#include "creatures/syringe_effect.h"
#include "platform/core/sequence.h"

namespace qb {

struct MutatedPart {
    int id = 0;                 // index into the creature's bodyPartsBeh
    float scaleMultiplier = 1;  // applied to all three scale axes
};

class PumpedUpCreature : public SyringeEffect {
    QB_COMPONENT(PumpedUpCreature)
  public:
    // --- Template settings (not saved) ---
    std::vector<MutatedPart> mutatedParts;
    std::array<int, 2> mutatingCooldown{0, 0};  // [min, max) whole seconds

    static constexpr float kStartDelay = 1;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Mutate();
};

}  // namespace qb
