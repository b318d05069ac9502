// Process settings for every test binary, applied before any test runs so a binary behaves the
// same under CTest and when started by hand: SDL's offscreen video driver (EGL on Mesa's
// software rasteriser, no display needed), no sound hardware (OpenAL Soft's null backend), and
// no leak report, because Mesa's driver keeps allocations until exit that LeakSanitizer flags.
// The data and cache folders point into a fresh temporary folder, so no test reads or writes
// the player's own saves and settings. Every test starts with the game's process-wide values at
// their declared start (static_state.h), so tests pass in any order and alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/static_state.h"

extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {
// A setting chosen by the caller wins (a developer may want a real window).
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto home =
        std::filesystem::temp_directory_path() / ("quobble-test-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    return true;
}();

// Runs before each test's fixture is built.
class FreshStaticState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { qb::StaticState::ResetAll(); }
};

// The listener list takes ownership.
const bool kFreshStaticState = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStaticState);
    return true;
}();
}  // namespace
