// The game's command line.
//   quobble                          play in a window
//   quobble --headless SCENARIO.json run a scenario with no window and print world dumps
//   quobble --script INPUT.json      play scripted input in the real game, then exit
//   quobble --catalogue              print the item catalogue as JSON
// Options: --data-dir DIR (move the data and cache folders), --fullscreen, --size WxH,
//          --scene NAME (start in a named scene), --record-audio FILE.wav (write what the
//          game played, mixed in software, when it exits), --display-dpi N (the display's
//          density, for drivers that cannot tell it, such as the offscreen one).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qb {

struct CommandLine {
    enum class Mode { Play, Headless, Script, Catalogue, Help };
    Mode mode = Mode::Play;
    std::string file;         // scenario or input script
    std::string dataDir;      // empty: the default folders
    std::string scene;        // empty: the normal start
    std::string recordAudio;  // empty: no recording
    bool fullscreen = false;
    int width = 1280, height = 720;
    float displayDpi = 0;  // pixels per inch; 0: ask the display
};

// The parsed command line, or nullopt with `error` naming the argument that was wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
const char* UsageText();

}  // namespace qb
