/*
 * Lets a scripted scenario store settings, watch them and answer the open dialogue box, and adds
 * the watched state to the scene dump. Each action checks its JSON first and returns an empty
 * string on success or a message saying what was wrong. Watching a key only remembers its name;
 * the value is looked up when a dump is made, so it shows what is stored by then. The registration
 * function at the end ties the handlers to their action names and must run before a scenario uses
 * them.
 */
#include "frontend/frontend_scenario_actions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/dialogue_manager.h"
#include "common/settings.h"
#include "common/settings_store.h"
#include "common/statistics_manager.h"
#include "platform/core/static_state.h"
#include "platform/harness/scenario_actions.h"

namespace qb {
namespace {

// Keys named by readSetting, in the order first read; every later dump of the scene reports them.
std::vector<std::string>& ReadKeys() {
    static SceneStatic<std::vector<std::string>> keys;
    return keys;
}

// A stored value as JSON with its own type; null when the key is absent.
Json StoredValueJson(const StoredSettings& store, const std::string& key) {
    if (!store.HasKey(key)) return nullptr;
    // One call cannot tell a stored INT_MIN from the default coming back, so a second call with
    // another default decides. A stored INT_MIN returns INT_MIN both times and is reported; a text
    // value gives INT_MIN, then INT_MAX, and falls through to the next type.
    const int low = store.GetInt(key, INT_MIN);
    if (low != INT_MIN || store.GetInt(key, INT_MAX) == INT_MIN) return low;
    // NaN plays the same part for floats: if it comes back, the value is not a usable number and
    // is read as a string.
    const float number = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(number)) return number;
    return store.GetString(key);
}

std::string SettingAction(ScenarioContext&, const Json& action) {
    const auto key = action.find("key");
    if (key == action.end() || !key->is_string() || key->get<std::string>().empty())
        return "setting: \"key\" must be a non-empty string";
    const std::string name = key->get<std::string>();
    StoredSettings& store = SettingsStore::Get();
    // Each test adds 0 or 1, so an action with both "int" and "float" gives 2 and is refused, as
    // is one with none of the three.
    const int given = static_cast<int>(action.contains("int")) +
                      static_cast<int>(action.contains("float")) +
                      static_cast<int>(action.contains("string"));
    if (given != 1) return "setting: give exactly one of \"int\", \"float\" or \"string\"";
    if (action.contains("int")) {
        const Json& v = action["int"];
        // The range is checked in 64 bits before narrowing, so 3000000000 is refused instead of
        // turning into some other int.
        if (!v.is_number_integer() || v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX)
            return "setting: \"int\" must be a whole number";
        store.SetInt(name, v.get<int>());
    } else if (action.contains("float")) {
        const Json& v = action["float"];
        if (!v.is_number()) return "setting: \"float\" must be a number";
        store.SetFloat(name, v.get<float>());
    } else {
        const Json& v = action["string"];
        if (!v.is_string()) return "setting: \"string\" must be a string";
        store.SetString(name, v.get<std::string>());
    }
    // Saving comes before the refresh of the running components, so a failed write reports its
    // error and skips both. Either component may be absent from the scene.
    if (!SettingsStore::Save()) return "setting: the settings file could not be written";
    if (Settings::Instance) Settings::Instance->Reload();
    if (StatisticsManager::Instance) StatisticsManager::Instance->UpdateStatisticsUI();
    return {};
}

std::string ReadSettingAction(ScenarioContext&, const Json& action) {
    const auto key = action.find("key");
    if (key == action.end() || !key->is_string() || key->get<std::string>().empty())
        return "readSetting: \"key\" must be a non-empty string";
    auto& keys = ReadKeys();
    const std::string name = key->get<std::string>();
    // Asking for the same key again keeps its single entry and its first position.
    if (std::find(keys.begin(), keys.end(), name) == keys.end()) keys.push_back(name);
    return {};
}

// Gives the visible button labels quoted and joined, such as "Yes", "No", or the word none, for
// use in an error message.
std::string ShownLabels(const DialogueManager& dialogue) {
    std::string labels;
    for (int i = 0; i < 2; ++i) {
        if (!dialogue.buttons[static_cast<size_t>(i)].isShown) continue;
        if (!labels.empty()) labels += ", ";
        labels += "\"" + dialogue.buttonsText[static_cast<size_t>(i)] + "\"";
    }
    return labels.empty() ? "none" : labels;
}

std::string DialogueAction(ScenarioContext&, const Json& action) {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue || !dialogue->IsOpen()) return "dialogue: no dialogue is open";
    const auto answer = action.find("answer");
    if (answer == action.end() || !answer->is_string())
        return "dialogue: \"answer\" must be \"yes\", \"no\", \"ok\", \"cancel\" or a label";
    // The text goes in before the button is pressed, so that the answer is given with the input
    // already filled.
    if (const auto text = action.find("text"); text != action.end()) {
        if (!text->is_string()) return "dialogue: \"text\" must be a string";
        if (!dialogue->isInputFieldShown)
            return "dialogue: the open dialogue has no input to type \"" +
                   text->get<std::string>() + "\" into";
        if (!dialogue->TypeText(text->get<std::string>()))
            return "dialogue: the input refused \"" + text->get<std::string>() + "\"";
    }
    // A negative index means that no visible button matches, and nothing is pressed.
    const int button = dialogue->ButtonForAnswer(answer->get<std::string>());
    if (button < 0)
        return "dialogue: no shown button answers \"" + answer->get<std::string>() +
               "\" (shown: " + ShownLabels(*dialogue) + ")";
    dialogue->PressButton(button);
    return {};
}

void DumpDialogue(Scene&, Json& dump) {
    const DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue || !dialogue->IsOpen()) {
        dump["dialogue"] = nullptr;
        return;
    }
    Json record = Json::object();
    const bool input = dialogue->type() == DialogueType::InputField;
    record["type"] = input ? "InputField" : "Information";
    record["text"] = dialogue->text();
    // Null says that the dialogue has no input field, which keeps it distinct from a field that is
    // still empty.
    record["input"] = input ? Json(dialogue->GetValueFromInputField()) : Json(nullptr);
    Json buttons = Json::array();
    for (int i = 0; i < 2; ++i)
        if (dialogue->buttons[static_cast<size_t>(i)].isShown)
            buttons.push_back(dialogue->buttonsText[static_cast<size_t>(i)]);
    record["buttons"] = std::move(buttons);
    dump["dialogue"] = std::move(record);
}

void DumpSettings(Scene&, Json& dump) {
    // Until a key has been watched, the dump has no "settings" field at all, rather than an empty
    // one.
    if (ReadKeys().empty()) return;
    Json settings = Json::object();
    for (const std::string& key : ReadKeys())
        settings[key] = StoredValueJson(SettingsStore::Get(), key);
    dump["settings"] = std::move(settings);
}

}  // namespace

void RegisterFrontendScenarioActions() {
    ScenarioActions::Register("setting", SettingAction);
    ScenarioActions::Register("readSetting", ReadSettingAction);
    ScenarioActions::Register("dialogue", DialogueAction);
    // The initialiser of a function-local static runs once, so a second call does not add the dump
    // fields twice. The action registrations above do run again on each call.
    static const bool fieldsAdded = [] {
        ScenarioActions::AddSceneField(DumpDialogue);
        ScenarioActions::AddSceneField(DumpSettings);
        return true;
    }();
    (void)fieldsAdded;
}

}  // namespace qb
