/*
 * Turns pointer input into a rectangle selection and keeps the set of selected objects. Update()
 * starts a timer when a press lands on the world; if the press still qualifies when the timer
 * ends, the old selection is cleared, the rectangle opens, and Select() adds objects while the
 * pointer is held. The selection is stored twice, as an ordered list of handles and as a set of
 * object numbers for quick duplicate checks, so code that changes one must keep the other in step.
 * Opening and closing the rectangle also block and free the camera, so the two calls must stay
 * paired.
 */
#include "tools/selecting_manager.h"

#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tools/context_actions.h"
#include "tools/drag_tool.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

namespace {
void BlockCamera(bool blocked) {
    WorldLinks::setCameraMovementBlocked(blocked);
}

// Sweeps out dead handles along with the given unit, so stale entries go whenever some unit is
// removed.
void EraseUnit(std::vector<Ref<PhysicalBehaviour>>& list, const PhysicalBehaviour& unit) {
    std::erase_if(list, [&](const Ref<PhysicalBehaviour>& entry) {
        PhysicalBehaviour* live = entry.Get();
        return !live || live == &unit;
    });
}
}  // namespace

void SelectingManager::AddUnit(PhysicalBehaviour& unit) {
    units.emplace_back(unit);
}

void SelectingManager::RemoveUnit(PhysicalBehaviour& unit) {
    EraseUnit(units, unit);
    EraseUnit(selectedObjects, unit);
    selectedNumbers_.erase(unit.gameObject().number());
}

bool SelectingManager::IsSelected(const PhysicalBehaviour& unit) {
    for (const Ref<PhysicalBehaviour>& entry : selectedObjects)
        if (entry.Get() == &unit) return true;
    return false;
}

std::vector<PhysicalBehaviour*> SelectingManager::SelectedLive() {
    std::vector<PhysicalBehaviour*> live;
    live.reserve(selectedObjects.size());
    for (const Ref<PhysicalBehaviour>& entry : selectedObjects)
        if (PhysicalBehaviour* unit = entry.Get()) live.push_back(unit);
    return live;
}

void SelectingManager::ClearSelecting() {
    for (PhysicalBehaviour* unit : SelectedLive())
        if (SpriteRenderer* sprite = unit->spriteRenderer.Get()) sprite->color = unit->savedColor;
    selectedObjects = {};
    selectedNumbers_.clear();
}

bool SelectingManager::IsDragging() const {
    return static_cast<bool>(DragTool::draggedObject) || (WorldLinks::draggedObject() != nullptr);
}

void SelectingManager::Update() {
    const Input* input = CurrentInput();
    if (!input) return;

    // Release is handled before press, so a frame that holds both ends the old gesture first. It
    // does not look at canWork: a rectangle still closes if selecting was disallowed while it was
    // open.
    if (input->IsPointerUp()) {
        // Stopping the timer here is what keeps a short click from opening a rectangle.
        if (IsSequenceRunning(selectingCoroutine_)) StopSequence(selectingCoroutine_);
        if (isSelecting) EndSelecting();
        Utility::isHoldingUI = false;
    }
    if (input->IsPointerDown()) {
        if (Utility::IsPointerOverUIObject()) {
            Utility::isHoldingUI = true;
        } else if (!IsDragging()) {
            startMousePosition = input->PointerPosition();
            if (IsSequenceRunning(selectingCoroutine_)) StopSequence(selectingCoroutine_);
            selectingCoroutine_ = StartSequence(SelectingTimer());
        }
    }
    if (input->IsPointerHeld() && canWork && isSelecting) Select();
}

Sequence SelectingManager::SelectingTimer() {
    co_await WaitRealSeconds{kLongPressSeconds};
    const Input* input = CurrentInput();
    if (!input || !canWork) co_return;
    // The distance is measured once, when the wait ends. Moving from (100, 100) to (107, 109) is
    // about 11.4 pixels and passes; exactly 12 does not.
    if ((input->PointerPosition() - startMousePosition).Length() >= kLongPressSlopPixels) co_return;
    // Tested again because a drag may have begun during the wait.
    if (Utility::IsPointerOverUIObject() || IsDragging()) co_return;
    ClearSelecting();
    StartSelecting();
}

void SelectingManager::StartSelecting() {
    const Input* input = CurrentInput();
    // The anchor is where the pointer is now, which may differ slightly from where the press
    // began; that point serves only when there is no input.
    Vec2 pointer = input ? input->PointerPosition() : startMousePosition;
    selectRect = {.isShown = true, .anchor = pointer, .corner = pointer};
    BlockCamera(true);
    isSelecting = true;
    if (ContextActions* actions = ContextActions::Instance;
        actions && ContextActions::isResizingGroup())
        actions->StopResizing();
}

void SelectingManager::EndSelecting() {
    BlockCamera(false);
    isSelecting = false;
    selectRect.isShown = false;
}

bool SelectingManager::AddToSelection(PhysicalBehaviour& unit) {
    // Select() offers the same unit on every frame it lies inside. Without this early return a
    // second pass would save the tint as the unit's own colour, and ClearSelecting() could not
    // bring the original back.
    if (!selectedNumbers_.insert(unit.gameObject().number()).second) return false;
    selectedObjects.emplace_back(unit);
    if (SpriteRenderer* sprite = unit.spriteRenderer.Get()) {
        unit.savedColor = sprite->color;
        sprite->color = selectedColor;
    }
    return true;
}

// Others may append to the selection directly (saving adds the menu's object untinted), so
// the number set is rebuilt whenever it no longer matches the list.
void SelectingManager::SyncSelectedSet() {
    if (selectedNumbers_.size() == selectedObjects.size()) return;
    selectedNumbers_.clear();
    for (PhysicalBehaviour* unit : SelectedLive())
        selectedNumbers_.insert(unit->gameObject().number());
}

void SelectingManager::Select() {
    if (const Input* input = CurrentInput()) selectRect.corner = input->PointerPosition();
    Camera* camera = Utility::MainCamera(scene());
    if (!camera) return;
    SyncSelectedSet();
    // One projection for all units: the same mapping as Camera::WorldToScreenPoint.
    const PixelSize size = camera->pixelSize();
    const Affine2 worldToClip = camera->ViewProjection(size);
    const Vec2 halfScreen{static_cast<float>(size.width) * 0.5f,
                          static_cast<float>(size.height) * 0.5f};
    for (const Ref<PhysicalBehaviour>& entry : units) {
        PhysicalBehaviour* unit = entry.Get();
        if (!unit) continue;
        Vec2 clip = worldToClip.Apply(unit->transform().position());
        // Clip coordinates run from -1 to 1 across the screen: at a width of 1920, clip x 0.5
        // gives (0.5 + 1) * 960 = 1440.
        Vec2 screen{(clip.x + 1) * halfScreen.x, (clip.y + 1) * halfScreen.y};
        if (selectRect.Contains(screen)) AddToSelection(*unit);
    }
}

void SelectingManager::OnServiceDestroy() {
    // Otherwise the camera would stay blocked after the service is gone.
    if (isSelecting) EndSelecting();
}

}  // namespace qb
