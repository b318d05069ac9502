/*
 * Gives scenarios a way to inject a syringe into a body part and to see the result in an object's
 * record. Inject reports failure as text and success as an empty string.
 */
#include "creatures/syringe_scenario_actions.h"

#include <string>
#include <vector>

#include "creatures/syringe_effect.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"

namespace qb {
namespace {

std::string Inject(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* part = ActionObject(c, a, error);
    if (!part) return error;
    if (!a.contains("item") || !a["item"].is_number_integer()) return "\"item\" must be a number";
    GameObject* item = c.scene.FindByNumber(a["item"].get<int>());
    if (!item) return "no item with that number";
    std::vector<SyringeEffect*> effects;
    item->GetComponentsInChildren<SyringeEffect>(effects, true);
    if (effects.empty())
        return "object " + std::to_string(item->number()) + " carries no syringe effect";
    // The list was gathered beforehand, so copies added to the part are not visited by this loop.
    for (SyringeEffect* effect : effects) effect->InjectInto(*part);
    return {};
}

}  // namespace

void RegisterSyringeScenarioActions() {
    ScenarioActions::Register("inject", Inject);
    ScenarioActions::AddObjectField([](const GameObject& object, Json& record) {
        std::vector<SyringeEffect*> effects;
        object.GetComponents<SyringeEffect>(effects);
        // Objects without effects get no "effects" field at all, not an empty list.
        if (effects.empty()) return;
        Json names = Json::array();
        for (const SyringeEffect* effect : effects) names.push_back(effect->TypeName());
        record["effects"] = names;
    });
}

}  // namespace qb
