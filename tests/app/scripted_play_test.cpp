// Scripted play through the real game on the offscreen driver: the same script gives the same
// picture, the picture shows the demo's crates resting on the ground, starting the game gives
// the font the texts its dialogues ask, and bad scripts are refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/game_loop.h"
#include "app/input_script.h"
#include "common/statistics_manager.h"
#include "platform/codecs/png_codec.h"
#include "platform/storage/file_io.h"
#include "platform/ui/glyph_texts.h"
#include "world/action_manager.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

struct ScriptedPlay : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("quobble_script_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::optional<Image> Play(const std::string& shot) {
        fs::path script = dir / "script.json";
        std::ofstream(script) << R"({"seed": 3, "size": [320, 240], "scene": "demo", "events": [
            {"do": "pointer", "phase": "move", "at": [100, 100]},
            {"do": "wait", "seconds": 2.5},
            {"do": "screenshot", "file": ")"
                              << (dir / shot).string() << R"("}]})";
        CommandLine cl;
        cl.mode = CommandLine::Mode::Script;
        cl.file = script.string();
        if (RunGame(cl) != 0) return std::nullopt;
        auto bytes = Files::ReadBytes(dir / shot);
        if (!bytes) return std::nullopt;
        return DecodePng(*bytes, kLargestPictureLimits);
    }
};

TEST_F(ScriptedPlay, SameScriptSamePicture) {
    auto a = Play("a.png"), b = Play("b.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width, 320);
    ASSERT_EQ(a->height, 240);
    EXPECT_TRUE(a->pixels == b->pixels);
    // Crates are brown or grey; the band just above the ground line holds some of them.
    int crateLike = 0;
    for (int x = 0; x < a->width; ++x) {
        Rgba8 p = a->Get(x, 40);
        if (std::abs(p.r - p.b) > 40 ||
            (p.r < 170 && std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12))
            ++crateLike;
    }
    EXPECT_GT(crateLike, 20);
}

// The dialogue box adds a text's glyphs when it shows it, but an atlas rebuilt in the middle of
// play costs a frame: the start-up registers every folder's questions before the UI exists.
TEST_F(ScriptedPlay, StartingTheGameRegistersTheTextsOfEachFolder) {
    ASSERT_TRUE(Play("start.png"));
    const std::vector<std::string>& registered = GlyphTexts::All();
    for (const char* text :
         {ActionManager::kClearWorldQuestion, StatisticsManager::kResetKillsQuestion,
          StatisticsManager::kResetBossesQuestion, StatisticsManager::kCannotBeUndoneNote})
        EXPECT_NE(std::find(registered.begin(), registered.end(), text), registered.end()) << text;
}

TEST(InputScriptFormat, BadScriptsNameTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::string deep = "{\"events\": " + std::string(90'000, '[') + "]}";
    for (
        Case c :
        {Case{"[]", "not a JSON object"},
         Case{"{\"seed\": NaN}", "not valid JSON: [json.exception.parse_error"},
         Case{deep.c_str(), "not valid JSON: arrays and objects are nested more than"},
         // Numbers past 32 bits once wrapped into small, accepted ones.
         Case{R"({"size": [4294968096, 600]})", "\"size\""},
         Case{R"({"size": [800, 4294967896]})", "\"size\""},
         Case{
             R"({"events": [{"do": "touch", "phase": "down", "at": [1, 2], "finger": 4294967297}]})",
             "\"finger\""},
         Case{R"({"events": [{"do": "jump"}]})", "event 1: unknown event \"jump\""},
         Case{R"({"events": [{"do": "pointer", "phase": "tap", "at": [1, 2]}]})", "\"phase\""},
         Case{R"({"events": [{"do": "touch", "phase": "down", "at": [1, 2]}]})", "\"finger\""},
         Case{R"({"events": [{"do": "key", "key": "hyper"}]})", "unknown key"},
         Case{R"({"size": [10, 10]})", "\"size\""},
         Case{R"({"events": [{"do": "wait", "seconds": -1}]})", "\"seconds\""}}) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
    EXPECT_EQ(ParseKeyChord("ctrl+z"), (std::vector<Key>{Key::LeftCtrl, Key::Z}));
    EXPECT_EQ(ParseKeyChord("f11"), (std::vector<Key>{Key::F11}));
}

}  // namespace
}  // namespace qb
