/*
 * Switches tools in two steps: SelectTool() clears the old state, then one Select function or
 * SetInteractTool(true) records the new tool and enables its component. Callers must keep that
 * order, since the second step does not disable the previous tool.
 */
#include "tools/tools_manager.h"

#include <algorithm>

#include "tools/drag_tool.h"

namespace qb {

void ToolsManager::Start() {
    SelectTool();
    SelectMove();
}

void ToolsManager::SetToolEnabled(const Ref<Component>& tool, bool enabled) {
    // An empty reference is skipped, so a tool missing from the program can still be selected.
    if (Component* c = tool.Get()) c->SetEnabled(enabled);
}

void ToolsManager::DeselectAll() {
    if (DragTool::Instance) DragTool::Instance->SetEnabled(false);
    SetToolEnabled(wireTool, false);
    SetToolEnabled(pinTool, false);
}

void ToolsManager::SelectTool() {
    // TurnWireRemoving() is a toggle, so it is called only while removal is on.
    if (isWireDeleting) TurnWireRemoving();
    DeselectAll();
    SetInteractTool(false);
}

void ToolsManager::SelectMove() {
    selectedTool = ToolKind::Move;
    if (DragTool::Instance) DragTool::Instance->SetEnabled(true);
}

void ToolsManager::SelectWire(int cableId) {
    selectedTool = ToolKind::Wire;
    currentCableId = cableId;
    SetToolEnabled(wireTool, true);
}

void ToolsManager::SelectPin() {
    selectedTool = ToolKind::Pin;
    isUnbreakablePin = false;
    SetToolEnabled(pinTool, true);
}

void ToolsManager::SelectUnbreakablePin() {
    selectedTool = ToolKind::UnbreakablePin;
    isUnbreakablePin = true;
    SetToolEnabled(pinTool, true);
}

void ToolsManager::SetInteractTool(bool value) {
    isInteractTool = value;
    if (value) selectedTool = ToolKind::Interact;
    // Disables dragging for either value, so SelectMove() must come after SelectTool().
    if (DragTool::Instance) DragTool::Instance->SetEnabled(false);
}

void ToolsManager::TurnWireRemoving() {
    isWireDeleting = !isWireDeleting;
    // Drops references to markers that no longer exist before walking the list.
    std::erase_if(wireDeleters, [](const Ref<GameObject>& r) { return !r; });
    for (const Ref<GameObject>& marker : wireDeleters)
        if (GameObject* o = marker.Get()) o->SetActive(isWireDeleting);
}

void ToolsManager::TurnObject(GameObject& obj) {
    obj.SetActive(!obj.activeSelf());
}

}  // namespace qb
