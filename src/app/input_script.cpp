/*
 * Turns a JSON input script into a list of events and plays them back frame by frame.
 * ParseInputScript checks the events up front and stops at the first mistake, so a script with a
 * bad entry never starts playing. InputScriptPlayer::NextFrame is then called once per game frame
 * and returns the input to feed and the screenshots to take. It takes at most one script event per
 * call; `next_`, `waitFrames_` and `pendingKeyUps_` carry its place, the rest of a wait and the
 * keys to release over to later calls.
 */
#include "app/input_script.h"

#include <cctype>
#include <cmath>
#include <map>

#include "platform/core/log.h"
#include "platform/storage/json_records.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/ui_metrics.h"

namespace qb {

// Reads names joined by '+', ignoring case, and returns the keys in the order written: "Ctrl+Z"
// gives LeftCtrl, then Z. One unknown part makes the whole result empty, which ParseInputScript
// takes as failure.
std::vector<Key> ParseKeyChord(const std::string& name) {
    static const std::map<std::string, Key> named = {
        {"space", Key::Space},         {"escape", Key::Escape},   {"esc", Key::Escape},
        {"enter", Key::Enter},         {"return", Key::Enter},    {"tab", Key::Tab},
        {"backspace", Key::Backspace}, {"delete", Key::Delete},   {"left", Key::Left},
        {"right", Key::Right},         {"up", Key::Up},           {"down", Key::Down},
        {"ctrl", Key::LeftCtrl},       {"shift", Key::LeftShift}, {"alt", Key::LeftAlt},
        {"minus", Key::Minus},         {"equals", Key::Equals},
    };
    std::vector<Key> keys;
    size_t start = 0;
    // `<=` gives a trailing '+' one more, empty part: in "ctrl+" `start` becomes 5, the string's
    // length, and the empty part is refused. An empty name fails in the same way.
    while (start <= name.size()) {
        size_t plus = name.find('+', start);
        std::string part =
            name.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        for (auto& ch : part) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        Key key = Key::Unknown;
        if (auto it = named.find(part); it != named.end()) {
            key = it->second;
        } else if (part.size() == 1 && part[0] >= 'a' && part[0] <= 'z') {
            // Letters, digits and function keys are found by offset, so each group must stay
            // consecutive in Key: "c" is Key::A + 2 and "f12" is Key::F1 + 11.
            key = static_cast<Key>(static_cast<int>(Key::A) + (part[0] - 'a'));
        } else if (part.size() == 1 && part[0] >= '0' && part[0] <= '9') {
            key = static_cast<Key>(static_cast<int>(Key::Num0) + (part[0] - '0'));
        } else if (part.size() >= 2 && part[0] == 'f' &&
                   std::isdigit(static_cast<unsigned char>(part[1]))) {
            int n = std::atoi(part.c_str() + 1);
            if (n >= 1 && n <= 12) key = static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
        }
        if (key == Key::Unknown) return {};
        keys.push_back(key);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return keys;
}

// Top-level fields are optional and keep InputScript's defaults when absent, but one that is
// present and fails its check fails the whole script. `error` is written only on failure.
std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error) {
    std::string parseError;
    std::optional<Json> parsed = ParseJson(text, parseError);
    if (!parsed) {
        error = "input script is not valid JSON: " + parseError;
        return std::nullopt;
    }
    const Json& j = *parsed;
    if (!j.is_object()) {
        error = "input script is not a JSON object";
        return std::nullopt;
    }
    InputScript script;
    if (j.contains("seed")) {
        if (!j["seed"].is_number_integer()) {
            error = "\"seed\" must be an integer";
            return std::nullopt;
        }
        script.seed = j["seed"].get<uint64_t>();
    }
    if (j.contains("size")) {
        const Json& s = j["size"];
        int width = 0, height = 0;
        // The limits match those of --size: from 160x120 up to 8192x8192.
        if (!s.is_array() || s.size() != 2 || !FromJson(s[0], width) || !FromJson(s[1], height) ||
            width < 160 || height < 120 || width > 8192 || height > 8192) {
            error = "\"size\" must be [width, height] in pixels";
            return std::nullopt;
        }
        script.width = width;
        script.height = height;
    }
    if (j.contains("dpi")) {
        const Json& d = j["dpi"];
        if (!d.is_number() || !(d.get<double>() >= kMinPlausibleDpi) ||
            d.get<double>() > kMaxPlausibleDpi) {
            error = "\"dpi\" must be pixels per inch between 50 and 1200";
            return std::nullopt;
        }
        script.displayDpi = d.get<float>();
    }
    if (j.contains("scene")) {
        if (!j["scene"].is_string()) {
            error = "\"scene\" must be a string";
            return std::nullopt;
        }
        script.scene = j["scene"].get<std::string>();
    }
    // A script without events is valid and plays nothing. `noEvents` is a named variable so that
    // the reference below has something lasting to point at.
    const Json noEvents = Json::array();
    const Json& events = j.contains("events") ? j["events"] : noEvents;
    if (!events.is_array()) {
        error = "\"events\" must be an array";
        return std::nullopt;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& e = events[i];
        std::string where = "event " + std::to_string(i + 1);
        if (!e.is_object() || !e.contains("do") || !e["do"].is_string()) {
            error = where + ": each event must be an object with a string \"do\"";
            return std::nullopt;
        }
        std::string what = e["do"].get<std::string>();
        ScriptEvent ev;
        // Fills `ev.at` in window coordinates, with y running down from the top; NextFrame
        // converts them. A number such as 1e300 fits a double but not a float, hence the check
        // that the results are finite.
        auto readAt = [&]() -> bool {
            const Json& at = e.contains("at") ? e["at"] : Json();
            if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
                return false;
            ev.at = {at[0].get<float>(), at[1].get<float>()};
            return std::isfinite(ev.at.x) && std::isfinite(ev.at.y);
        };
        // NextFrame relies on this check: it takes a touch that is neither "down" nor "up" as a
        // move, and a pointer that is neither "move" nor "down" as a release.
        auto readPhase = [&]() -> bool {
            if (!e.contains("phase") || !e["phase"].is_string()) return false;
            ev.phase = e["phase"].get<std::string>();
            return ev.phase == "down" || ev.phase == "move" || ev.phase == "up";
        };
        if (what == "wait") {
            ev.kind = ScriptEvent::Kind::Wait;
            // The cap of an hour bounds the frame count: 3600 s is 216000 frames at 60 a second.
            if (!e.contains("seconds") || !e["seconds"].is_number() ||
                !(e["seconds"].get<float>() >= 0) || e["seconds"].get<float>() > 3600) {
                error = where + " (\"wait\"): \"seconds\" must be a number from 0 to 3600";
                return std::nullopt;
            }
            ev.seconds = e["seconds"].get<float>();
        } else if (what == "pointer" || what == "touch") {
            ev.kind = what == "pointer" ? ScriptEvent::Kind::Pointer : ScriptEvent::Kind::Touch;
            if (!readPhase()) {
                error = where + ": \"phase\" must be \"down\", \"move\" or \"up\"";
                return std::nullopt;
            }
            if (!readAt()) {
                error = where + ": \"at\" must be [x, y]";
                return std::nullopt;
            }
            if (ev.kind == ScriptEvent::Kind::Touch) {
                if (!e.contains("finger") || !FromJson(e["finger"], ev.finger)) {
                    error = where + " (\"touch\"): \"finger\" must be an integer that fits 32 bits";
                    return std::nullopt;
                }
            }
            if (ev.kind == ScriptEvent::Kind::Pointer && e.contains("button")) {
                // A button that isn't a string becomes empty text and ends in the same error as an
                // unknown name. Without the field, ScriptEvent's default button stays.
                std::string b = e["button"].is_string() ? e["button"].get<std::string>() : "";
                if (b == "left")
                    ev.button = MouseButton::Left;
                else if (b == "right")
                    ev.button = MouseButton::Right;
                else if (b == "middle")
                    ev.button = MouseButton::Middle;
                else {
                    error = where +
                            " (\"pointer\"): \"button\" must be \"left\", \"right\" or \"middle\"";
                    return std::nullopt;
                }
            }
        } else if (what == "press") {
            ev.kind = ScriptEvent::Kind::PressButton;
            // Only the label's form can be checked here; whether such a button is on screen is
            // known when NextFrame looks for it.
            if (!e.contains("button") || !e["button"].is_string() ||
                e["button"].get<std::string>().empty()) {
                error = where + " (\"press\"): \"button\" must be the label of an on-screen button";
                return std::nullopt;
            }
            ev.label = e["button"].get<std::string>();
        } else if (what == "wheel") {
            ev.kind = ScriptEvent::Kind::Wheel;
            if (!readAt()) {
                error = where + ": \"at\" must be [x, y]";
                return std::nullopt;
            }
            if (!e.contains("delta") || !e["delta"].is_number() ||
                !std::isfinite(e["delta"].get<float>()) ||
                std::fabs(e["delta"].get<float>()) > 100) {
                error = where + " (\"wheel\"): \"delta\" must be a number from -100 to 100";
                return std::nullopt;
            }
            ev.delta = e["delta"].get<float>();
        } else if (what == "key") {
            ev.kind = ScriptEvent::Kind::Key;
            // The chord is stored inside the condition, once the type tests have passed; an empty
            // result means that a key name wasn't known.
            if (!e.contains("key") || !e["key"].is_string() ||
                (ev.keys = ParseKeyChord(e["key"].get<std::string>())).empty()) {
                error = where + " (\"key\"): unknown key";
                return std::nullopt;
            }
        } else if (what == "text") {
            ev.kind = ScriptEvent::Kind::Text;
            // Empty text is accepted, unlike an empty button label or file name.
            if (!e.contains("text") || !e["text"].is_string()) {
                error = where + " (\"text\"): \"text\" must be a string";
                return std::nullopt;
            }
            ev.text = e["text"].get<std::string>();
        } else if (what == "screenshot") {
            ev.kind = ScriptEvent::Kind::Screenshot;
            if (!e.contains("file") || !e["file"].is_string() ||
                e["file"].get<std::string>().empty()) {
                error = where + " (\"screenshot\"): \"file\" must name a PNG file";
                return std::nullopt;
            }
            ev.file = e["file"].get<std::string>();
        } else {
            error = where + ": unknown event \"" + what + "\"";
            return std::nullopt;
        }
        script.events.push_back(std::move(ev));
    }
    return script;
}

InputScriptPlayer::FrameWork InputScriptPlayer::NextFrame(Vec2 windowSize, Vec2 pixelSize) {
    FrameWork work;
    // Keys pressed by the previous event go up first, even when a wait is running, so a chord is
    // held for exactly one frame.
    for (Key k : pendingKeyUps_) work.events.push_back(KeyEvent{.key = k, .pressed = false});
    pendingKeyUps_.clear();
    if (waitFrames_ > 0) {
        --waitFrames_;
        return work;
    }
    // A window of zero width or height gets a scale of 1 instead of a division by zero.
    Vec2 scale{windowSize.x > 0 ? pixelSize.x / windowSize.x : 1,
               windowSize.y > 0 ? pixelSize.y / windowSize.y : 1};
    // Flips y and scales to pixels. In a 1280x720 window with 2560x1440 pixels the scale is 2, so
    // [100, 20] becomes (200, 1400).
    auto toScreen = [&](Vec2 p) { return Vec2{p.x * scale.x, (windowSize.y - p.y) * scale.y}; };
    // Input events of one script step land in one frame; a wait or a screenshot ends the step.
    while (next_ < script_.events.size()) {
        // Moves past the event before acting on it, so one that can't be carried out isn't tried
        // again in the next frame.
        const ScriptEvent& e = script_.events[next_++];
        switch (e.kind) {
            case ScriptEvent::Kind::Wait:
                // This call is itself the first frame of the wait, hence the - 1: 0.5 s is 30
                // frames, this one and 29 more. A wait that rounds to 0 or 1 frame uses up just
                // this one.
                waitFrames_ = std::lround(e.seconds * 60.0f) - 1;
                if (waitFrames_ < 0) waitFrames_ = 0;
                return work;
            case ScriptEvent::Kind::Screenshot:
                // RunFrame takes the picture at the end of this same frame, after scene and UI are
                // drawn, so it shows the effect of the events before it.
                work.screenshots.push_back(e.file);
                return work;
            case ScriptEvent::Kind::Pointer: {
                Vec2 p = toScreen(e.at);
                if (e.phase == "move")
                    work.events.push_back(MouseMoveEvent{.position = p});
                else {
                    // The move goes first, so that the pointer is already at the spot when the
                    // button changes.
                    work.events.push_back(MouseMoveEvent{.position = p});
                    work.events.push_back(MouseButtonEvent{
                        .button = e.button, .pressed = e.phase == "down", .position = p});
                }
                return work;
            }
            case ScriptEvent::Kind::Touch: {
                TouchAction action = e.phase == "down" ? TouchAction::Began
                                     : e.phase == "up" ? TouchAction::Ended
                                                       : TouchAction::Moved;
                // Scripted touches share one device number, so `finger` alone tells them apart.
                work.events.push_back(TouchEvent{
                    .device = 1, .finger = e.finger, .action = action, .position = toScreen(e.at)});
                return work;
            }
            case ScriptEvent::Kind::PressButton: {
                // The button as drawn in the last frame; the release lands a frame later.
                std::optional<Vec2> center = ButtonLocator::CenterOf(e.label);
                // A missing button costs a warning and this frame; the script goes on with its
                // next event.
                if (!center) {
                    Log::Warning("Input script: no on-screen button \"" + e.label + "\" to press");
                    return work;
                }
                Vec2 p = toScreen(*center);
                work.events.push_back(MouseMoveEvent{.position = p});
                work.events.push_back(
                    MouseButtonEvent{.button = MouseButton::Left, .pressed = true, .position = p});
                work.events.push_back(
                    MouseButtonEvent{.button = MouseButton::Left, .pressed = false, .position = p});
                return work;
            }
            case ScriptEvent::Kind::Wheel: {
                Vec2 p = toScreen(e.at);
                // The wheel event below is given no position, so this move is what says where the
                // turn happens.
                work.events.push_back(MouseMoveEvent{.position = p});
                work.events.push_back(WheelEvent{.delta = {0, e.delta}});
                return work;
            }
            case ScriptEvent::Kind::Text:
                work.events.push_back(TextEvent{.utf8 = e.text});
                return work;
            case ScriptEvent::Kind::Key:
                for (Key k : e.keys) work.events.push_back(KeyEvent{.key = k, .pressed = true});
                // Releases are queued in reverse: "ctrl+z" goes down as ctrl, z and comes up as z,
                // ctrl, so the modifier outlasts the key it modifies.
                for (auto it = e.keys.rbegin(); it != e.keys.rend(); ++it)
                    pendingKeyUps_.push_back(*it);
                return work;
        }
    }
    // Reached once the script has run out; the last key releases may still be in `work`.
    return work;
}

}  // namespace qb
