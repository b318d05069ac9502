// ContextMenuView: draws the context menu as a touch-sized panel next to the point where it
// opened, the extra field beside it, and the on-screen "Stop following" and "Stop resizing"
// buttons. The panel is kept on screen: when its rows do not fit the window's height they
// flow into further columns. Every button drawn is recorded with ButtonLocator so scripted
// play can press it by its label. Presses go through ContextButton::PressId after the frame's
// drawing, so a press may rebuild the lists safely. Draws nothing without a UI.
#pragma once

#include "platform/core/component.h"

namespace qb {

class ContextMenuView : public Component {
    QB_COMPONENT(ContextMenuView)
  public:
    ContextMenuView() = default;
    void LateUpdate() override;
};

}  // namespace qb
