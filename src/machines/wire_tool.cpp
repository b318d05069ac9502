/*
 * Turns pointer presses and releases into cables. Update runs the gesture: StartCable instantiates
 * the template and sets the first marker, FinishCable chooses what the release lands on, and a
 * CreateLastPoint overload sets the second marker and calls Connect. Until then the cable is held
 * in currentCable and its cached components, while Block stops the camera and the drag tool.
 * Finishing and cancelling end in ResetParametres, which clears those references, so code that
 * still needs the cable must run before it.
 */
#include "machines/wire_tool.h"

#include <algorithm>

#include "creatures/destruction_behaviour.h"
#include "machines/cable_kinds.h"
#include "machines/wire_behaviour.h"
#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/line_renderer.h"
#include "tools/camera_movement.h"
#include "tools/drag_tool.h"
#include "tools/game_input.h"
#include "tools/raycast_controller.h"
#include "tools/tools_manager.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
struct ToolHit {
    GameObject* object = nullptr;
    PhysicalBehaviour* physical = nullptr;
    bool solid = false;  // on a collider that is no trigger
};

// Everything under a world point, topmost drawn first, each object once: solid when any of
// its colliders there is solid.
std::vector<ToolHit> HitsUnder(Scene& scene, Vec2 at) {
    // The ray has no direction, so it gathers the colliders at the point itself. HitsAt supplies
    // the order; this list just tells solid from trigger.
    std::vector<RaycastHit> raw = scene.System<PhysicsWorld>().RaycastAll(
        at, {0, 0}, RaycastController::kRayDistance, ~(1u << RaycastController::kIgnoredLayer));
    std::vector<ToolHit> hits;
    for (const PointerHit& hit : RaycastController::HitsAt(scene, at)) {
        GameObject* object = hit.object.Get();
        if (!object) continue;
        ToolHit entry{object, object->GetComponent<PhysicalBehaviour>(), false};
        for (const RaycastHit& r : raw) {
            Transform* t = r.transform();
            Collider* c = r.collider.Get();
            if (t && &t->gameObject() == object && c && !c->isTrigger()) entry.solid = true;
        }
        hits.push_back(entry);
    }
    return hits;
}
}  // namespace

void RegisterWithDestruction(PhysicalBehaviour& physical, GameObject& cable) {
    DestructionBehaviour* destruction = physical.destruction.Get();
    if (destruction && destruction->deactivateOnDestroy)
        destruction->connectedWires.emplace_back(cable);
}

WireTool& CreateWireToolService(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& holder = scene.CreateObject("Wire Tool");
    auto& tool = holder.AddComponent<WireTool>();
    tool.SetEnabled(false);
    // The switch may not be awake yet (the scene is still being built): find it by its object.
    GameObject* services = scene.Find("Tool Services");
    ToolsManager* tools = services ? services->GetComponent<ToolsManager>() : nullptr;
    if (!tools) tools = ToolsManager::Instance;
    if (tools) tools->wireTool = &tool;
    return tool;
}

WireTool::WireTool() {
    // The position in wires is the cable id, which StartCable uses as an index, so kinds are
    // pushed in id order.
    for (int id = 0; id < kCableKindCount; ++id) wires.push_back({CableTemplateName(id)});
}

void WireTool::OnEnable() {
    if (ToolsManager::Instance) currentCableId = ToolsManager::Instance->currentCableId;
}

void WireTool::OnDisable() {
    CancelCable();
}

void WireTool::Block(bool blocked) {
    // Remembers that this tool holds the block, so Update can lift it when the cable vanishes
    // without FinishCable or CancelCable running.
    blocked_ = blocked;
    CameraMovement::isMovementBlocked = blocked;
    if (DragTool::Instance) DragTool::Instance->canDrag = !blocked;
}

