// The headless runner end to end on the demo scene: crates settle on the ground, the same
// scenario prints the same dumps, and bad scenarios end with a message instead of a crash.
#include "app/scenario_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/harness/scenario_actions.h"

namespace qb {
namespace {

// Keeps the exit code, the printed dumps and the error message of one run together.
struct RunResult {
    int code;
    std::string out, error;
};

// Runs a scenario in process with the output caught in a string, so tests can parse or compare the
// dumps.
RunResult RunText(const std::string& text) {
    std::ostringstream out;
    std::string error;
    int code = RunScenario(text, out, error);
    return {code, out.str(), error};
}

TEST(ScenarioRunner, DemoCratesComeToRestOnTheGround) {
    // The scenario has no "dump" action, yet the output parses as one dump: the runner prints the
    // final state itself.
    RunResult r =
        RunText(R"({"seed": 1, "scene": "demo", "actions": [{"do": "step", "seconds": 3}]})");
    ASSERT_EQ(r.code, 0) << r.error;
    Json dump = Json::parse(r.out);
    int crates = 0;
    for (auto& o : dump["objects"]) {
        // Only dynamic bodies are counted as crates, so fixed ones are not held to the resting
        // height.
        if (o["body"] != "dynamic") continue;
        ++crates;
        // A one-unit crate lying on the ground has its centre half a unit up.
        EXPECT_NEAR(o["position"][1].get<float>(), 0.5f, 0.05f)
            << "not on the ground: " << o.dump();
        // The two speeds are summed, so 0.03 along each axis gives 0.06 and fails.
        EXPECT_LT(std::abs(o["velocity"][0].get<float>()) + std::abs(o["velocity"][1].get<float>()),
                  0.05f)
            << "still moving: " << o.dump();
    }
    // Without a minimum count, a scene with no dynamic bodies would pass the loop unchecked.
    EXPECT_GE(crates, 10);
    EXPECT_NEAR(dump["time"].get<double>(), 3.0, 0.02);
}

// Two runs with the same seed must print identical text, so even a last-digit difference in a
// number fails.
TEST(ScenarioRunner, SameScenarioSameDumps) {
    const char* scenario = R"({"seed": 5, "actions": [
        {"do": "spawn", "item": "Wooden Crate", "at": [0.3, 9]}, {"do": "step", "seconds": 1},
        {"do": "dump"}, {"do": "slowmo"}, {"do": "step", "seconds": 0.5}]})";
    RunResult a = RunText(scenario), b = RunText(scenario);
    ASSERT_EQ(a.code, 0) << a.error;
    EXPECT_EQ(a.out, b.out);
    // Two line ends mean two dumps of one line each: one from the "dump" action and one at the end
    // of the run.
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 2);
}

// The crate is spawned in the air at y = 6 and a second is stepped while paused, so any motion
// would show as a lower y.
TEST(ScenarioRunner, PauseStopsTheWorld) {
    RunResult r = RunText(R"({"actions": [{"do": "spawn", "item": "Metal Crate", "at": [8, 6]},
        {"do": "pause"}, {"do": "step", "seconds": 1}]})");
    ASSERT_EQ(r.code, 0) << r.error;
    Json dump = Json::parse(r.out);
    EXPECT_EQ(dump["timeScale"], 0);
    // The crate is read as the last object in the dump, so the test relies on the newest object
    // being listed last.
    EXPECT_EQ(dump["objects"].back()["position"][1], 6);
}

// Each text must end with code 2 and an error containing the given part, whether the fault lies in
// the JSON, the scenario's shape or an action's arguments. Actions are counted from one, so the
// first is "action 1".
TEST(ScenarioRunner, BadScenariosNameTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The nesting case borrows this string through c_str(), so it has to outlive the loop. Its
    // 90,000 open brackets must be answered with the nesting message instead of exhausting the
    // stack.
    const std::string deep = "{\"actions\": " + std::string(90'000, '[') + "]}";
    for (Case c : {Case{"not json", "not valid JSON: [json.exception.parse_error"},
                   Case{"[1, 2]", "scenario is not a JSON object"},
                   // NaN is no JSON: the parser's own message says where it stopped.
                   Case{R"({"actions": [{"do": "step", "seconds": NaN}]})",
                        "not valid JSON: [json.exception.parse_error.101] parse error at line 1"},
                   Case{deep.c_str(), "not valid JSON: arrays and objects are nested more than"},
                   Case{R"({"scene": "nowhere"})", "unknown scene \"nowhere\""},
                   Case{R"({"actions": [{"do": "fly"}]})", "action 1: unknown action \"fly\""},
                   Case{R"({"actions": [{"go": 1}]})", "action 1: each action must be an object"},
                   Case{R"({"actions": {"do": "step"}})", "\"actions\" must be an array"},
                   Case{R"({"actions": [{"do": "step"}]})", "\"seconds\" must be a number"},
                   Case{R"({"actions": [{"do": "spawn", "item": "Nothing"}]})", "unknown template"},
                   Case{R"({"actions": [{"do": "spawn", "item": "Wooden Crate", "at": [1]}]})",
                        "\"at\" must be [x, y]"},
                   Case{R"({"seed": "x"})", "\"seed\" must be an integer"}}) {
        RunResult r = RunText(c.text);
        EXPECT_EQ(r.code, 2) << c.text;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.text << " -> " << r.error;
    }
}

}  // namespace
}  // namespace qb
