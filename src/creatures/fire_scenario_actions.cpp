/*
 * Connects scenario scripts to fire and destruction: each action finds its component through
 * WithComponent and calls that component's ordinary method, so the game's own refusals still
 * apply. An empty string means success, anything else is the error text.
 */
#include "creatures/fire_scenario_actions.h"

#include <string>

#include "creatures/destruction_behaviour.h"
#include "creatures/fire_damage.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"

namespace qb {
namespace {

// The checks run in order, so get<int> only sees an integer: 3 passes, "3" is refused. The text in
// what completes the message, as in "object 7 cannot burn (no FireDamage)".
template <class T>
std::string WithComponent(ScenarioContext& c, const Json& a, const char* what, T*& out) {
    if (!a.contains("object") || !a["object"].is_number_integer())
        return "\"object\" must be a number";
    GameObject* object = c.scene.FindByNumber(a["object"].get<int>());
    if (!object) return "no object with that number";
    out = object->GetComponent<T>();
    if (!out) return "object " + std::to_string(a["object"].get<int>()) + " " + what;
    return {};
}

// Success means only that the component was found: StartBurning reports nothing back, so a
// fireproof or cooling object gives no error either.
std::string Ignite(ScenarioContext& c, const Json& a) {
    FireDamage* fire = nullptr;
    std::string error = WithComponent(c, a, "cannot burn (no FireDamage)", fire);
    if (error.empty()) fire->StartBurning();
    return error;
}

std::string Extinguish(ScenarioContext& c, const Json& a) {
    FireDamage* fire = nullptr;
    std::string error = WithComponent(c, a, "cannot burn (no FireDamage)", fire);
    // StopBurning on an unlit object would still start its cooldown and block an ignite that
    // follows.
    if (error.empty() && fire->isBurning) fire->StopBurning();
    return error;
}

std::string Break(ScenarioContext& c, const Json& a) {
    DestructionBehaviour* destruction = nullptr;
    std::string error = WithComponent(c, a, "cannot break (no DestructionBehaviour)", destruction);
    if (error.empty()) destruction->Destruct();
    return error;
}

}  // namespace

void RegisterFireScenarioActions() {
    ScenarioActions::Register("ignite", Ignite);
    ScenarioActions::Register("extinguish", Extinguish);
    ScenarioActions::Register("break", Break);
    // Objects without the component get no field at all, which keeps "cannot burn" distinct from
    // "not burning".
    ScenarioActions::AddObjectField([](const GameObject& object, Json& record) {
        if (const auto* fire = object.GetComponent<FireDamage>()) {
            record["burning"] = fire->isBurning;
            record["burnedDown"] = fire->isBurned;
            record["fireHealth"] = fire->health;
        }
        if (const auto* destruction = object.GetComponent<DestructionBehaviour>())
            record["destructionHealth"] = destruction->destructionHealth;
    });
}

}  // namespace qb
