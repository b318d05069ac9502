// The player control's scenario actions; see control_scenario_actions.h and
// docs/scenarios-control.md.
#include "creatures/control_scenario_actions.h"

#include <string>

#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/living_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"

namespace qb {
namespace {

// The range error in JoystickAction spells out 600 in its text, so change both together.
constexpr float kMaxHoldSeconds = 600;

// The creature of the part numbered by "object", or an error message.
HumanoidBehaviour* CreatureOf(ScenarioContext& c, const Json& a, const char* action,
                              std::string& error) {
    // Only a JSON integer passes: a missing key, a string or 2.5 ends in the error text, and
    // get<int> below is reached only with a value it can read.
    if (!a.contains("object") || !a["object"].is_number_integer()) {
        error = std::string(action) + ": \"object\" must be a number";
        return nullptr;
    }
    // An object queued for destruction can still be found by number, so it is turned away here
    // like one that does not exist.
    GameObject* object = c.scene.FindByNumber(a["object"].get<int>());
    if (!object || object->isDestroyQueued()) {
        error = std::string(action) + ": no object with that number";
        return nullptr;
    }
    HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(*object);
    if (!humanoid)
        error = std::string(action) + ": object " + std::to_string(object->number()) +
                " is not part of a creature";
    return humanoid;
}

// The emote player of a creature: its main part's, else its own.
HumanoidEmoteController* EmotesOf(const HumanoidBehaviour& humanoid) {
    // A missing main part and a main part without an emote player both fall through to the
    // creature's own. That one may be null too, so callers must test the result.
    if (const LivingBehaviour* main = humanoid.mainLivingBehaviour.Get())
        if (HumanoidEmoteController* emotes = main->emoteController.Get()) return emotes;
    return humanoid.emoteController.Get();
}

// As in the other actions here, an empty string means success and other text is the error.
std::string Control(ScenarioContext& c, const Json& a) {
    std::string error;
    HumanoidBehaviour* humanoid = CreatureOf(c, a, "control", error);
    if (!humanoid) return error;
    if (!HumanoidController::Instance) return "control: this scene has no player controller";
    if (!humanoid->isCanBeControlled) return "control: this creature cannot be controlled";
    // The context menu's "Control" and "Stop Control" rows both end in this same call.
    humanoid->SetHumanoidControl();
    return {};
}

// Reads an optional stick value; absent means released (0, 0). Longer than 1 is cut to 1,
// as a finger beyond the rim would be.
bool ReadStick(const Json& a, const char* key, Vec2& value) {
    // Cleared first, so an absent key leaves (0, 0) whatever the caller passed in.
    value = {};
    if (!a.contains(key)) return true;
    if (!ReadPoint(a[key], value.x, value.y)) return false;
    // [3, 4] has length 5 and becomes (0.6, 0.8); [0.3, 0.4] has length 0.5 and stays a half push.
    if (value.Length() > 1) value = value.Normalized();
    return true;
}

// Every argument is checked before the sticks are touched, so a refused action leaves them as they
// were.
std::string JoystickAction(ScenarioContext& c, const Json& a) {
    HumanoidController* controller = HumanoidController::Instance;
    if (!controller) return "joystick: this scene has no player controller";
    if (!HumanoidController::isControlling) return "joystick: no creature is controlled";
    Vec2 walk, arm;
    if (!ReadStick(a, "walk", walk)) return "joystick: \"walk\" must be [x, y]";
    if (!ReadStick(a, "arm", arm)) return "joystick: \"arm\" must be [x, y]";
    if (!a.contains("seconds") || !a["seconds"].is_number())
        return "joystick: \"seconds\" must be a number";
    const float seconds = a["seconds"].get<float>();
    // Written as a negated comparison so that NaN is refused too; 0 and 600 themselves pass.
    if (!(seconds >= 0) || seconds > kMaxHoldSeconds)
        return "joystick: \"seconds\" must be between 0 and 600";
    controller->HoldJoysticks(walk, arm);
    // The scene runs with the sticks held during this call. Do not use `controller` after it: the
    // pointer was taken before the step, which is why Instance is read afresh for the release.
    c.step(seconds);
    // The controller may be gone when the scene changed meanwhile.
    if (HumanoidController::Instance) HumanoidController::Instance->ReleaseJoysticks();
    return {};
}

std::string EmoteAction(ScenarioContext& c, const Json& a) {
    std::string error;
    HumanoidBehaviour* humanoid = CreatureOf(c, a, "emote", error);
    if (!humanoid) return error;
    HumanoidEmoteController* emotes = EmotesOf(*humanoid);
    if (!emotes) return "emote: this creature has no emotes";
    if (!a.contains("id") || !a["id"].is_number_integer()) return "emote: \"id\" must be a number";
    const int id = a["id"].get<int>();
    const int count = static_cast<int>(emotes->emotes.size());
    // The id is an index into emotes->emotes, the same one the context menu passes to SetEmote:
    // with 3 emotes, 0 to 2 pass and 3 is refused.
    if (id < 0 || id >= count)
        return "emote: \"id\" must be between 0 and " + std::to_string(count - 1);
    emotes->SetEmote(id);
    return {};
}

std::string StopControl(ScenarioContext&, const Json&) {
    if (!HumanoidController::Instance) return "stopcontrol: this scene has no player controller";
    HumanoidController::Instance->StopControl();
    return {};
}

// No "control" field means the scene has no controller, while "controlling": null means there is
// one but it holds no creature.
void DumpControl(Scene&, Json& dump) {
    const HumanoidController* controller = HumanoidController::Instance;
    if (!controller) return;
    Json control = Json::object();
    const HumanoidBehaviour* humanoid = controller->humanBehaviour.Get();
    control["controlling"] = humanoid ? Json(humanoid->gameObject().number()) : Json(nullptr);
    dump["control"] = std::move(control);
}

// Looks only at the object itself, not through HumanoidBehaviour::Of, so the field appears on the
// object that carries the humanoid and not on its other parts. EmotesOf picks the same player the
// "emote" action sets.
void DumpEmote(const GameObject& object, Json& record) {
    const HumanoidBehaviour* humanoid = object.GetComponent<HumanoidBehaviour>();
    if (!humanoid) return;
    if (const HumanoidEmoteController* emotes = EmotesOf(*humanoid))
        record["emote"] = emotes->currentEmoteID;
}

}  // namespace

// Registration outlives a scene, so the handlers look up the scene, object or controller when they
// run and must not keep them.
void RegisterControlScenarioActions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("control", Control);
    ScenarioActions::Register("joystick", JoystickAction);
    ScenarioActions::Register("emote", EmoteAction);
    ScenarioActions::Register("stopcontrol", StopControl);
    ScenarioActions::AddSceneField(DumpControl);
    ScenarioActions::AddObjectField(DumpEmote);
}

}  // namespace qb
