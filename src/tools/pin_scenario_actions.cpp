/*
 * Turns the scripted "pin" and "resize" actions into the touches a player would make, and adds
 * shape and pin data to scene dumps. An action checks its arguments first, then feeds touch events
 * to the scene frame by frame, so the work is done by the same tool code that serves a real
 * finger: PinTool for a pin, ResizeTool for a handle. It reaches the tools through the
 * ToolsManager, ContextActions and Resizer instances, and gives up when the ones it needs do not
 * exist. Nothing is available to scripts until RegisterPinScenarioActions has run.
 */
#include "tools/pin_scenario_actions.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "platform/input/input_event.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tools/context_actions.h"
#include "tools/pin.h"
#include "tools/resize_tool.h"
#include "tools/resizer.h"
#include "tools/tool_scenario_actions.h"
#include "tools/tools_manager.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
constexpr int64_t kScriptDevice = 7;  // the scenarios' own touch device
// Converts a resize's "seconds" into a number of move frames: the default 0.3 s gives 18.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Began, Moved and Ended all carry the same device and finger numbers, so together they read as
// one continuous touch. The world point is converted to screen space anew for each event.
TouchEvent Finger(Scene& scene, TouchAction action, Vec2 world) {
    return TouchEvent{.device = kScriptDevice,
                      .finger = 1,
                      .action = action,
                      .position = WorldToScreen(scene, world)};
}

