/*
 * Scales listed body parts in list order from a single sequence, which ends after the last entry.
 */
#include "creatures/pumped_up_creature.h"

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"

namespace qb {

SyringeEffect& PumpedUpCreature::InjectInto(GameObject& part) const {
    return AddInjected<PumpedUpCreature>(part, [&](PumpedUpCreature& copy) {
        copy.mutatedParts = mutatedParts;
        copy.mutatingCooldown = mutatingCooldown;
    });
}

void PumpedUpCreature::OnEnable() {
    if (Part()) StartSequence(Mutate());
}

Sequence PumpedUpCreature::Mutate() {
    co_await WaitSeconds{kStartDelay};
    // Iterates over a copy, so changes to mutatedParts during the waits cannot invalidate the
    // loop. A part listed twice with 1.5 ends at 2.25 times its scale.
    for (const MutatedPart mutation : std::vector<MutatedPart>(mutatedParts)) {
        int wait = scene().random().Range(mutatingCooldown[0], mutatingCooldown[1]);
        if (wait > 0) co_await WaitSeconds{static_cast<float>(wait)};
        HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(gameObject());
        // The creature is looked up after each wait because it may be gone by then; an entry with
        // an unusable id is skipped, though its wait has already passed.
        if (!humanoid || mutation.id < 0 ||
            mutation.id >= static_cast<int>(humanoid->bodyPartsBeh.size()))
            continue;
        if (LivingPart* part = humanoid->bodyPartsBeh[static_cast<size_t>(mutation.id)].Get())
            part->transform().SetLocalScale(part->transform().localScale() *
                                            mutation.scaleMultiplier);
    }
}

}  // namespace qb
