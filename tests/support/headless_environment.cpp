// Process settings for every test binary, applied before any test runs so a binary behaves the
// same under CTest and when started by hand: SDL's offscreen video driver (EGL on Mesa's
// software rasteriser, no display needed), no sound hardware (OpenAL Soft's null backend), and
// no leak report, because Mesa's driver keeps allocations until exit that LeakSanitizer flags.
#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
// A setting chosen by the caller wins (a developer may want a real window).
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();
}  // namespace
