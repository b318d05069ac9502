#include "machines/parameter_scenario_actions.h"

#include <cmath>
#include <string>

#include "common/dialogue_manager.h"
#include "machines/color_picker_manager.h"
#include "machines/parameter_behaviour.h"
#include "platform/harness/scenario_actions.h"
#include "platform/storage/json_records.h"

namespace qb {
namespace {

// Dump numbers to 4 decimals, as the rest of the dump.
double Round4(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// Answers the open input box with `text` as a player would; the box refuses what the player
// could not have typed, and then the dialogue is cancelled and the value left alone.
std::string AnswerDialogue(const std::string& text) {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue->TypeText(text)) {
        dialogue->PressButton(DialogueManager::kNegativeButton);
        return "the input box refuses \"" + text + "\"";
    }
    dialogue->PressButton(DialogueManager::kPositiveButton);
    return {};
}

std::string SetFloat(ParameterBehaviour& parameter, const Json& value) {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        return "\"float\" must be a number";
    const std::string text = ParameterNumberText(value.get<float>());
    if (!DialogueManager::Instance) {
        parameter.ChangeFloat(text);
        return {};
    }
    parameter.ShowFloatDialogue();
    return AnswerDialogue(text);
}

std::string SetString(ParameterBehaviour& parameter, const Json& value) {
    if (!value.is_string()) return "\"string\" must be a text";
    const std::string text = value.get<std::string>();
    if (!DialogueManager::Instance) {
        parameter.ChangeString(text);
        return {};
    }
    parameter.ShowStringDialogue();
    return AnswerDialogue(text);
}

std::string SetColor(ParameterBehaviour& parameter, const Json& value) {
    if (!value.is_array() || value.size() != 3) return "\"color\" must be [r, g, b]";
    float rgb[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) return "\"color\" must be [r, g, b]";
        rgb[i] = value[i].get<float>();
        if (!(rgb[i] >= 0 && rgb[i] <= 1)) return "\"color\" parts must be from 0 to 1";
    }
    const Color color{rgb[0], rgb[1], rgb[2], parameter._color.a};
    ColorPickerManager* picker = ColorPickerManager::Instance;
    if (!picker) {
        parameter.ChangeColor(color);
        parameter.ConfirmPreviousColor();
        return {};
    }
    parameter.ShowColorPicker();
    picker->PickColor(color);
    picker->PressButton(ColorPickerManager::kConfirmButton);
    return {};
}

std::string SetParameter(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    auto* parameter = object->GetComponent<ParameterBehaviour>();
    if (!parameter) return "object has no parameter";
    if (a.contains("float")) {
        if (!parameter->hasFloatParameter) return "object has no number parameter";
        return SetFloat(*parameter, a["float"]);
    }
    if (a.contains("string")) {
        if (!parameter->hasStringParameter) return "object has no text parameter";
        return SetString(*parameter, a["string"]);
    }
    if (a.contains("color")) {
        if (!parameter->hasColorParameter) return "object has no colour parameter";
        return SetColor(*parameter, a["color"]);
    }
    return "give \"float\", \"string\" or \"color\"";
}

void DumpParameter(const GameObject& object, Json& record) {
    const auto* parameter = object.GetComponent<ParameterBehaviour>();
    if (!parameter) return;
    Json values = Json::object();
    if (parameter->hasFloatParameter) values["float"] = Round4(parameter->_float);
    if (parameter->hasStringParameter) values["string"] = parameter->_string;
    if (parameter->hasColorParameter)
        values["color"] = {Round4(parameter->_color.r), Round4(parameter->_color.g),
                           Round4(parameter->_color.b)};
    record["parameter"] = std::move(values);
}

}  // namespace

void RegisterParameterScenarioActions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("parameter", SetParameter);
    ScenarioActions::AddObjectField(DumpParameter);
}

}  // namespace qb
