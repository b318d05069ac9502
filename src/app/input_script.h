// An input script for scripted play (`quobble --script INPUT.json`): the events a player would
// make, replayed frame by frame into the game's Input. Positions in the script are window
// pixels from the top-left corner; the player converts them to the game's screen space.
// The format is described in docs/scenarios.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_event.h"

namespace qb {

struct ScriptEvent {
    enum class Kind { Wait, Pointer, Touch, Key, Text, Screenshot, PressButton, Wheel };
    Kind kind = Kind::Wait;
    float seconds = 0;                       // Wait
    std::string phase;                       // Pointer, Touch: "down", "move", "up"
    int finger = 0;                          // Touch
    Vec2 at;                                 // Pointer, Touch: window pixels, y down
    std::vector<Key> keys;                   // Key: modifiers first, then the key
    std::string file;                        // Screenshot
    std::string text;                        // Text: UTF-8 typed into the focused field
    std::string label;                       // PressButton: the on-screen button's recorded label
    MouseButton button = MouseButton::Left;  // Pointer: which mouse button
    float delta = 0;                         // Wheel: steps, > 0 scrolls up
};

struct InputScript {
    uint64_t seed = 1;
    int width = 1280, height = 720;
    float displayDpi = 0;  // pixels per inch the interface is sized for; 0: the command line's
    std::string scene;     // empty: the normal start
    std::vector<ScriptEvent> events;
};

// The parsed script, or nullopt with `error` naming the event that was wrong.
std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error);
// "space", "ctrl+z", "f3", "a", "7" ... -> keys; empty when a name is unknown.
std::vector<Key> ParseKeyChord(const std::string& name);

// Steps through a script one frame at a time.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    struct FrameWork {
        std::vector<InputEvent> events;        // to feed before this frame
        std::vector<std::string> screenshots;  // files to write after this frame is drawn
    };
    // What to do this frame. `toScreen` maps script positions (window pixels, y down) to the
    // game's screen space.
    FrameWork NextFrame(Vec2 windowSize, Vec2 pixelSize);
    bool finished() const {
        return next_ >= script_.events.size() && waitFrames_ == 0 && pendingKeyUps_.empty();
    }
    const InputScript& script() const { return script_; }

  private:
    InputScript script_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    std::vector<Key> pendingKeyUps_;
};

}  // namespace qb
