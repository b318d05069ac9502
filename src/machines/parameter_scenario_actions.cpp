/*
 * Lets a scenario set an object's parameters and writes their values into the dump. SetParameter
 * finds the object, then either matches "name" against the menu names or looks for the keys
 * "float", "string" and "color"; both routes end in SetFloat, SetString or SetColor. These work
 * through the dialogue box or the picker when its Instance exists, and call the ParameterBehaviour
 * directly when it does not. An empty returned string means success, anything else is the refusal
 * text.
 */
#include "machines/parameter_scenario_actions.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogue_manager.h"
#include "machines/color_picker_manager.h"
#include "machines/parameter_behaviour.h"
#include "platform/harness/scenario_actions.h"
#include "platform/storage/json_records.h"

namespace qb {
namespace {

// Dump numbers to 4 decimals, as the rest of the dump.
double Round4(float v) {
    // Widened to double before scaling, so a float such as 0.2f (about 0.200000003) is dumped as
    // 0.2 and not with its float error.
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// Answers the open input box with `text` as a player would; the box refuses what the player
// could not have typed, and then the dialogue is cancelled and the value left alone.
std::string AnswerDialogue(const std::string& text) {
    // Instance is used unchecked: callers test it and open the dialogue before they call this.
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue->TypeText(text)) {
        dialogue->PressButton(DialogueManager::kNegativeButton);
        return "the input box refuses \"" + text + "\"";
    }
    dialogue->PressButton(DialogueManager::kPositiveButton);
    return {};
}

// `field` names the action's key in refusals ("float" or "value").
std::string SetFloat(ParameterBehaviour& parameter, const Json& value,
                     std::string_view field = "float") {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        return "\"" + std::string(field) + "\" must be a number";
    // The number travels as text because both the box and ChangeFloat read text. The shortest form
    // matters, as the input length is limited: 0.2 is typed as three characters.
    const std::string text = ParameterNumberText(value.get<float>());
    if (!DialogueManager::Instance) {
        // With no box there is no length limit, but ChangeFloat still clamps to the parameter's
        // range.
        parameter.ChangeFloat(text);
        return {};
    }
    parameter.ShowFloatDialogue();
    return AnswerDialogue(text);
}

std::string SetString(ParameterBehaviour& parameter, const Json& value,
                      std::string_view field = "string") {
    if (!value.is_string()) return "\"" + std::string(field) + "\" must be a text";
    const std::string text = value.get<std::string>();
    if (!DialogueManager::Instance) {
        parameter.ChangeString(text);
        return {};
    }
    parameter.ShowStringDialogue();
    return AnswerDialogue(text);
}

std::string SetColor(ParameterBehaviour& parameter, const Json& value,
                     std::string_view field = "color") {
    const std::string key = "\"" + std::string(field) + "\"";
    if (!value.is_array() || value.size() != 3) return key + " must be [r, g, b]";
    float rgb[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) return key + " must be [r, g, b]";
        rgb[i] = value[i].get<float>();
        // Written as a negated range test so that NaN is refused too: every comparison with NaN is
        // false.
        if (!(rgb[i] >= 0 && rgb[i] <= 1)) return key + " parts must be from 0 to 1";
    }
    // The action gives no alpha, so the current one is carried over.
    const Color color{rgb[0], rgb[1], rgb[2], parameter._color.a};
    ColorPickerManager* picker = ColorPickerManager::Instance;
    if (!picker) {
        parameter.ChangeColor(color);
        // Does the work of the confirm button. Without it prevColor would keep the older colour,
        // and RestorePreviousColor would bring that back.
        parameter.ConfirmPreviousColor();
        return {};
    }
    // The order matters: the picker is opened for this parameter, then given the colour, and
    // confirmed last so that the change is kept.
    parameter.ShowColorPicker();
    picker->PickColor(color);
    picker->PressButton(ColorPickerManager::kConfirmButton);
    return {};
}

// Names are matched as the menu shows them, whatever their case ("Change color" is "Color").
bool SameName(std::string_view a, std::string_view b) {
    // Must come before the loop, which indexes b by the size of a.
    if (a.size() != b.size()) return false;
    // Compares byte by byte. The cast to unsigned char is needed because std::tolower is undefined
    // for negative values, which a plain char of non-ASCII text can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The pointers are borrowed from the object and are good only while its components live.
std::vector<ParameterBehaviour*> ParametersOf(const GameObject& object) {
    std::vector<ParameterBehaviour*> parameters;
    object.GetComponents<ParameterBehaviour>(parameters);
    return parameters;
}

// The value called `name` among the object's parameters, set from "value" through the same
// dialogue or picker as the keyed form.
std::string SetNamedParameter(const GameObject& object, const Json& a) {
    if (!a["name"].is_string()) return "\"name\" must be a text";
    if (!a.contains("value")) return "give the \"value\" to set";
    const std::string name = a["name"].get<std::string>();
    const Json& value = a["value"];
    std::vector<ParameterBehaviour*> parameters = ParametersOf(object);
    if (parameters.empty()) return "object has no parameter";
    // The first match wins: component by component, and within one the number, then the text, then
    // the colour. The has... flag is tested with each name because an unused kind still carries
    // its default name, such as "Force".
    for (ParameterBehaviour* parameter : parameters) {
        if (parameter->hasFloatParameter && SameName(parameter->floatChangingText, name))
            return SetFloat(*parameter, value, "value");
        if (parameter->hasStringParameter && SameName(parameter->stringChangingText, name))
            return SetString(*parameter, value, "value");
        if (parameter->hasColorParameter && SameName(parameter->colorChangingText, name))
            return SetColor(*parameter, value, "value");
    }
    return "object has no parameter named \"" + name + "\"";
}

// The named form searches all parameters of the object, the keyed form uses only the one
// GetComponent returns. When several keys are given, the first of "float", "string" and "color" is
// applied and the others are ignored.
std::string SetParameter(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    if (a.contains("name")) return SetNamedParameter(*object, a);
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
    return "give \"name\" and \"value\", or \"float\", \"string\" or \"color\"";
}

// Adds nothing for an object without parameters. Otherwise "parameter" holds the values of one
// component under fixed keys, matching the keyed form of the action, and "parameters" holds them
// by menu name, matching the named form.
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

    // Every value of every parameter on the object, under the name its menu entry shows.
    Json named = Json::object();
    // The menu name is the key, so of two values with the same name the one written later stays in
    // the dump.
    for (const ParameterBehaviour* each : ParametersOf(object)) {
        if (each->hasFloatParameter) named[each->floatChangingText] = Round4(each->_float);
        if (each->hasStringParameter) named[each->stringChangingText] = each->_string;
        if (each->hasColorParameter)
            named[each->colorChangingText] = {Round4(each->_color.r), Round4(each->_color.g),
                                              Round4(each->_color.b)};
    }
    record["parameters"] = std::move(named);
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