// Widened to double before rounding so that float noise does not reach the dump: 1.23456 becomes
// 12345.6, then 12346, then 1.2346.
double Round4(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// The tool bar's own switch, so the tool column shows what the script chose.
void SelectToolLike(ToolsManager& tools, ToolKind kind, int cable) {
    // The plain selection comes first and the wanted tool is applied on top of it. The cable id
    // matters only for the wire tool.
    tools.SelectTool();
    switch (kind) {
        case ToolKind::Move:
            tools.SelectMove();
            break;
        case ToolKind::Interact:
            tools.SetInteractTool(true);
            break;
        case ToolKind::Pin:
            tools.SelectPin();
            break;
        case ToolKind::UnbreakablePin:
            tools.SelectUnbreakablePin();
            break;
        case ToolKind::Wire:
            tools.SelectWire(cable);
            break;
    }
}

// Every argument is checked before the first frame runs, so a malformed action leaves the scene
// untouched. The pin itself is made by PinTool::Update during the Began frame, which means a press
// over the interface or on something that is not a physical object drops nothing.
std::string DropPin(ScenarioContext& c, const Json& a) {
    Vec2 at;
    if (!a.contains("at") || !ReadPoint(a["at"], at.x, at.y) || !std::isfinite(at.x) ||
        !std::isfinite(at.y))
        return "\"at\" must be [x, y]";
    bool unbreakable = false;
    if (a.contains("unbreakable")) {
        if (!a["unbreakable"].is_boolean()) return "\"unbreakable\" must be true or false";
        unbreakable = a["unbreakable"].get<bool>();
    }
    if (!ToolsManager::Instance) return ScenarioActions::kNotHandled;
    Scene& scene = c.scene;
    // A frame first, so that services made with the scene have had their first frame (the
    // tool switch picks the move tool on its own) before the pin tool is chosen.
    RunInputFrame(scene);
    // Read again because a frame has run since the check above.
    ToolsManager* tools = ToolsManager::Instance;
    if (!tools || !tools->pinTool) return ScenarioActions::kNotHandled;
    // The tool in use before goes back afterwards, so a script can go on dragging.
    ToolKind before = tools->selectedTool;
    // Wire removal is a flag beside the selected tool, so it has to be remembered separately from
    // `before`.
    bool removing = tools->isWireDeleting;
    int cable = tools->currentCableId;
    SelectToolLike(*tools, unbreakable ? ToolKind::UnbreakablePin : ToolKind::Pin, cable);
    RunInputFrame(scene, {Finger(scene, TouchAction::Began, at)});
    RunInputFrame(scene, {Finger(scene, TouchAction::Ended, at)});
    RunInputFrame(scene);  // the pin's first frame: it joins its objects or goes
    // Three more frames have passed, so the instance is looked up again rather than trusting
    // `tools`.
    if (ToolsManager* now = ToolsManager::Instance) {
        SelectToolLike(*now, before, cable);
        // Comes after the tool switch, so the restored selection cannot override it.
        if (removing) now->TurnWireRemoving();
    }
    RunInputFrame(scene);
    return {};
}

// The numbers are those of ResizeTool::axis; -1 marks an unknown name and must be rejected before
// Resizer::Handle is asked.
int HandleAxis(const std::string& name) {
    if (name == "width") return 0;
    if (name == "height") return 1;
    if (name == "uniform") return 2;
    return -1;
}

// In group mode gizmo.resizable is empty, so the members are searched instead. Counting a member
// as already being resized matters: opening the gizmo again would drop the group and clear the
// selection.
bool IsResizing(const Resizer& gizmo, const GameObject& object) {
    if (!gizmo.IsShown()) return false;
    if (gizmo.resizable.Get() == &object) return true;
    if (!gizmo.isResizingGroup) return false;
    for (const Ref<PhysicalBehaviour>& member : gizmo.resizingGroup)
        if (member.Get() && &member->gameObject() == &object) return true;
    return false;
}

// Opens the gizmo on `object` as the context menu's "Resize" does.
void OpenGizmo(Scene& scene, GameObject& object) {
    // With a context menu, its record of the resized object is kept in step with the gizmo.
    // Without one the gizmo is set directly, which requires Resizer::Instance to exist; Resize
    // checks that beforehand.
    if (ContextActions* actions = ContextActions::Instance) {
        if (actions->currentlyResizable) actions->StopResizing();
        ContextActions::setResizable(&object.transform());
        actions->currentlyResizable = Ref<GameObject>(object);
        actions->isStopResizingShown = true;
    } else {
        Resizer::Instance->SetResizable(&object.transform());
    }
    RunInputFrame(scene);  // the gizmo settles on its target and takes its size
}

// Drags one handle by "by" world units over "seconds", opening the gizmo first when it is not on
// the object yet. The gizmo stays open afterwards, so a following resize can go on with it.
std::string Resize(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    if (!a.contains("handle") || !a["handle"].is_string())
        return "\"handle\" must be \"width\", \"height\" or \"uniform\"";
    int axis = HandleAxis(a["handle"].get<std::string>());
    if (axis < 0) return "\"handle\" must be \"width\", \"height\" or \"uniform\"";
    Vec2 by;
    if (!a.contains("by") || !ReadPoint(a["by"], by.x, by.y) || !std::isfinite(by.x) ||
        !std::isfinite(by.y) || std::fabs(by.x) > 1000 || std::fabs(by.y) > 1000)
        return "\"by\" must be [dx, dy] within 1000 world units";
    float seconds = 0.3f;
    if (a.contains("seconds")) {
        if (!a["seconds"].is_number()) return "\"seconds\" must be a number";
        seconds = a["seconds"].get<float>();
        // Written as a negated comparison so that NaN is refused too.
        if (!(seconds >= 0) || seconds > 60) return "\"seconds\" must be between 0 and 60";
    }
    Resizer* gizmo = Resizer::Instance;
    if (!gizmo) return ScenarioActions::kNotHandled;
    Scene& scene = c.scene;
    if (!IsResizing(*gizmo, *object)) OpenGizmo(scene, *object);
    ResizeTool* handle = gizmo->Handle(axis);
    if (!handle || !gizmo->IsShown()) return "the resize gizmo could not be opened";

    // Read only after the gizmo has settled, since opening it moves and scales the handles.
    Vec2 start = handle->transform().position();
    RunInputFrame(scene, {Finger(scene, TouchAction::Began, start)});
    // At least one move frame is needed even for 0 seconds, because the press and the release do
    // not change the scale themselves.
    long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
    Vec2 last = start;
    for (long f = 1; f <= frames; ++f) {
        // Computed from the start each time, so no rounding error builds up and the last step
        // lands on start + by. With by = [1.8, 0] and 18 frames, each frame moves 0.1.
        last = start + by * (static_cast<float>(f) / static_cast<float>(frames));
        RunInputFrame(scene, {Finger(scene, TouchAction::Moved, last)});
    }
    // Lifts at the last moved point. ResizeTool does not drag on the release frame, so the final
    // scale is the one from the last move.
    RunInputFrame(scene, {Finger(scene, TouchAction::Ended, last)});
    RunInputFrame(scene);
    return {};
}

// What a resize changes: the scale, the body's mass and the size its colliders cover.
void DumpShape(const GameObject& o, Json& record) {
    const auto* physical = o.GetComponent<PhysicalBehaviour>();
    if (!physical) return;
    Vec2 s = o.transform().lossyScale();
    record["scale"] = {Round4(s.x), Round4(s.y)};
    if (const Rigidbody* body = physical->rb.Get()) record["mass"] = Round4(body->mass());
    std::vector<Collider*> colliders;
    o.GetComponents(colliders);
    // Grows to one box around all colliders: two that span x 0 to 1 and 2 to 3 give a width of 3.
    // Without colliders the box stays empty and the field is left out.
    Bounds covered;
    for (const Collider* collider : colliders) covered.Encapsulate(collider->bounds());
    if (!covered.empty) {
        Vec2 size = covered.size();
        record["colliderSize"] = {Round4(size.x), Round4(size.y)};
    }
}

// Pins ride on their second body as children, so they are listed here rather than among the
// objects.
void DumpPins(Scene& scene, Json& dump) {
    std::vector<Pin*> pins;
    scene.FindObjectsOfType(pins);
    Json list = Json::array();
    for (Pin* pin : pins) {
        // Leaves out pins that are about to go and those that have not made their joint yet.
        if (pin->gameObject().isDestroyQueued() || !pin->isJointCreated) continue;
        auto number = [](const Ref<PhysicalBehaviour>& p) {
            // A side without an object is written as null, so "joins" keeps two entries.
            return p ? Json(p->gameObject().number()) : Json(nullptr);
        };
        Vec2 at = pin->transform().position();
        list.push_back({{"number", pin->gameObject().number()},
                        {"position", {Round4(at.x), Round4(at.y)}},
                        {"pin",
                         {{"joins", {number(pin->firstBody), number(pin->secondBody)}},
                          {"unbreakable", pin->IsUnbreakable()}}}});
    }
    // The key is missing, not an empty list, when there are no pins.
    if (!list.empty()) dump["pins"] = std::move(list);
}
}  // namespace

void RegisterPinScenarioActions() {
    static bool registered = false;
    // A second call does nothing, so the actions and dump fields are not registered twice.
    if (registered) return;
    registered = true;
    ScenarioActions::Register("pin", DropPin);
    ScenarioActions::Register("resize", Resize);
    ScenarioActions::AddObjectField(DumpShape);
    ScenarioActions::AddSceneField(DumpPins);
}

}  // namespace qb
