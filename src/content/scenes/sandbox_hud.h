// SandboxHud: the sandbox's on-screen controls, drawn each frame over the world: the top bar
// at the top right (undo, clear, pause, slow motion with its percentage, settings and
// statistics), the tool bar down the left edge (move, interact, pin, unbreakable pin, wire, wire
// removal, snap grid; the selected tool lit), the activate and auto-repeat buttons while a
// device is held, the inventory panel, the creature inspector, the description line, the open
// screens, the dialogue box, the player-control panel and joysticks, the buttons that stop
// following and resizing, and the context menu. It also runs the desktop shortcuts. Headless
// runs have no UI and the HUD draws nothing. Every button is recorded with ButtonLocator under
// its label.
//
// It is the sandbox's one HUD composer: sandbox_hud.cpp draws every panel in one fixed order
// and names what each reserves in the UI layout (ui_layout.h); the sandbox's own panels are
// drawn in sandbox_hud_view.cpp.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace qb {

class Input;
class ToolsManager;
class UiContext;

class SandboxHud : public Component {
    QB_COMPONENT(SandboxHud)
  public:
    // Layout ids of the sandbox's own panels.
    static constexpr const char* kTopBarPanel = "top bar";
    static constexpr const char* kToolColumnPanel = "tool column";
    static constexpr const char* kHeldButtonsPanel = "held buttons";
    // The stored flag that the first-start hint was shown: it is shown once per data folder.
    static constexpr const char* kFirstStartHintKey = "FirstStartHintShown";
    // The hint stays at least this long, then goes at the next press; it goes by itself later.
    static constexpr double kHintLeastSeconds = 3.0, kHintMostSeconds = 25.0;

    bool showSettings = false;
    bool showStatistics = false;
    bool hidden = false;     // the whole HUD, toggled with H
    bool hintShown = false;  // the first-start hint is on screen

    void Update() override;
    void LateUpdate() override;

  private:
    void DrawToolBar(UiContext& ui);
    void DrawTools(UiContext& ui);
    // The cable kinds beside the tool column while the Wire tool is chosen.
    void DrawCablePicker(ToolsManager& tools, float left, float top, float side);
    void DrawHeldButtons(UiContext& ui);

    bool screenShown_ = false;  // a settings or statistics screen was shown last frame
    // The first start's hint on how to play; a card that takes no input, so the world under it
    // stays playable, and goes at the player's first press once it has been read a moment.
    void UpdateFirstStartHint(const Input& input);
    void DrawFirstStartHint(UiContext& ui, const Input& input);
    // Once, when the panels have their sizes: lifts the view so the ground line stands above
    // the inventory, which on a dense phone is taller than the third of the screen the camera
    // leaves it.
    void KeepGroundAboveInventory(UiContext& ui);

    int framesDrawn_ = 0;       // HUD frames so far, up to the ground check
    bool hintDecided_ = false;  // the stored flag was read this scene
    double hintSince_ = 0;      // real time the hint appeared
};

}  // namespace qb
