// SandboxHud: the sandbox's on-screen controls, drawn each frame over the world: the top bar
// at the top right (undo, clear, pause, slow motion with its percentage, settings and
// statistics), the tool bar down the left edge (move, interact, pin, unbreakable pin, wire, wire
// removal, snap grid; the selected tool lit), the activate and auto-repeat buttons while a device is held, the
// inventory panel, the creature inspector, the description line, the open screens and the
// dialogue box. It also runs the desktop shortcuts. Headless runs have no UI and the HUD draws
// nothing. Every button is recorded with ButtonLocator under its label.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace qb {

class UiContext;

class SandboxHud : public Component {
    QB_COMPONENT(SandboxHud)
public:
    bool showSettings = false;
    bool showStatistics = false;
    bool hidden = false;  // the whole HUD, toggled with H

    void Update() override;

private:
    void DrawToolBar(UiContext& ui);
    void DrawTools(UiContext& ui);
    void DrawHeldButtons(UiContext& ui);
};

}  // namespace qb