void WireTool::StartCable(PhysicalBehaviour& first, Vec2 at) {
    // The picker may change the kind while the tool stays live.
    if (ToolsManager::Instance) currentCableId = ToolsManager::Instance->currentCableId;
    // The early returns come before Block(true), so a failed start leaves camera and dragging
    // free. With 3 kinds, ids 0 to 2 pass; -1 and 3 stop here.
    if (currentCableId < 0 || currentCableId >= static_cast<int>(wires.size())) return;
    GameObject* cable = scene().Instantiate(wires[static_cast<size_t>(currentCableId)].cablePrefab);
    if (!cable) return;
    auto* wire = cable->GetComponent<WireBehaviour>();
    if (!wire) {
        scene().Destroy(*cable);
        return;
    }
    wire->id = currentCableId;
    wire->firstConnectionBehaviour = first;
    first.connectedWires.emplace_back(*wire);
    RegisterWithDestruction(first, *cable);
    currentCable = cable;
    currentBehaviour = wire;
    currentLineRenderer = cable->GetComponent<LineRenderer>();
    if (LineRenderer* line = currentLineRenderer.Get()) {
        line->SetPosition(0, at);
        line->SetPosition(1, at);
    }
    wire->firstPoint = CreateEndMarker(scene(), at, &first.transform());
    Block(true);
}

void WireTool::CreateLastPoint(PhysicalBehaviour& secondObject, Vec2 at) {
    WireBehaviour* wire = currentBehaviour.Get();
    if (!wire) return;
    wire->secondPoint = CreateEndMarker(scene(), at, &secondObject.transform());
    // Connect needs both markers, hence the order; ResetParametres reads connected, so it has to
    // follow.
    wire->Connect();
    ResetParametres();
}

void WireTool::CreateLastPoint(Vec2 position) {
    WireBehaviour* wire = currentBehaviour.Get();
    if (!wire) return;
    wire->secondPoint = CreateEndMarker(scene(), position, nullptr);
    wire->Connect();
    ResetParametres();
}

void WireTool::ResetParametres() {
    // A cable dropped before it was connected is not handed to ActionManager.
    if (WireBehaviour* wire = currentBehaviour.Get(); wire && wire->connected)
        ActionManager::AddWire(*wire);
    currentCable = nullptr;
    currentBehaviour = nullptr;
    currentLineRenderer = nullptr;
}

void WireTool::CancelCable() {
    if (GameObject* cable = currentCable.Get()) {
        Block(false);
        scene().Destroy(*cable);
    }
    ResetParametres();
}

void WireTool::FinishCable(Vec2 at) {
    std::vector<ToolHit> hits = HitsUnder(scene(), at);
    if (hits.empty()) {
        Block(false);
        CreateLastPoint(at);
        return;
    }
    for (const ToolHit& hit : hits) {
        // Hits run from the topmost down. Trigger, then solid crate ties the cable to the crate;
        // trigger, then a non-physical wall, then crate ends it in space, because the wall stops
        // the search.
        if (!hit.physical) break;  // something not physical: the end goes in space
        if (!hit.solid) continue;
        Block(false);
        // Must precede CreateLastPoint, which clears currentCable through ResetParametres.
        RegisterWithDestruction(*hit.physical, *currentCable.Get());
        CreateLastPoint(*hit.physical, at);
        return;
    }
    // True here means that each hit was physical but not solid, since a solid one returned above.
    // One such trigger puts the end in space; two keep the cable in hand, still blocked.
    const bool allTriggers =
        std::all_of(hits.begin(), hits.end(), [](const ToolHit& h) { return h.physical; });
    // Only triggers of physical objects, two or more: the next release tries again.
    if (allTriggers && hits.size() >= 2) return;
    Block(false);
    CreateLastPoint(at);
}

void WireTool::Update() {
    // The cable went while being drawn (its object was destroyed): free the camera and drag.
    if (blocked_ && !currentCable) {
        Block(false);
        ResetParametres();
    }
    Input* input = CurrentInput();
    if (!input) return;
    if (currentCable && input->IsKeyDown(Key::Escape)) {
        CancelCable();
        return;
    }
    const Vec2 at = Utility::mousePosition(scene());
    if (currentCable && GameInput::IsPointerUp()) {
        FinishCable(at);
        // After a handover the frame goes on to the press check, so a new cable can start in the
        // frame the old one ended.
        if (!GameInput::IsPointerHandedOver()) return;
    }
    if (!currentCable && GameInput::IsPointerDown() && !Utility::IsPointerOverUIObject()) {
        for (const ToolHit& hit : HitsUnder(scene(), at)) {
            // Triggers are passed over; the topmost solid object decides, and no cable starts if
            // it is not physical.
            if (!hit.solid) continue;
            if (hit.physical) StartCable(*hit.physical, at);
            break;
        }
        return;
    }
    if (LineRenderer* line = currentLineRenderer.Get(); line && GameInput::IsPointerHeld())
        line->SetPosition(1, at);
}

}  // namespace qb
