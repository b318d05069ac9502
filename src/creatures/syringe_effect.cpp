/*
 * Lookups that effects use to find what they act on, made afresh on each call with nothing cached.
 */
#include "creatures/syringe_effect.h"

#include "creatures/entity_connection.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"

namespace qb {

EntityConnection* SyringeEffect::Connection() const {
    return gameObject().GetComponent<EntityConnection>();
}

LivingPart* SyringeEffect::Part() const {
    return gameObject().GetComponent<LivingPart>();
}

// Parts that are gone or have no living state are left out, so positions here may differ from
// indices in bodyPartsBeh.
std::vector<LivingBehaviour*> SyringeEffect::CreatureParts() const {
    std::vector<LivingBehaviour*> parts;
    if (HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(gameObject())) {
        for (const Ref<LivingPart>& part : humanoid->bodyPartsBeh)
            if (LivingPart* p = part.Get())
                if (LivingBehaviour* living = p->living()) parts.push_back(living);
    }
    // Also reached when a creature was found but none of its parts gave a living state.
    if (parts.empty())
        if (auto* living = gameObject().GetComponent<LivingBehaviour>()) parts.push_back(living);
    return parts;
}

}  // namespace qb
