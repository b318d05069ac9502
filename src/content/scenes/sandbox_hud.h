// SandboxHud: the sandbox's on-screen controls, drawn each frame over the world: the tool bar
// (undo, clear, pause, slow motion with its percentage, settings and
// statistics), the inventory panel, the open screens and the dialogue box. It also runs the
// desktop shortcuts. Headless runs have no UI and the HUD draws nothing.
#pragma once

#include "platform/core/component.h"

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
};

}  // namespace qb
