// Input scripts (`quobble --script`): the parser, then the player stepping through the script
// frame by frame as the game does, for a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/input_script.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    constexpr int kMaxFrames = 2000;
    std::string error;
    std::optional<qb::InputScript> script =
        qb::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const qb::Vec2 window{static_cast<float>(script->width), static_cast<float>(script->height)};
    qb::InputScriptPlayer player(std::move(*script));
    for (int frame = 0; frame < kMaxFrames && !player.finished(); ++frame)
        (void)player.NextFrame(window, window);
    return 0;
}
