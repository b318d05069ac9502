// Preferences: what a first run writes, what a restart reads back, how volumes reach the
// mixer, and how the component survives a broken or hand-edited settings file.
#include <cmath>

#include "common/dialogue_manager.h"
#include "platform/audio/audio_math.h"
#include "platform/core/game_object.h"
#include "platform/storage/file_io.h"
#include "platform/storage/json_records.h"
#include "settings_fixture.h"

namespace qb::test {
namespace {

using SettingsTest = SettingsFixture;

// The toggles read Gore, PostProcessing, TracerAmmoByDefault, CameraShaking in that order, so
// {false, true, true, false} must be stored as 0, 1, 1, 0 and published in the matching static
// flags.
TEST_F(SettingsTest, FirstRunStoresEveryToggleFromTheScreenAndSlowsMotionTo20) {
    // The field is static and keeps its value between scenes, so 55 proves that waking the
    // component overwrites it, not that it merely started at 20.
    Settings::slowMoPercentage = 55;  // left over from an earlier scene
    MakeSettings([](Settings& s) { s.toggles = {false, true, true, false}; });
    StoredSettings& store = SettingsStore::Get();
    EXPECT_EQ(store.GetInt("Gore", -1), 0);
    EXPECT_EQ(store.GetInt("PostProcessing", -1), 1);
    EXPECT_EQ(store.GetInt("TracerAmmoByDefault", -1), 1);
    EXPECT_EQ(store.GetInt("CameraShaking", -1), 0);
    EXPECT_FALSE(Settings::isGoreEnabled);
    EXPECT_TRUE(Settings::isPostProcessingEnabled);
    EXPECT_TRUE(Settings::isTracerAmmoByDefault);
    EXPECT_FALSE(Settings::isCameraShakingEnabled);
    EXPECT_EQ(Settings::slowMoPercentage, 20.0f);
    EXPECT_EQ(Settings::StoredSlowMoPercentage(), 20.0f);
    // Unlike the toggles, the slow motion default is published without being written. The key
    // appears only once a value has been set.
    EXPECT_FALSE(store.HasKey("SlowMoPercentage"));
}

// The file is written before the component is made, because stored values are read as it starts.
// The on-screen toggle is corrected to match the file, and a stored 0 also switches the linked
// object off.
TEST_F(SettingsTest, StoredTogglesWinOverTheScreenAndPostProcessingHidesItsObject) {
    WriteSettingsFile(R"({"Gore":0,"PostProcessing":0})");
    GameObject& effects = scene->CreateObject("post-processing");
    Settings& settings = MakeSettings([&](Settings& s) { s.postProcessing = &effects; });
    EXPECT_FALSE(Settings::isGoreEnabled);
    EXPECT_FALSE(settings.toggles[Settings::kGoreToggle]);
    EXPECT_FALSE(effects.activeSelf());

    // One call has to do three things: activate the object, publish the flag and store 1.
    settings.UpdatePP(true);
    EXPECT_TRUE(effects.activeSelf());
    EXPECT_TRUE(Settings::isPostProcessingEnabled);
    EXPECT_EQ(SettingsStore::Get().GetInt("PostProcessing"), 1);
}

// Every value is changed from its default, checked in the file through a second StoredSettings,
// and then checked again in a new component after a restart.
TEST_F(SettingsTest, ChangesSurviveARestart) {
    Settings& settings = MakeSettings();
    settings.UpdateGore(false);
    settings.UpdateTracerAmmoByDefault(true);
    settings.UpdateCameraShaking(false);
    settings.SetEffectsVoluve(0.25f);
    settings.SetAmbientVoluve(0.5f);
    settings.SetZoomSensitivity(2.0f);
    settings.SetSlowMoPercentage(40.0f);
    // SetRotationType takes no argument and reads the dropdown field, so the field must be
    // assigned first.
    settings.rotationTypeDropdown = 1;
    settings.SetRotationType();
    ASSERT_TRUE(SettingsStore::Save());

    // The file alone holds everything.
    StoredSettings reread(SettingsFile());
    EXPECT_EQ(reread.GetInt("Gore", -1), 0);
    EXPECT_EQ(reread.GetInt("TracerAmmoByDefault", -1), 1);
    EXPECT_EQ(reread.GetInt("CameraShaking", -1), 0);
    EXPECT_FLOAT_EQ(reread.GetFloat("EffectsVolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(reread.GetFloat("AmbientVolume", -1), 0.5f);
    EXPECT_FLOAT_EQ(reread.GetFloat("ZoomSensitivity", -1), 2.0f);
    EXPECT_EQ(reread.GetInt("SlowMoPercentage", -1), 40);
    EXPECT_EQ(reread.GetInt("RotationType", -1), 1);

    // Restart also resets the static fields. Without that, the flags below could pass on values
    // left in memory even if nothing were read from the file.
    Restart();
    Settings& again = MakeSettings();
    EXPECT_FALSE(Settings::isGoreEnabled);
    EXPECT_TRUE(Settings::isTracerAmmoByDefault);
    EXPECT_FALSE(Settings::isCameraShakingEnabled);
    EXPECT_TRUE(Settings::isOldRotation);
    EXPECT_EQ(again.rotationTypeDropdown, 1);
    EXPECT_FLOAT_EQ(again.effectSlider, 0.25f);
    // The one effects slider drives two mixer values, EffectsVolume and UIVolume. A volume of 0.25
    // gives 20 * log10(0.25), about -12.04 dB, and the ambient 0.5 gives about -6.02 dB.
    EXPECT_NEAR(MixerDb("EffectsVolume"), 20 * std::log10(0.25f), 1e-4);
    EXPECT_NEAR(MixerDb("UIVolume"), 20 * std::log10(0.25f), 1e-4);
    EXPECT_NEAR(MixerDb("AmbientVolume"), 20 * std::log10(0.5f), 1e-4);
    // The stored sensitivity is divided by 71 before it is published, so 2 becomes about 0.028.
    EXPECT_FLOAT_EQ(Settings::touchZoomSpeed, 2.0f / 71.0f);
    EXPECT_EQ(Settings::slowMoPercentage, 40.0f);
}

// The published fields and the mixer belong to the process and not to the scene. This test avoids
// Restart, which would reset the static fields it wants to see preserved.
TEST_F(SettingsTest, ChoicesStayPublishedAfterTheirSceneEnds) {
    WriteSettingsFile(
        R"({"Gore":0,"EffectsVolume":0.25,"ZoomSensitivity":2,"SlowMoPercentage":35})");
    MakeSettings();
    // Resetting first ends the old scene before the next is built. A plain assignment would
    // construct the new scene while the old one still existed.
    scene.reset();
    // The next scene has no settings component: it plays with what the last one published.
    scene = std::make_unique<Scene>();
    EXPECT_FALSE(Settings::isGoreEnabled);
    EXPECT_NEAR(MixerDb("EffectsVolume"), 20 * std::log10(0.25f), 1e-4);
    EXPECT_FLOAT_EQ(Settings::touchZoomSpeed, 2.0f / 71.0f);
    EXPECT_EQ(Settings::slowMoPercentage, 35.0f);
}

// The conversion is 20 * log10(volume): 1 gives 0 dB, 0.1 gives -20 and 0.5 gives about -6.02.
// Zero has no finite logarithm, so it is pinned to kMinDecibels.
TEST_F(SettingsTest, VolumesReachTheMixerInDecibels) {
    Settings& settings = MakeSettings();
    struct Case {
        float linear;
        float decibels;
    };
    for (const Case& c :
         {Case{1.0f, 0.0f}, Case{0.1f, -20.0f}, Case{0.5f, -6.0206f}, Case{0.0f, kMinDecibels}}) {
        SCOPED_TRACE(c.linear);
        settings.SetEffectsVoluve(c.linear);
        EXPECT_NEAR(MixerDb("EffectsVolume"), c.decibels, 1e-3);
        EXPECT_NEAR(MixerDb("UIVolume"), c.decibels, 1e-3);
        settings.SetAmbientVoluve(c.linear);
        EXPECT_NEAR(MixerDb("AmbientVolume"), c.decibels, 1e-3);
        // The store keeps the linear slider value, not the decibels, so a restart can put the
        // slider back exactly.
        EXPECT_FLOAT_EQ(SettingsStore::Get().GetFloat("EffectsVolume", -1), c.linear);
    }
    // Silence really is silent.
    EXPECT_EQ(AudioMixer::Main().GroupGain(AudioGroup::Effects), 0.0f);
}

// A tie goes to the even neighbour: 32.5 becomes 32 and 33.5 becomes 34. Rounding halves up would
// give 33 for the first, so that case tells the two rules apart. The published value is the
// rounded one, not the raw slider.
TEST_F(SettingsTest, SlowMotionPercentageRoundsHalvesToEven) {
    Settings& settings = MakeSettings();
    struct Case {
        float slider;
        int stored;
    };
    for (const Case& c : {Case{32.5f, 32}, Case{33.5f, 34}, Case{20.4f, 20}, Case{20.6f, 21}}) {
        SCOPED_TRACE(c.slider);
        settings.SetSlowMoPercentage(c.slider);
        EXPECT_EQ(SettingsStore::Get().GetInt("SlowMoPercentage", -1), c.stored);
        EXPECT_EQ(Settings::slowMoPercentage, static_cast<float>(c.stored));
    }
}

TEST_F(SettingsTest, CorruptFileGivesDefaultsAndIsReplacedOnSave) {
    // The capture must exist before the file is written, since WriteSettingsFile also opens the
    // store and that is when the complaint is logged.
    LogCapture log;
    // The text breaks off inside a key. The complete "Gore": 0 before the break is dropped as
    // well, because a file that does not parse is not used in part.
    WriteSettingsFile(R"({"Gore": 0, "SlowMoPerc)");
    EXPECT_TRUE(log.Contains("[settings]"));
    MakeSettings();
    EXPECT_TRUE(Settings::isGoreEnabled);  // the screen's initial state, not the lost 0
    EXPECT_EQ(Settings::slowMoPercentage, 20.0f);
    ASSERT_TRUE(SettingsStore::Save());

    auto text = Files::ReadText(SettingsFile(), 1 << 20);
    ASSERT_TRUE(text);
    std::string error;
    auto json = ParseJson(*text, error);
    ASSERT_TRUE(json && json->is_object()) << error;
    // The new file holds 1 because starting the component stored the toggle's initial state, as on
    // a first run.
    EXPECT_EQ((*json)["Gore"], 1);
}

// The unreadable file is set aside under a new name with its contents unchanged, and the dialogue
// box names that copy so the player can find it.
TEST_F(SettingsTest, TruncatedFileIsKeptAsideAndThePlayerToldOnce) {
    const std::string truncated = R"({"Gore":0,"DestroyedCount_Apple":41,"SlowMoPerc)";
    WriteSettingsFile(truncated);
    DialogueManager* dialogue = nullptr;
    {
        // Both components are added inside one build scope, so the box is already there when the
        // scene runs its first frame.
        Scene::BuildScope build(*scene);
        GameObject& object = scene->CreateObject("frontend");
        object.AddComponent<Settings>();
        dialogue = &object.AddComponent<DialogueManager>();
    }
    scene->Frame(0.02f);
    EXPECT_TRUE(Settings::isGoreEnabled);  // defaults

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename() != "settings.json")
            kept.push_back(entry.path().filename().string());
    // Exactly one extra file may appear, and its real name is then used to build the expected
    // message, since the ending after "unreadable-" is not fixed.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].starts_with("settings.json.unreadable-"));
    EXPECT_EQ(Files::ReadText(folder / kept[0]), truncated);

    ASSERT_TRUE(dialogue->IsOpen());
    EXPECT_EQ(dialogue->text(), "Your settings file could not be read. It was kept as " + kept[0] +
                                    " and the defaults are used.");
    EXPECT_TRUE(dialogue->PressButton(DialogueManager::kPositiveButton));

    // Told once: the next scene's box stays closed.
    scene = std::make_unique<Scene>();
    {
        // There is no Restart before this scene, so the same run continues and the message must
        // stay used up.
        Scene::BuildScope build(*scene);
        dialogue = &scene->CreateObject("frontend").AddComponent<DialogueManager>();
    }
    scene->Frame(0.02f);
    EXPECT_FALSE(dialogue->IsOpen());
}

// A value of the wrong type falls back to the default of 20, -50 is raised to 1, and a volume of
// 7.5 is lowered to full, 0 dB. The number 35.0 is accepted although the game stores whole
// numbers, and rotation type 3 counts as the old rotation.
TEST_F(SettingsTest, HandEditedValuesAreBroughtIntoRange) {
    struct Case {
        const char* file;
        float slowMo;
        float effectsDb;
        bool oldRotation;
    };
    const Case cases[] = {
        {R"({"SlowMoPercentage":"fast"})", 20.0f, 0.0f, false},
        {R"({"SlowMoPercentage":-50,"EffectsVolume":7.5})", 1.0f, 0.0f, false},
        {R"({"SlowMoPercentage":35.0,"EffectsVolume":0})", 35.0f, kMinDecibels, false},
        {R"({"RotationType":3})", 20.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Restart comes before the write, so its own save cannot overwrite the case's file, and
        // its reset stops the previous case's values from leaking into this one.
        Restart();
        WriteSettingsFile(c.file);
        MakeSettings();
        EXPECT_EQ(Settings::slowMoPercentage, c.slowMo);
        EXPECT_NEAR(MixerDb("EffectsVolume"), c.effectsDb, 1e-4);
        EXPECT_EQ(Settings::isOldRotation, c.oldRotation);
    }
}

// Valid values are set first so that "unchanged" can be seen as 30 and 0.5. Infinity is ignored,
// not clamped to full volume the way an oversized number in the file is.
TEST_F(SettingsTest, NonFiniteValuesChangeNothing) {
    Settings& settings = MakeSettings();
    settings.SetSlowMoPercentage(30);
    settings.SetEffectsVoluve(0.5f);
    settings.SetSlowMoPercentage(std::nanf(""));
    settings.SetEffectsVoluve(INFINITY);
    EXPECT_EQ(Settings::slowMoPercentage, 30.0f);
    EXPECT_FLOAT_EQ(SettingsStore::Get().GetFloat("EffectsVolume"), 0.5f);
}

}  // namespace
}  // namespace qb::test
