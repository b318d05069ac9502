// The sandbox's HUD composer: every panel of the sandbox is drawn from here, in this order, each
// frame. A panel reserves its rectangle in the UI layout (ui.Layout()) when it is drawn, so the
// ones after it can stand clear of it; the order below is therefore part of the layout.
//
//   Update, before the tools and the player control read this frame's presses and sticks:
//     top bar           "top bar", top edge      Undo, Clear, time controls, Stats, Settings
//     tool column       "tool column", left edge
//     held buttons      "held buttons"           Activate, Auto-repeat while a device is held
//     inventory         "inventory", bottom edge; once settled, the view is lifted when the
//                       ground line would stand behind it
//     inspector         "inspector"
//     description       "description"            the line under the top bar while a cell is dragged
//     first-start hint  nothing: a card that takes no input, placed off the panels above
//     settings, statistics screens and the dialogue box: overlays over the whole HUD that
//                       reserve nothing (the dialogue box is drawn with the HUD hidden too)
//     colour picker     "color picker", in the middle, drawn with the HUD hidden too
//     player control    "control panel", "walk joystick", "arm joystick", "control actions":
//                       the joysticks stand in the free area, above the inventory and beside
//                       the tool column; the panel is placed off everything above
//   LateUpdate, after the tools opened, moved or closed the menu this frame:
//     stop buttons      "stop buttons"           top centre, moved off every panel above
//     context menu      "context menu", "context extra field", beside the finger
//
// The selection rectangle is drawn under all of them by its own view (SelectionRectView).
#include "content/scenes/sandbox_hud.h"

#include "common/audio_manager.h"
#include "common/dialogue_manager.h"
#include "common/settings_store.h"
#include "creatures/humanoid_controller.h"
#include "creatures/humanoid_controller_view.h"
#include "creatures/inspect_manager.h"
#include "frontend/settings_screen.h"
#include "frontend/statistics_screen.h"
#include "machines/color_picker_manager.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/camera_movement.h"
#include "tools/context_menu_view.h"
#include "tools/description_manager.h"
#include "world/inventory.h"
#include "world/utility.h"
#include "world/world_shortcuts.h"

namespace qb {

void SandboxHud::Update() {
    UiContext* ui = CurrentUi();
    Input* input = CurrentInput();
    if (!ui || !input) return;
    UpdateWorldShortcuts(*input, ui);
    if (input->IsKeyDown(Key::H) && !ui->WantsTextInput()) hidden = !hidden;
    if (!hidden) {
        DrawToolBar(*ui);
        DrawTools(*ui);
        DrawHeldButtons(*ui);
        if (Inventory::Instance) Inventory::Instance->Draw(*ui);
        KeepGroundAboveInventory(*ui);
        if (InspectManager::Instance) InspectManager::Instance->Draw(*ui);
        if (DescriptionManager::Instance) DescriptionManager::Instance->Draw(*ui);
        UpdateFirstStartHint(*input);
        if (hintShown) DrawFirstStartHint(*ui, *input);
        SettingsScreen::Draw(*ui, showSettings);
        StatisticsScreen::Draw(*ui, showStatistics);
    }
    const bool screenShown = showSettings || showStatistics;
    if (screenShown != screenShown_)
        AudioManager::PlayInterface(screenShown ? InterfaceSound::MenuOpen
                                                : InterfaceSound::MenuClose);
    screenShown_ = screenShown;
    // The dialogue box is drawn even with the HUD hidden: a question must always be answerable.
    if (DialogueManager::Instance) DialogueManager::Instance->Draw(*ui);
    if (ColorPickerManager::Instance) ColorPickerManager::Instance->Draw(*ui);
    if (HumanoidController* controller = HumanoidController::Instance) {
        if (hidden)
            HideHumanoidControls(*controller);
        else
            DrawHumanoidControls(*ui, *controller);
    }
}

void SandboxHud::UpdateFirstStartHint(const Input& input) {
    const double now = scene().time().unscaledTime();
    if (!hintDecided_) {
        hintDecided_ = true;
        StoredSettings& store = SettingsStore::Get();
        if (store.GetInt(kFirstStartHintKey, 0) != 0) return;
        // Remembered at once: a crash or a quit while it shows must not show it again.
        store.SetInt(kFirstStartHintKey, 1);
        SettingsStore::Save();
        hintShown = true;
        hintSince_ = now;
        return;
    }
    if (!hintShown) return;
    const double up = now - hintSince_;
    if (up >= kHintMostSeconds || (up >= kHintLeastSeconds && input.IsPointerDown()))
        hintShown = false;
}

void SandboxHud::KeepGroundAboveInventory(UiContext& ui) {
    // Auto-sized panels take their size in their first two frames.
    constexpr int kSettledFrame = 3;
    if (framesDrawn_ > kSettledFrame || ++framesDrawn_ != kSettledFrame) return;
    const std::optional<UiRect> inventory = ui.Layout().Find("inventory");
    Camera* camera = Utility::MainCamera(scene());
    CameraMovement* movement = CameraMovement::Instance;
    if (!inventory || !camera || !movement) return;
    const Vec2 resting = movement->RestingPosition();
    const float ground = ui.ToUi(camera->WorldToScreenPoint({resting.x, 0})).y;
    const float unitUp = ground - ui.ToUi(camera->WorldToScreenPoint({resting.x, 1})).y;
    // Room for a creature's feet: a fifth of a touch target between the ground and the panel.
    const float wanted = inventory->min.y - ui.Metrics().touchTarget * 0.2f;
    if (ground <= wanted || unitUp <= 0) return;
    movement->SetPosition({resting.x, resting.y - (ground - wanted) / unitUp});
}

void SandboxHud::LateUpdate() {
    UiContext* ui = CurrentUi();
    if (!ui) return;
    DrawStopButtons(*ui);
    DrawContextMenu(*ui);
}

}  // namespace qb
