// The actions play the gestures through the game's real input: mouse events at the screen
// points where the main camera shows the world points, one frame of 1/60 s after each event.
#include "tools/selection_scenario_actions.h"

#include <cmath>
#include <string>

#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "platform/input/input_event.h"
#include "platform/render/camera.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "tools/raycast_controller.h"
#include "tools/selecting_manager.h"
#include "tools/tool_scenario_actions.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The mouse of one gesture, through the tools' input frames (a headless Input when the run has
// none); every event is followed by one frame.
class HeadlessMouse {
  public:
    explicit HeadlessMouse(Scene& scene) : scene_(scene) {}

    // Empty without a main camera, which lets the actions report an error before any event is
    // sent.
    std::optional<Vec2> ToScreen(Vec2 world) const {
        if (!Utility::MainCamera(scene_)) return std::nullopt;
        return WorldToScreen(scene_, world);
    }
    void Move(Vec2 screen) { RunInputFrame(scene_, {MouseMoveEvent{screen}}); }
    // The move comes first in the same frame, so the pointer is already at the point when the
    // button goes down.
    void Press(Vec2 screen) {
        RunInputFrame(scene_, {MouseMoveEvent{screen}, MouseButtonEvent{.button = MouseButton::Left,
                                                                        .pressed = true,
                                                                        .position = screen}});
    }
    void Release(Vec2 screen) {
        RunInputFrame(
            scene_,
            {MouseButtonEvent{.button = MouseButton::Left, .pressed = false, .position = screen}});
    }
    void Wait(float realSeconds) {
        // Rounds up so the wait is never shorter than asked: 0.31 s is 18.6 frames and runs 19.
        auto frames = static_cast<long>(std::ceil(realSeconds / kFrameSeconds));
        for (long i = 0; i < frames; ++i) RunInputFrame(scene_);
    }

  private:
    Scene& scene_;
};

// Rounds to two decimals and drops trailing zeros: 2.504 becomes "2.5". The six decimals of
// to_string stop the trimming at the point, so 100 gives "100." and then "100", not "1".
std::string PointText(Vec2 p) {
    auto number = [](float v) {
        std::string text = std::to_string(std::round(v * 100) / 100);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    };
    return "[" + number(p.x) + ", " + number(p.y) + "]";
}

// Puts each label in quotes with commas between, as in "Activate", "Delete"; an empty list reads
// none.
std::string JoinLabels(const std::vector<std::string>& labels) {
    if (labels.empty()) return "none";
    std::string text;
    for (const std::string& label : labels) text += (text.empty() ? "\"" : ", \"") + label + "\"";
    return text;
}

// Plays a long press at `from` and a drag to `to`. The result is empty on success and otherwise a
// message for the scenario's writer. Both points are read and projected before the press, so bad
// arguments leave the mouse untouched.
std::string Select(ScenarioContext& c, const Json& a) {
    if (!SelectingManager::Instance) return ScenarioActions::kNotHandled;
    float fx = 0, fy = 0, tx = 0, ty = 0;
    if (!a.contains("from") || !ReadPoint(a["from"], fx, fy)) return "\"from\" must be [x, y]";
    if (!a.contains("to") || !ReadPoint(a["to"], tx, ty)) return "\"to\" must be [x, y]";
    HeadlessMouse mouse(c.scene);
    auto from = mouse.ToScreen({fx, fy});
    auto to = mouse.ToScreen({tx, ty});
    if (!from || !to) return "this scene has no main camera";
    mouse.Press(*from);
    // Past the long press, the pointer kept still.
    mouse.Wait(SelectingManager::kLongPressSeconds + 0.05f);
    if (!SelectingManager::Instance->isSelecting) {
        // The button must not stay down after a failure, or the next action would start in the
        // middle of this press.
        mouse.Release(*from);
        return "the long press at " + PointText({fx, fy}) +
               " opened no selection rectangle (it landed on an object, which starts a drag, "
               "or on the interface)";
    }
    // Each step is one frame in which the rectangle grows; from (100, 100) to (220, 160) it moves
    // by (10, 5). The path is straight, so every rectangle on the way lies within the last one and
    // still objects outside that one are not picked up.
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i)
        mouse.Move(*from + (*to - *from) * (static_cast<float>(i) / kSteps));
    // Update() closes the rectangle on release before Select() could run, so the last step above
    // must already have reached `to`.
    mouse.Release(*to);
    return {};
}

// Unlike the other two actions this plays no gesture; it calls the manager directly, which also
// restores the colours.
std::string Deselect(ScenarioContext&, const Json&) {
    if (!SelectingManager::Instance) return ScenarioActions::kNotHandled;
    SelectingManager::Instance->ClearSelecting();
    return {};
}

