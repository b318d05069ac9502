// The scenario actions of settings and the dialogue box, run the way the headless runner runs
// them, and the dump fields they report through.
#include "frontend/frontend_scenario_actions.h"

#include <cmath>

#include "common/dialogue_manager.h"
#include "common/settings_fixture.h"
#include "platform/core/game_object.h"
#include "platform/harness/scenario_actions.h"

namespace qb::test {
namespace {

// Runs scenario actions from JSON text against the fixture's scene and collects what the dump
// fields report. An action answers with an empty string on success and with an error text
// otherwise.
class FrontendActionsTest : public SettingsFixture {
  protected:
    // GoogleTest builds a new fixture for each test, so registration is repeated within one
    // process and has to bear that.
    FrontendActionsTest() { RegisterFrontendScenarioActions(); }

    std::string Run(const char* text) {
        const Json action = Json::parse(text);
        // The text has to be an object with a string under "do"; that name alone picks the action.
        const ScenarioAction* run = ScenarioActions::Find(action["do"].get<std::string>());
        // A non-empty answer, so a test that expects "" fails when the name is not registered.
        if (!run) return "unknown action";
        // Both callbacks do nothing, so no frame or time passes through the context while an
        // action runs.
        ScenarioContext context{*scene, [] {}, [](float) {}};
        return (*run)(context, action);
    }
    Json Dump() {
        // Starts as an empty object rather than null, and each registered field adds its own part
        // to it.
        Json dump = Json::object();
        for (const SceneDumpField& field : ScenarioActions::SceneFields()) field(*scene, dump);
        return dump;
    }
    DialogueManager& MakeDialogue() {
        return scene->CreateObject("dialogue").AddComponent<DialogueManager>();
    }
};

TEST_F(FrontendActionsTest, SettingStoresSavesAndReappliesPreferences) {
    MakeSettings();
    EXPECT_EQ(Run(R"({"do":"setting","key":"Gore","int":0})"), "");
    EXPECT_FALSE(Settings::isGoreEnabled);
    EXPECT_EQ(Run(R"({"do":"setting","key":"EffectsVolume","float":0.1})"), "");
    // Volume is stored as a fraction and reaches the mixer in decibels: 20 * log10(0.1) = -20.
    EXPECT_NEAR(MixerDb("EffectsVolume"), -20.0f, 1e-3);
    EXPECT_EQ(Run(R"({"do":"setting","key":"Nickname","string":"Kiwi"})"), "");
    // Opened only after the actions and with no save call in the test, so the values must have
    // been written by the actions themselves.
    StoredSettings onDisk(SettingsFile());
    EXPECT_EQ(onDisk.GetInt("Gore", -1), 0);
    EXPECT_EQ(onDisk.GetString("Nickname"), "Kiwi");
}

TEST_F(FrontendActionsTest, MalformedActionsSayWhatIsWrong) {
    // Each text breaks one rule: no key, no value, two values, a fraction given as int, a number
    // given as string, and a read without a key.
    for (const char* action : {
             R"({"do":"setting","int":1})",
             R"({"do":"setting","key":"Gore"})",
             R"({"do":"setting","key":"Gore","int":1,"float":2})",
             R"({"do":"setting","key":"Gore","int":1.5})",
             R"({"do":"setting","key":"Gore","string":3})",
             R"({"do":"readSetting"})",
         }) {
        SCOPED_TRACE(action);
        EXPECT_NE(Run(action), "");
    }
}

TEST_F(FrontendActionsTest, ReadSettingPutsTheValueIntoEveryLaterDump) {
    EXPECT_FALSE(Dump().contains("settings"));
    EXPECT_EQ(Run(R"({"do":"readSetting","key":"SlowMoPercentage"})"), "");
    // Asking for a key that was never stored is not an error; the dump shows it as null.
    EXPECT_EQ(Run(R"({"do":"readSetting","key":"NeverStored"})"), "");
    EXPECT_TRUE(Dump()["settings"]["NeverStored"].is_null());
    // The key was asked for before this value was stored, so the dump must look the value up each
    // time it is made. The later change from number to text shows the same.
    Run(R"({"do":"setting","key":"SlowMoPercentage","int":35})");
    EXPECT_EQ(Dump()["settings"]["SlowMoPercentage"], 35);
    Run(R"({"do":"setting","key":"SlowMoPercentage","string":"x"})");
    EXPECT_EQ(Dump()["settings"]["SlowMoPercentage"], "x");
}

TEST_F(FrontendActionsTest, DialogueAnswersTheOpenBoxAndTheDumpShowsIt) {
    // No dialogue manager exists yet, and the action reports that as text instead of failing hard.
    EXPECT_EQ(Run(R"({"do":"dialogue","answer":"yes"})"), "dialogue: no dialogue is open");
    DialogueManager& dialogue = MakeDialogue();
    EXPECT_TRUE(Dump()["dialogue"].is_null());

    int cleared = 0;
    dialogue.ConfigureButtons([&] { ++cleared; }, {});
    dialogue.ShowDialogue(DialogueType::Information, "您确定要清除世界吗？", true, true, "Yes",
                          "No", "Untitled");
    const Json shown = Dump()["dialogue"];
    EXPECT_EQ(shown["type"], "Information");
    EXPECT_EQ(shown["text"], "您确定要清除世界吗？");
    // The "Untitled" passed above is the input's text, but an Information box has no input, so
    // none is reported.
    EXPECT_TRUE(shown["input"].is_null());
    EXPECT_EQ(shown["buttons"], Json::parse(R"(["Yes","No"])"));
    EXPECT_NE(Run(R"({"do":"dialogue","answer":"yes","text":"abc"})"), "");  // no input here
    // The box offers only Yes and No. Neither this nor the refused text above may close it or
    // press a button, as the next answer still has to work and count exactly once.
    EXPECT_NE(Run(R"({"do":"dialogue","answer":"share log"})"), "");
    EXPECT_EQ(Run(R"({"do":"dialogue","answer":"yes"})"), "");
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(Dump()["dialogue"].is_null());
}

TEST_F(FrontendActionsTest, DialogueTypesIntoTheInputBeforeAnswering) {
    DialogueManager& dialogue = MakeDialogue();
    std::string applied;
    // Reads the input at the moment the button is pressed, so `applied` holds the new text only if
    // typing came before the press.
    dialogue.ConfigureButtons([&] { applied = dialogue.GetValueFromInputField(); }, {});
    dialogue.ShowDialogue(DialogueType::InputField, "Value", true, true, "Apply", "Cancel", "1");
    dialogue.SetInputContentType(InputContentType::DecimalNumber);
    EXPECT_EQ(Dump()["dialogue"]["input"], "1");
    // A refused text stops the action before any button is pressed, so the box stays open for the
    // next try.
    EXPECT_EQ(Run(R"({"do":"dialogue","answer":"ok","text":"1*2"})"),
              "dialogue: the input refused \"1*2\"");
    EXPECT_TRUE(dialogue.IsOpen());
    // "ok" presses the first button although its caption is "Apply": the answer names the button's
    // role, not its caption.
    EXPECT_EQ(Run(R"({"do":"dialogue","answer":"ok","text":"-3.5"})"), "");
    EXPECT_EQ(applied, "-3.5");
}

}  // namespace
}  // namespace qb::test
