#include "weapons/sharp_scenario_actions.h"

#include "platform/core/game_object.h"
#include "platform/harness/scenario_actions.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "weapons/sharp_behaviour.h"

namespace qb {

void RegisterSharpScenarioActions() {
    ScenarioActions::AddObjectField([](const GameObject& object, Json& record) {
        const auto* sharp = object.GetComponent<SharpBehaviour>();
        if (!sharp) return;
        // Only live piercings: a joint already pulled out but not yet destroyed is not listed.
        Json stuckIn = Json::array();
        for (const Ref<SliderJoint>& joint : sharp->jointsList)
            if (joint.Get())
                if (const Rigidbody* body = sharp->BodyOf(*joint.Get()))
                    stuckIn.push_back(body->gameObject().number());
        record["sharp"] = {{"stuckIn", stuckIn}, {"locked", sharp->IsLocked()}};
    });
}

}  // namespace qb
