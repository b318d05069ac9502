/*
 * Lets scenarios draw and remove cables by playing finger events through whole input frames, and
 * adds cable and signal state to object dumps. DrawWire and RemoveWire check their arguments, put
 * ToolsManager in the right mode and then send touches built by Finger. Both return an empty
 * string on success and an error text otherwise. RegisterMachineScenarioActions hooks them up,
 * together with DumpWire and the parameter actions.
 */
#include "machines/machine_scenario_actions.h"

#include <cmath>
#include <string>

#include "machines/cable_kinds.h"
#include "machines/parameter_scenario_actions.h"
#include "machines/removable_wire.h"
#include "machines/signal_cable_behaviour.h"
#include "machines/signal_source.h"
#include "machines/wire_behaviour.h"
#include "machines/wire_tool.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "platform/input/input.h"
#include "platform/storage/json_records.h"
#include "tools/tool_scenario_actions.h"
#include "tools/tools_manager.h"
#include "tools/wire_deleter.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
constexpr int64_t kScriptDevice = 7;  // the scenario's own touch device, as the tools' actions
constexpr int kDrawFrames = 12;       // frames the finger takes from one end to the other

TouchEvent Finger(Scene& scene, TouchAction action, Vec2 world) {
    return TouchEvent{.device = kScriptDevice,
                      .finger = 1,
                      .action = action,
                      .position = WorldToScreen(scene, world)};
}

// Press and release go into separate frames so that both are seen as a touch, and the last frame
// runs with no finger event.
void Tap(Scene& scene, Vec2 at) {
    RunInputFrame(scene, {Finger(scene, TouchAction::Began, at)});
    RunInputFrame(scene, {Finger(scene, TouchAction::Ended, at)});
    RunInputFrame(scene);
}

// Returns an empty string when `out` is filled, otherwise the error text. Coordinates that are not
// finite are refused like a missing key.
std::string ReadWorldPoint(const Json& a, const char* key, Vec2& out) {
    if (!a.contains(key) || !ReadPoint(a[key], out.x, out.y) || !std::isfinite(out.x) ||
        !std::isfinite(out.y))
        return std::string("\"") + key + "\" must be [x, y]";
    return {};
}

std::string DrawWire(ScenarioContext& c, const Json& a) {
    int cable = 0;
    if (!a.contains("cable") || !ReadInteger(a["cable"], 0, kCableKindCount - 1, cable))
        return "\"cable\" must be a cable kind from 0 to " + std::to_string(kCableKindCount - 1);
    Vec2 from, to;
    if (auto e = ReadWorldPoint(a, "from", from); !e.empty()) return e;
    if (auto e = ReadWorldPoint(a, "to", to); !e.empty()) return e;
    ToolsManager* tools = ToolsManager::Instance;
    // Tested after the arguments, so a malformed action gets its own error even in a scene without
    // the tools.
    if (!tools || !WireTool::Instance) return ScenarioActions::kNotHandled;
    tools->SelectTool();
    tools->SelectWire(cable);
    // A frame without touches separates choosing the cable from the first press.
    RunInputFrame(c.scene);
    RunInputFrame(c.scene, {Finger(c.scene, TouchAction::Began, from)});
    // Starts at 1 because the press already stood on `from`. A drag from (0, 0) to (6, 0) moves
    // 0.5 units a frame, and step 12 lands on `to` before the finger lifts.
    for (int f = 1; f <= kDrawFrames; ++f) {
        Vec2 at = from + (to - from) * (static_cast<float>(f) / kDrawFrames);
        RunInputFrame(c.scene, {Finger(c.scene, TouchAction::Moved, at)});
    }
    RunInputFrame(c.scene, {Finger(c.scene, TouchAction::Ended, to)});
    RunInputFrame(c.scene);
    return {};
}

std::string RemoveWire(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* cable = ActionObject(c, a, error);
    if (!cable) return error;
    auto* removable = cable->GetComponent<RemovableWire>();
    // A missing RemovableWire and a handle that is not there both end as null, and so give the
    // same error.
    WireDeleter* handle = removable ? removable->createdDeleter.Get() : nullptr;
    if (!handle) return "object has no delete handle";
    ToolsManager* tools = ToolsManager::Instance;
    if (!tools) return ScenarioActions::kNotHandled;
    // Removal mode is switched on only when it is off, so two removals in a row do not call
    // TurnWireRemoving twice.
    if (!tools->isWireDeleting) {
        tools->SelectTool();
        tools->TurnWireRemoving();
    }
    RunInputFrame(c.scene);  // the shown handles take their places
    // The handle's position is read after the frame above, because that frame may move it.
    Tap(c.scene, handle->transform().position());
    return {};
}

void DumpWire(const GameObject& object, Json& record) {
    if (auto* wire = object.GetComponent<WireBehaviour>()) {
        // An end attached to nothing is written as null, which keeps it apart from an object
        // number.
        auto number = [](const Ref<PhysicalBehaviour>& end) -> Json {
            const PhysicalBehaviour* p = end.Get();
            return p ? Json(p->gameObject().number()) : Json(nullptr);
        };
        // Cables without a glow report "on" as false.
        const SignalCableBehaviour* glow = wire->signalCableBehaviour.Get();
        record["wire"] = {{"kind", wire->id},
                          {"signal", wire->isSignal},
                          {"from", number(wire->firstConnectionBehaviour)},
                          {"to", number(wire->secondConnectionBehaviour)},
                          {"on", glow && glow->isActivated}};
    }
    if (auto* source = object.GetComponent<SignalSource>())
        record["signal"] = {{"on", source->isActivated}};
}
}  // namespace

void RegisterMachineScenarioActions() {
    // The flag is static, so the actions and the dump field are not registered twice however many
    // callers ask.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("wire", DrawWire);
    ScenarioActions::Register("removewire", RemoveWire);
    ScenarioActions::AddObjectField(DumpWire);
    RegisterParameterScenarioActions();
}

}  // namespace qb
