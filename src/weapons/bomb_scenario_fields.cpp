#include "weapons/bomb_scenario_fields.h"

#include "platform/core/game_object.h"
#include "platform/harness/scenario_actions.h"
#include "weapons/bomb_behaviour.h"

namespace qb {

void RegisterBombScenarioFields() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::AddObjectField([](const GameObject& object, Json& record) {
        const auto* bomb = object.GetComponent<BombBehaviour>();
        if (!bomb) return;
        // A fused bomb has no countdown to show: its timer reads null.
        Json timer = nullptr;
        if (bomb->isTimer) timer = bomb->timerValue;
        record["bomb"] = {{"armed", bomb->isInteracted}, {"timer", timer}};
    });
}

}  // namespace qb
