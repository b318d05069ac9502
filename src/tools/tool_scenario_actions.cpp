/*
 * Turns JSON scenario arguments into touch input or direct calls on the tools. The gesture
 * handlers check their arguments, convert world points to screen points and play a finger sequence
 * through RunInputFrame, which advances the scene one frame per call; zoom, grid, follow and tool
 * act on the services directly. A handler returns an empty string on success, a message for bad
 * arguments, or kNotHandled when a service it checks for is absent. DumpTools reports the
 * resulting state.
 */
#include "tools/tool_scenario_actions.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/static_state.h"
#include "platform/harness/scenario_actions.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/json_records.h"
#include "tools/camera_movement.h"
#include "tools/drag_tool.h"
#include "tools/raycast_controller.h"
#include "tools/tools_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int64_t kScriptDevice = 7;  // the scenario's own touch device
constexpr float kSecondFingerPixels = 140;

// Kept between calls, so a finger put down in one RunInputFrame can be moved and lifted in later
// ones.
Input& HeadlessInput() {
    static SceneStatic<Input> input;
    return input;
}

// Frames needed for `seconds` of real time; at least one.
long FramesFor(float seconds) {
    // 0.5 s gives 30 frames; 0 s rounds to 0 and is raised to 1, which also keeps the callers'
    // divisions by the frame count valid.
    return std::max(1L, std::lround(seconds / kFrameSeconds));
}

TouchEvent Finger(int finger, TouchAction action, Vec2 screen) {
    return TouchEvent{
        .device = kScriptDevice, .finger = finger, .action = action, .position = screen};
}

// Stores the fallback first, so a missing key is a success with the default. Returns an empty
// string on success, otherwise the message to report.
std::string ReadSeconds(const Json& a, float& seconds, float fallback) {
    seconds = fallback;
    if (!a.contains("seconds")) return {};
    if (!a["seconds"].is_number()) return "\"seconds\" must be a number";
    seconds = a["seconds"].get<float>();
    // Written as a negated comparison so that NaN is refused too. The upper limit keeps one
    // gesture to about 36000 frames.
    if (!(seconds >= 0) || seconds > 600) return "\"seconds\" must be between 0 and 600";
    return {};
}

// The key is required here, unlike "seconds". Coordinates must be finite because they go on into
// screen positions.
std::string ReadAt(const Json& a, const char* key, Vec2& out) {
    if (!a.contains(key) || !ReadPoint(a[key], out.x, out.y) || !std::isfinite(out.x) ||
        !std::isfinite(out.y))
        return std::string("\"") + key + "\" must be [x, y]";
    return {};
}

// Sets `object` to a live object whenever the returned message is empty. An object already queued
// for destruction counts as missing.
std::string ReadObject(ScenarioContext& c, const Json& a, GameObject*& object) {
    int number = 0;
    if (!a.contains("object") || !FromJson(a["object"], number))
        return "\"object\" must be an object number";
    object = c.scene.FindByNumber(number);
    if (!object || object->isDestroyQueued()) return "no object with that number";
    return {};
}

// Presses finger 1 on a world point, holds it `seconds` (moving along `path` when given, equal
// time per segment) and lifts it at the last point.
void PressAlong(Scene& scene, Vec2 start, const std::vector<Vec2>& path, float seconds) {
    // The press has a frame of its own before the timed ones, so a 0.5 s hold runs 33 frames in
    // all: 1 down, 30 held, 1 up and 1 after.
    RunInputFrame(scene, {Finger(1, TouchAction::Began, WorldToScreen(scene, start))});
    long frames = FramesFor(seconds);
    Vec2 last = start;
    std::vector<Vec2> points{start};
    points.insert(points.end(), path.begin(), path.end());
    for (long f = 1; f <= frames; ++f) {
        std::vector<InputEvent> events;
        if (points.size() > 1) {
            // t counts segments travelled. With two path points and 30 frames, frame 15 gives t =
            // 1, the first path point, and frame 30 gives t = 2, the end.
            float t = static_cast<float>(f) / static_cast<float>(frames) *
                      static_cast<float>(points.size() - 1);
            // At the last frame t equals the number of segments, one past the last valid index;
            // the clamp picks the last segment and leaves local at 1, which lands exactly on the
            // final point.
            size_t segment = std::min(points.size() - 2, static_cast<size_t>(t));
            float local = t - static_cast<float>(segment);
            last = points[segment] + (points[segment + 1] - points[segment]) * local;
            // Converted anew each frame, so the finger stays on the world path even if the camera
            // moves during the drag.
            events.push_back(Finger(1, TouchAction::Moved, WorldToScreen(scene, last)));
        }
        // Without a path no event is sent; the finger stays down because nothing has ended it.
        RunInputFrame(scene, events);
    }
    RunInputFrame(scene, {Finger(1, TouchAction::Ended, WorldToScreen(scene, last))});
    RunInputFrame(scene);  // the frame after the release: edges clear, the camera settles
}