// Double-taps the object's origin, checks that the menu opened for that object, and then presses
// the button with the given label, if one is named. Without "button" the menu is left open.
std::string Menu(ScenarioContext& c, const Json& a) {
    ContextMenu* menu = ContextMenu::Instance;
    if (!menu || !ContextButton::Instance) return ScenarioActions::kNotHandled;
    if (!a.contains("object") || !a["object"].is_number_integer())
        return "\"object\" must be a number";
    const int number = a["object"].get<int>();
    GameObject* object = c.scene.FindByNumber(number);
    // An object already queued for destruction counts as missing, though it can still be found by
    // number.
    if (!object || object->isDestroyQueued())
        return "no object with number " + std::to_string(number);
    // Checked before the taps, so a malformed action does not leave a menu open behind it.
    if (a.contains("button") && !a["button"].is_string()) return "\"button\" must be a label";

    {
        HeadlessMouse mouse(c.scene);
        auto at = mouse.ToScreen(object->transform().position());
        if (!at) return "this scene has no main camera";
        // Two quick presses, as a player double-taps.
        for (int press = 0; press < 2; ++press) {
            mouse.Press(*at);
            mouse.Release(*at);
        }
        // Lets the double-press time run out, so that a press by the next action is not paired
        // with the second tap.
        mouse.Wait(PhysicalBehaviour::kDoublePressSeconds);
    }
    // An open menu is not enough: something else at the same point may have taken the taps. The
    // message therefore names what the pointer ray found.
    if (!ContextMenu::isContextOpened || menu->hitObject.Get() != object) {
        GameObject* hit = RaycastController::hit.object.Get();
        return "a double press on object " + std::to_string(number) +
               " opened no menu for it (the pointer ray found " +
               (hit ? "object " + std::to_string(hit->number()) : std::string("nothing")) + ")";
    }
    if (!a.contains("button")) return {};
    const std::string label = a["button"].get<std::string>();
    if (!ContextButton::Instance->PressLabel(label)) {
        std::vector<std::string> shown =
            ContextButton::Labels(ContextButton::Instance->buttonContent);
        // The extra labels are listed only while their field is shown, so the message matches what
        // a player would see.
        if (menu->isExtraFieldShown)
            for (const std::string& extra :
                 ContextButton::Labels(ContextButton::Instance->extraAnimationsContent))
                shown.push_back(extra);
        return "the menu of object " + std::to_string(number) + " has no button \"" + label +
               "\"; it shows " + JoinLabels(shown);
    }
    // One frame for the button's effects to play out before the next action or dump.
    c.step(kFrameSeconds);
    return {};
}

// Objects that cannot be selected get no "selected" field at all, so a missing field differs from
// false.
void DumpSelected(const GameObject& object, Json& record) {
    const auto* physical = object.GetComponent<PhysicalBehaviour>();
    if (!physical || !physical->isSelectable) return;
    record["selected"] = SelectingManager::IsSelected(*physical);
}

void DumpMenu(Scene&, Json& dump) {
    // Without the menu services this leaves out "selection" as well as "contextMenu".
    if (!ContextMenu::Instance || !ContextButton::Instance) return;
    ContextMenu& menu = *ContextMenu::Instance;
    Json state;
    state["open"] = static_cast<bool>(ContextMenu::isContextOpened);
    // While the menu is closed the object is null and both lists are empty, whatever the menu
    // still holds from its last use; the keys themselves are always written.
    GameObject* object = ContextMenu::isContextOpened ? menu.hitObject.Get() : nullptr;
    state["object"] = object ? Json(object->number()) : Json(nullptr);
    state["buttons"] = ContextMenu::isContextOpened
                           ? Json(ContextButton::Labels(ContextButton::Instance->buttonContent))
                           : Json::array();
    state["extraField"] =
        ContextMenu::isContextOpened && menu.isExtraFieldShown
            ? Json(ContextButton::Labels(ContextButton::Instance->extraAnimationsContent))
            : Json::array();
    dump["contextMenu"] = std::move(state);
    Json numbers = Json::array();
    for (PhysicalBehaviour* selected : SelectingManager::SelectedLive())
        numbers.push_back(selected->gameObject().number());
    dump["selection"] = std::move(numbers);
}
}  // namespace

void RegisterSelectionScenarioActions() {
    // The flag lasts for the whole process, not for one scene; the handlers receive their scene
    // with each call.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("select", Select);
    ScenarioActions::Register("deselect", Deselect);
    ScenarioActions::Register("menu", Menu);
    ScenarioActions::AddObjectField(DumpSelected);
    ScenarioActions::AddSceneField(DumpMenu);
}

}  // namespace qb
