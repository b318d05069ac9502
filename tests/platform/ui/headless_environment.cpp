// Process settings for the UI tests, applied before any test runs so the binary behaves the
// same under CTest and when started by hand: SDL's offscreen video driver (EGL on Mesa's
// software rasteriser, no display needed), and no leak report, because Mesa's driver keeps
// allocations until exit that LeakSanitizer would flag.
#include <cstdlib>

extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {
// Does not override a driver chosen by the caller (a developer may want a real window).
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();
}  // namespace