// Grabs the object at its transform position and pulls it through the world points of "path";
// without a path it is only held. All arguments are checked before the first frame, so a bad one
// leaves the scene untouched.
std::string Drag(ScenarioContext& c, const Json& a) {
    GameObject* object = nullptr;
    if (auto e = ReadObject(c, a, object); !e.empty()) return e;
    float seconds = 0;
    if (auto e = ReadSeconds(a, seconds, 0.5f); !e.empty()) return e;
    std::vector<Vec2> path;
    if (a.contains("path")) {
        if (!a["path"].is_array()) return "\"path\" must be a list of [x, y] points";
        for (const Json& p : a["path"]) {
            Vec2 point;
            if (!ReadPoint(p, point.x, point.y)) return "\"path\" must be a list of [x, y] points";
            path.push_back(point);
        }
    }
    if (!DragTool::Instance) return ScenarioActions::kNotHandled;
    PressAlong(c.scene, object->transform().position(), path, seconds);
    return {};
}

// Short and long presses differ only in the default hold, 1 frame against 30; an explicit
// "seconds" overrides either.
std::string Press(ScenarioContext& c, const Json& a, bool longPress) {
    Vec2 at;
    if (auto e = ReadAt(a, "at", at); !e.empty()) return e;
    float seconds = 0;
    if (auto e = ReadSeconds(a, seconds, longPress ? 0.5f : kFrameSeconds); !e.empty()) return e;
    PressAlong(c.scene, at, {}, seconds);
    return {};
}

// Spreads or closes two fingers lying level around a world point, with "from" and "to" as their
// distances in screen pixels.
std::string Pinch(ScenarioContext& c, const Json& a) {
    Vec2 at;
    if (auto e = ReadAt(a, "at", at); !e.empty()) return e;
    if (!a.contains("from") || !a["from"].is_number() || !a.contains("to") || !a["to"].is_number())
        return "\"from\" and \"to\" must be finger distances in pixels";
    float from = a["from"].get<float>(), to = a["to"].get<float>();
    if (!(from >= 0) || !(to >= 0) || from > 10000 || to > 10000)
        return "finger distances must be 0 to 10000 pixels";
    float seconds = 0;
    if (auto e = ReadSeconds(a, seconds, 0.5f); !e.empty()) return e;
    Scene& scene = c.scene;
    // Taken once, so the fingers stay centred on the same screen point while the view changes
    // under them.
    Vec2 center = WorldToScreen(scene, at);
    auto fingers = [&](float d) {
        // Each finger takes half the distance: 100 pixels puts them 50 left and 50 right of the
        // centre.
        return std::pair{center - Vec2{d * 0.5f, 0}, center + Vec2{d * 0.5f, 0}};
    };
    auto [a0, b0] = fingers(from);
    // The fingers land in separate frames, so the scene sees a single touch before it becomes a
    // pinch.
    RunInputFrame(scene, {Finger(1, TouchAction::Began, a0)});
    RunInputFrame(scene, {Finger(2, TouchAction::Began, b0)});
    long frames = FramesFor(seconds);
    Vec2 a1 = a0, b1 = b0;
    for (long f = 1; f <= frames; ++f) {
        // From 100 to 300 pixels over 30 frames, frame 15 has the fingers 200 apart and frame 30
        // exactly 300.
        float d = from + (to - from) * static_cast<float>(f) / static_cast<float>(frames);
        std::tie(a1, b1) = fingers(d);
        RunInputFrame(scene,
                      {Finger(1, TouchAction::Moved, a1), Finger(2, TouchAction::Moved, b1)});
    }
    RunInputFrame(scene, {Finger(2, TouchAction::Ended, b1)});
    RunInputFrame(scene, {Finger(1, TouchAction::Ended, a1)});
    RunInputFrame(scene);
    return {};
}

