/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, starting from
 * the defaults and overwriting a field for each flag it meets. The first argument it can't accept
 * ends the pass with a message in `error` and no result. A repeated flag overwrites the earlier
 * one, and the mode flags share one field in the same way, so the last of them decides the mode.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/ui_metrics.h"

namespace qb {

const char* UsageText() {
    return "usage: quobble [--headless SCENARIO.json | --script INPUT.json | --catalogue]\n"
           "               [--data-dir DIR] [--scene NAME] [--size WxH] [--fullscreen]\n"
           "               [--record-audio FILE.wav] [--display-dpi N]\n";
}

// `args` must leave out the program's own name, since parsing starts at index 0 and refuses words
// it doesn't know.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    // Moves `i` on to the flag's value, so that the loop's own increment then steps past it. With
    // "--scene demo" `i` goes from 0 to 1 here and to 2 in the loop.
    auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless" || a == "--script") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            cl.mode = a == "--headless" ? CommandLine::Mode::Headless : CommandLine::Mode::Script;
            cl.file = *v;
        } else if (a == "--catalogue") {
            cl.mode = CommandLine::Mode::Catalogue;
        } else if (a == "--data-dir") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            // An empty folder name would fall back to the player's real data folder.
            if (v->empty()) {
                error = "--data-dir needs a folder name";
                return std::nullopt;
            }
            cl.dataDir = *v;
        } else if (a == "--scene") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            cl.scene = *v;
        } else if (a == "--size") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            int w = 0, h = 0;
            // Both numbers must be read and lie within 160 to 8192 across and 120 to 8192 down:
            // 1280x720 passes, 100x720 doesn't.
            if (std::sscanf(v->c_str(), "%dx%d", &w, &h) != 2 || w < 160 || h < 120 || w > 8192 ||
                h > 8192) {
                error = "--size wants WxH, e.g. 1280x720";
                return std::nullopt;
            }
            cl.width = w;
            cl.height = h;
        } else if (a == "--record-audio") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--record-audio needs a file name";
                return std::nullopt;
            }
            cl.recordAudio = *v;
        } else if (a == "--display-dpi") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            char* end = nullptr;
            const float dpi = std::strtof(v->c_str(), &end);
            // `end` catches an empty value and trailing text such as "405x". strtof also reads
            // "nan", for which `>=` is false; the negated test refuses it where `dpi <
            // kMinPlausibleDpi` would let it through.
            if (end == v->c_str() || *end != '\0' || !(dpi >= kMinPlausibleDpi) ||
                dpi > kMaxPlausibleDpi) {
                error = "--display-dpi wants pixels per inch between 50 and 1200, e.g. 405";
                return std::nullopt;
            }
            cl.displayDpi = dpi;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            // Help doesn't end the pass: a wrong argument after it still fails.
            cl.mode = CommandLine::Mode::Help;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace qb
