/*
 * Plays a JSON scenario against a scene without a window and maps every failure to exit code 2
 * plus a message. RunScenarioFile loads the text and hands it to RunScenario, which registers
 * actions and content, checks the header fields, builds the scene and then runs the actions in
 * order. Actions reach the scene through a context holding two callbacks, one that writes a dump
 * and one that advances time through StepScene.
 */
#include "app/scenario_runner.h"

#include <cmath>
#include <iostream>
#include <optional>

#include "app/base_actions.h"
#include "app/world_dump.h"
#include "content/scenes/register_content.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "platform/harness/scene_builders.h"
#include "platform/storage/file_io.h"
#include "platform/storage/json_records.h"

namespace qb {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Advances by game seconds, converted to whole real-time frames. The negated test also turns away
// NaN, which a plain `seconds <= 0` would let through.
void StepScene(Scene& scene, float seconds) {
    if (!(seconds > 0)) return;
    // Frames of 1/60 s real time; while paused the clock still runs in real time.
    float scale = scene.time().timeScale;
    // At timeScale 0.5, one game second needs 1 / 0.5 = 2 real seconds, so 120 frames. A scale of
    // 0 would divide by zero, so the seconds are then taken as real ones.
    double realSeconds = scale > 0 ? seconds / scale : seconds;
    // Rounds to the nearest frame: 0.008 s is 0.48 of a frame and runs none, 0.01 s is 0.6 and
    // runs one.
    auto frames = static_cast<long>(std::llround(realSeconds / kFrameSeconds));
    for (long i = 0; i < frames; ++i) scene.Frame(kFrameSeconds);
}
}  // namespace

int RunScenario(const std::string& scenarioText, std::ostream& out, std::string& error) {
    RegisterBaseActions();
    RegisterContent();
    RegisterEngineDumpFields();

    std::string parseError;
    std::optional<Json> parsed = ParseJson(scenarioText, parseError);
    if (!parsed) {
        error = "scenario is not valid JSON: " + parseError;
        return 2;
    }
    const Json& scenario = *parsed;
    if (!scenario.is_object()) {
        error = "scenario is not a JSON object";
        return 2;
    }
    uint64_t seed = 1;
    if (scenario.contains("seed")) {
        // A seed written as 1.0 is refused too, because it parses as a floating-point number.
        if (!scenario["seed"].is_number_integer()) {
            error = "\"seed\" must be an integer";
            return 2;
        }
        seed = scenario["seed"].get<uint64_t>();
    }
    std::string sceneName = "demo";
    if (scenario.contains("scene")) {
        if (!scenario["scene"].is_string()) {
            error = "\"scene\" must be a string";
            return 2;
        }
        sceneName = scenario["scene"].get<std::string>();
    }
    // A named array, so the reference below has something that lives as long as the function when
    // the scenario lists no actions.
    const Json noActions = Json::array();
    const Json& actions = scenario.contains("actions") ? scenario["actions"] : noActions;
    if (!actions.is_array()) {
        error = "\"actions\" must be an array";
        return 2;
    }

    Scene scene(sceneName, seed);
    if (!SceneBuilders::Build(sceneName, scene)) {
        error = "unknown scene \"" + sceneName + "\"";
        return 2;
    }
    // Both callbacks capture locals by reference, so the context must not be used after this
    // function returns.
    ScenarioContext context{scene, [&] { out << DumpWorld(scene).dump() << '\n'; },
                            [&](float seconds) { StepScene(scene, seconds); }};

    // Actions are checked one at a time just before they run, so dumps written by earlier actions
    // stay in `out` when a later one fails. Messages count from 1.
    for (size_t i = 0; i < actions.size(); ++i) {
        const Json& action = actions[i];
        std::string where = "action " + std::to_string(i + 1);
        if (!action.is_object() || !action.contains("do") || !action["do"].is_string()) {
            error = where + ": each action must be an object with a string \"do\"";
            return 2;
        }
        std::string name = action["do"].get<std::string>();
        if (!ScenarioActions::Has(name)) {
            error = where + ": unknown action \"" + name + "\"";
            return 2;
        }
        std::string failure = ScenarioActions::Run(name, context, action);
        // The action name is known but nothing in this scene took it; the marker becomes readable
        // text before the general failure check.
        if (failure == ScenarioActions::kNotHandled) failure = "not available in this scene";
        if (!failure.empty()) {
            error = where + " (\"" + name + "\"): " + failure;
            return 2;
        }
    }
    context.dump();
    return 0;
}

int RunScenarioFile(const std::string& path) {
    // A file past the record size limit is refused before it is read into memory.
    std::optional<std::string> text = Files::ReadText(path, kMaxJsonBytes);
    if (!text) {
        std::cerr << "quobble: cannot read scenario " << path << '\n';
        return 2;
    }
    std::string error;
    int code = RunScenario(*text, std::cout, error);
    if (code != 0) std::cerr << "quobble: scenario " << path << ": " << error << '\n';
    return code;
}

}  // namespace qb