// Holds the object with finger 1 and swings finger 2 around it on a circle of fixed radius, so the
// angle between the fingers changes but their distance does not.
std::string RotateHeld(ScenarioContext& c, const Json& a) {
    GameObject* object = nullptr;
    if (auto e = ReadObject(c, a, object); !e.empty()) return e;
    if (!a.contains("degrees") || !a["degrees"].is_number()) return "\"degrees\" must be a number";
    float degrees = a["degrees"].get<float>();
    if (!std::isfinite(degrees) || std::fabs(degrees) > 3600)
        return "\"degrees\" must be -3600 to 3600";
    float seconds = 0;
    if (auto e = ReadSeconds(a, seconds, 0.5f); !e.empty()) return e;
    if (!DragTool::Instance) return ScenarioActions::kNotHandled;
    Scene& scene = c.scene;
    // A fixed screen point: finger 1 gets no move events, so it is also the right place to lift it
    // at the end.
    Vec2 hold = WorldToScreen(scene, object->transform().position());
    Vec2 second = hold + Vec2{kSecondFingerPixels, 0};
    RunInputFrame(scene, {Finger(1, TouchAction::Began, hold)});
    RunInputFrame(scene, {Finger(2, TouchAction::Began, second)});
    // The turn takes effect after the drag tool's delay; hold both fingers still until then.
    for (long f = 0; f < FramesFor(DragTool::Instance->rotateTime + 0.05f); ++f)
        RunInputFrame(scene);
    long frames = FramesFor(seconds);
    for (long f = 1; f <= frames; ++f) {
        // The angle is worked out from the start each frame instead of being added up, so rounding
        // does not build up: 90 degrees over 30 frames is 3 per frame and ends on 90.
        second = hold + Rotate({kSecondFingerPixels, 0},
                               degrees * static_cast<float>(f) / static_cast<float>(frames));
        RunInputFrame(scene, {Finger(2, TouchAction::Moved, second)});
    }
    // Six still frames let the object catch up with the last angle before a finger lifts. Finger 2
    // then goes first, a frame apart from finger 1, so the turn ends while the object is still
    // held.
    for (long f = 0; f < FramesFor(0.1f); ++f) RunInputFrame(scene);
    RunInputFrame(scene, {Finger(2, TouchAction::Ended, second)});
    RunInputFrame(scene);
    RunInputFrame(scene, {Finger(1, TouchAction::Ended, hold)});
    RunInputFrame(scene);
    return {};
}

// A screen point over nothing that could be dragged, for a pan: the screen centre, else the
// first of a few points around it.
std::optional<Vec2> FreeScreenPoint(Scene& scene) {
    Camera* camera = Utility::MainCamera(scene);
    if (!camera) return std::nullopt;
    PixelSize size = camera->pixelSize();
    // The base point is at half the width and 0.6 of the height: (400, 360) on an 800 by 600
    // screen.
    Vec2 center{static_cast<float>(size.width) * 0.5f, static_cast<float>(size.height) * 0.6f};
    // The offsets keep the tried points within 0.1 to 0.9 of the width and 0.4 to 0.8 of the
    // height, so they are all on the screen. The middle column is tried first.
    for (float fx : {0.0f, -0.25f, 0.25f, -0.4f, 0.4f})
        for (float fy : {0.0f, 0.2f, -0.2f}) {
            Vec2 screen = center + Vec2{fx * static_cast<float>(size.width),
                                        fy * static_cast<float>(size.height)};
            bool blocked = false;
            for (const PointerHit& h :
                 RaycastController::HitsAt(scene, camera->ScreenToWorldPoint(screen)))
                if (h.object && h.object->GetComponent<PhysicalBehaviour>()) blocked = true;
            if (!blocked) return screen;
        }
    // With every point blocked the base point is still returned, so the result is empty only when
    // there is no camera.
    return center;
}

