/*
 * Connects calls from the world to the tools by installing a function in each late-bound slot, so
 * the world code needs no tool headers. The functions capture nothing: those that need a live
 * service look up its Instance at the moment of the call, which lets them be installed before a
 * scene exists and keep working when the scene changes. Others go through static members and need
 * no Instance check here. ContextActions and DragTool have slots of their own, filled the same way
 * with the resizer's answers.
 */
#include "tools/tools_links.h"

#include "tools/camera_movement.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "tools/description_manager.h"
#include "tools/drag_tool.h"
#include "tools/resizer.h"
#include "tools/selecting_manager.h"
#include "world/physical_behaviour.h"
#include "world/world_links.h"

namespace qb {

namespace {
// Units are added to and removed from the selection through static functions, and the open state
// is a static flag; showing and hiding the menu need a live ContextMenu and are skipped without
// one.
void InstallSelectionAndMenu() {
    WorldLinks::addSelectable.Install(
        [](PhysicalBehaviour& unit) { SelectingManager::AddUnit(unit); });
    WorldLinks::removeSelectable.Install(
        [](PhysicalBehaviour& unit) { SelectingManager::RemoveUnit(unit); });
    WorldLinks::isContextMenuOpen.Install([]() -> bool { return ContextMenu::isContextOpened; });
    WorldLinks::hideContextMenu.Install([] {
        if (ContextMenu::Instance) ContextMenu::Instance->HideContextMenu();
    });
    WorldLinks::showContextMenu.Install([](PhysicalBehaviour& unit) {
        if (ContextMenu::Instance) ContextMenu::Instance->ShowContextMenu(&unit.gameObject());
    });
    WorldLinks::createContextButton.Install(
        [](const std::string& text, std::function<void()> action, int defaultSiblingIndex,
           bool customSiblingIndex, int siblingIndex, bool createBorder) {
            ContextButton::Create(text, std::move(action), defaultSiblingIndex, customSiblingIndex,
                                  siblingIndex, createBorder, false);
        });
}

void InstallDragTool() {
    WorldLinks::draggedObject.Install([]() -> PhysicalBehaviour* {
        DragTool* tool = DragTool::Instance;
        // Both the tool and its dragged object must exist. The result is also null when
        // draggedPhysicalBehaviour is empty, so callers must expect null during a drag too.
        return tool && DragTool::draggedObject ? tool->draggedPhysicalBehaviour.Get() : nullptr;
    });
    WorldLinks::endDrag.Install([] {
        if (DragTool::Instance) DragTool::Instance->EndDrag();
    });
    WorldLinks::endPauseDrag.Install([](bool isDraggedDestroyed) {
        if (DragTool::Instance) DragTool::Instance->EndPauseDrag(isDraggedDestroyed);
    });
}

void InstallCamera() {
    // The followed object still counts while its destroy is pending: its own destroy hook asks.
    WorldLinks::cameraFollowTarget.Install([]() -> Transform* {
        CameraMovement* camera = CameraMovement::Instance;
        // isFollowing is tested as well as the target, so a target left over after following ended
        // is not reported.
        GameObject* followed =
            camera && CameraMovement::isFollowing ? camera->followTarget.Get() : nullptr;
        return followed ? &followed->transform() : nullptr;
    });
    // The menu's own stop, so the "Stop following" button goes too; a scene without the
    // menu still lets the camera go.
    WorldLinks::stopFollowing.Install([] {
        if (ContextActions::Instance)
            ContextActions::Instance->StopFollowing();
        else if (CameraMovement::Instance)
            CameraMovement::Instance->SetFollow(nullptr, false);
    });
    WorldLinks::isCameraZooming.Install([]() -> bool { return CameraMovement::isZooming; });
    // Writes a static flag, so the block can be set with no camera in the scene.
    WorldLinks::setCameraMovementBlocked.Install(
        [](bool blocked) { CameraMovement::isMovementBlocked = blocked; });
}

// The context menu's resize buttons and the drag tool's carrying of a resized group.
void InstallResizer() {
    // Passes the target on as it is; null is the value that hideResizer uses to put the gizmo
    // away.
    ContextActions::setResizable.Install([](Transform* target) {
        if (Resizer::Instance) Resizer::Instance->SetResizable(target);
    });
    ContextActions::hideResizer.Install([] {
        // Does nothing if the gizmo is not shown, so hiding twice is harmless.
        if (Resizer::Instance && Resizer::Instance->IsShown())
            Resizer::Instance->SetResizable(nullptr);
    });
    ContextActions::isResizingGroup.Install(
        []() -> bool { return Resizer::Instance && Resizer::Instance->isResizingGroup; });
    // Gives the drag tool the object that holds the resized group, or null without a resizer.
    DragTool::resizingGroup.Install([]() -> GameObject* {
        return Resizer::Instance ? Resizer::Instance->GroupHolder() : nullptr;
    });
}

void InstallDescription() {
    WorldLinks::showDescription.Install(
        [](const std::string& text) { DescriptionManager::ShowDescription(text); });
    WorldLinks::hideDescription.Install([] { DescriptionManager::HideDescription(); });
}
}  // namespace

// The groups fill different slots, so their order here does not matter.
void InstallToolsLinks() {
    InstallSelectionAndMenu();
    InstallDragTool();
    InstallCamera();
    InstallResizer();
    InstallDescription();
}

}  // namespace qb
