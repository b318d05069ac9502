// Headless scenarios (`quobble --headless`): the whole runner, from the JSON text through every
// action to the final world dump. Inputs that ask for more than a few seconds of simulation are
// passed over, since their cost is the simulation's and not the reader's.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "app/scenario_runner.h"
#include "platform/core/log.h"
#include "platform/core/static_state.h"
#include "platform/storage/json_records.h"

namespace {
constexpr double kMaxSimulatedSeconds = 5;

// The seconds the "step" actions ask for in total; past the budget for anything unreadable.
double AskedSeconds(const qb::Json& scenario) {
    double total = 0;
    const qb::Json* actions = qb::FindKey(scenario, "actions");
    if (!actions || !actions->is_array()) return 0;
    for (const qb::Json& action : *actions) {
        const qb::Json* seconds = qb::FindKey(action, "seconds");
        if (!seconds) continue;
        if (!seconds->is_number()) continue;
        const double asked = seconds->get<double>();
        if (asked > 0) total += asked;
    }
    return total;
}

const bool kQuietAndAway = [] {
    qb::Log::SetPrintLevel(qb::LogLevel::Error);
    const auto home = std::filesystem::temp_directory_path() /
                      ("quobble-fuzz-scenarios-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)kQuietAndAway;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (std::optional<qb::Json> parsed = qb::ParseJson(text);
        parsed && AskedSeconds(*parsed) > kMaxSimulatedSeconds)
        return -1;  // not added to the corpus
    qb::StaticState::ResetAll();
    std::ostringstream dumps;
    std::string error;
    const int code = qb::RunScenario(text, dumps, error);
    if (code != 0 && error.empty()) __builtin_trap();  // a failure always says why
    return 0;
}