// Moves the view by a world distance through a one-finger swipe, so the camera's own input
// handling and limits decide where it ends up.
std::string Pan(ScenarioContext& c, const Json& a) {
    Vec2 by;
    if (auto e = ReadAt(a, "by", by); !e.empty()) return e;
    Scene& scene = c.scene;
    Camera* camera = Utility::MainCamera(scene);
    if (!camera || !CameraMovement::Instance) return ScenarioActions::kNotHandled;
    std::optional<Vec2> start = FreeScreenPoint(scene);
    // Moving the view by `by` means the finger moves the other way, by as many pixels.
    Vec2 worldPerPixel = camera->ScreenToWorldPoint({1, 1}) - camera->ScreenToWorldPoint({0, 0});
    // Subtracting two neighbouring pixels cancels the camera position and leaves the scale. At
    // 0.05 units per pixel, a "by" of [2, 0] moves the finger 40 pixels left.
    Vec2 fingerMove{-by.x / worldPerPixel.x, -by.y / worldPerPixel.y};
    // Holds a value here: the camera was checked above, and FreeScreenPoint is empty only without
    // one.
    Vec2 p = *start;
    RunInputFrame(scene, {Finger(1, TouchAction::Began, p)});
    long frames = FramesFor(0.25f);
    for (long f = 1; f <= frames; ++f) {
        p = *start + fingerMove * (static_cast<float>(f) / static_cast<float>(frames));
        RunInputFrame(scene, {Finger(1, TouchAction::Moved, p)});
    }
    RunInputFrame(scene, {Finger(1, TouchAction::Ended, p)});
    RunInputFrame(scene);
    return {};
}

// Hands the size straight to the camera and runs no frame. Only finiteness is checked here.
std::string Zoom(ScenarioContext& c, const Json& a) {
    (void)c;
    if (!a.contains("size") || !a["size"].is_number()) return "\"size\" must be a number";
    float size = a["size"].get<float>();
    if (!std::isfinite(size)) return "\"size\" must be a number";
    if (!CameraMovement::Instance) return ScenarioActions::kNotHandled;
    CameraMovement::Instance->SetSize(size);
    return {};
}

std::string Grid(ScenarioContext&, const Json& a) {
    if (!a.contains("on") || !a["on"].is_boolean()) return "\"on\" must be true or false";
    if (!DragTool::Instance) return ScenarioActions::kNotHandled;
    DragTool::Instance->grid = a["on"].get<bool>();
    return {};
}

std::string Follow(ScenarioContext& c, const Json& a) {
    if (!CameraMovement::Instance) return ScenarioActions::kNotHandled;
    // An explicit null stops following; a missing key falls through to ReadObject and is reported
    // as an error.
    if (a.contains("object") && a["object"].is_null()) {
        CameraMovement::Instance->SetFollow(nullptr, false);
        return {};
    }
    GameObject* object = nullptr;
    if (auto e = ReadObject(c, a, object); !e.empty()) return e;
    CameraMovement::Instance->SetFollow(&object->transform(), true);
    // One frame lets the camera react to its new target before the next action or dump.
    RunInputFrame(c.scene);
    return {};
}

std::string Tool(ScenarioContext& c, const Json& a) {
    if (!a.contains("name") || !a["name"].is_string()) return "\"name\" must name a tool";
    ToolsManager* tools = ToolsManager::Instance;
    if (!tools) return ScenarioActions::kNotHandled;
    std::string name = a["name"].get<std::string>();
    // Cable 0 is used when none is given. A bad value is refused for every tool name, not only for
    // "wire".
    int cable = 0;
    if (a.contains("cable") && !FromJson(a["cable"], cable))
        return "\"cable\" must be an integer that fits 32 bits";
    if (name == "wire-remove") {
        // Must be read before SelectTool(), which clears the flag. The action is a toggle: when
        // removal was off, TurnWireRemoving() switches it on; when it was on, SelectTool() has
        // already ended it and the move tool takes over.
        bool wasRemoving = tools->isWireDeleting;
        tools->SelectTool();
        if (!wasRemoving)
            tools->TurnWireRemoving();
        else
            tools->SelectMove();
        RunInputFrame(c.scene);
        return {};
    }
    // Unknown names are refused before SelectTool(), so a typing mistake leaves the current tool
    // enabled.
    if (name != "move" && name != "interact" && name != "pin" && name != "unbreakable-pin" &&
        name != "wire")
        return "unknown tool \"" + name +
               "\" (move, interact, pin, unbreakable-pin, wire, wire-remove)";
    tools->SelectTool();
    if (name == "move")
        tools->SelectMove();
    else if (name == "interact")
        tools->SetInteractTool(true);
    else if (name == "pin")
        tools->SelectPin();
    else if (name == "unbreakable-pin")
        tools->SelectUnbreakablePin();
    else
        tools->SelectWire(cable);
    RunInputFrame(c.scene);
    return {};
}

const char* ToolName(const ToolsManager& tools) {
    // Tested first because wire removal is a separate flag: selectedTool still holds the tool
    // chosen before it.
    if (tools.isWireDeleting) return "wire-remove";
    switch (tools.selectedTool) {
        case ToolKind::Move:
            return "move";
        case ToolKind::Interact:
            return "interact";
        case ToolKind::Pin:
            return "pin";
        case ToolKind::UnbreakablePin:
            return "unbreakable-pin";
        case ToolKind::Wire:
            return "wire";
    }
    return "move";
}

// Rounds to four decimals in double, so that 0.1f, which widens to about 0.1000000015, is dumped
// as 0.1.
double Round4(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// Adds a section only for a service that belongs to the dumped scene, since Instance may point
// into another one. Absent services leave their keys out, while null for "following" or "dragged"
// means the service is there with no target.
void DumpTools(Scene& scene, Json& dump) {
    if (CameraMovement* movement = CameraMovement::Instance;
        movement && &movement->scene() == &scene) {
        Vec2 p = movement->RestingPosition();
        Json following = nullptr;
        if (Transform* t = CameraMovement::isFollowing ? movement->FollowTransform() : nullptr)
            following = t->gameObject().number();
        dump["camera"] = {{"position", {Round4(p.x), Round4(p.y)}},
                          {"size", Round4(movement->Size())},
                          {"following", following}};
    }
    if (DragTool::Instance && &DragTool::Instance->scene() == &scene) {
        GameObject* dragged = DragTool::draggedObject.Get();
        dump["dragged"] = dragged ? Json(dragged->number()) : Json(nullptr);
        dump["grid"] = DragTool::Instance->grid;
    }
    if (ToolsManager::Instance && &ToolsManager::Instance->scene() == &scene)
        dump["tool"] = ToolName(*ToolsManager::Instance);
}
}  // namespace

// Without a main camera the world point comes back unchanged, so callers always get a usable
// value.
Vec2 WorldToScreen(Scene& scene, Vec2 world) {
    Camera* camera = Utility::MainCamera(scene);
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// Events are fed before BeginFrame() so the scene sees them in this very frame, and EndFrame()
// closes the input only after the scene has run.
void RunInputFrame(Scene& scene, const std::vector<InputEvent>& events) {
    Input* input = CurrentInput();
    bool headless = input == nullptr;
    if (headless) {
        input = &HeadlessInput();
        SetCurrentInput(input);
    }
    for (const InputEvent& e : events) input->Feed(e);
    input->BeginFrame();
    scene.Frame(kFrameSeconds);
    input->EndFrame();
    // The headless Input is withdrawn again, so outside this call CurrentInput() is null as
    // before; a program's own Input is left in place.
    if (headless) SetCurrentInput(nullptr);
}

// Later calls do nothing, so the actions and the dump field are registered once per process.
void RegisterToolScenarioActions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("drag", Drag);
    ScenarioActions::Register("press",
                              [](ScenarioContext& c, const Json& a) { return Press(c, a, false); });
    ScenarioActions::Register("longpress",
                              [](ScenarioContext& c, const Json& a) { return Press(c, a, true); });
    ScenarioActions::Register("pinch", Pinch);
    ScenarioActions::Register("rotate", RotateHeld);
    ScenarioActions::Register("pan", Pan);
    ScenarioActions::Register("zoom", Zoom);
    ScenarioActions::Register("grid", Grid);
    ScenarioActions::Register("follow", Follow);
    ScenarioActions::Register("tool", Tool);
    ScenarioActions::AddSceneField(DumpTools);
}

}  // namespace qb
