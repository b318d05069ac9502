// The context menu's view: the menu as a touch-sized panel beside the object it acts on (not
// over it), inside the screen, the extra field on the menu's far side, and the on-screen "Stop
// following" and "Stop resizing" buttons. The menu is kept on screen: when its rows do not fit the
// window's height they flow into further columns. Every button drawn is recorded with ButtonLocator
// so scripted play can press it by its label. Presses go through ContextButton::PressId after the
// frame's drawing, so a press may rebuild the lists safely. The scene's HUD composer calls these
// each frame, after the panels they must stand clear of.
#pragma once

namespace qb {

class UiContext;

// Layout ids of the panels drawn here.
inline constexpr const char* kStopButtonsPanel = "stop buttons";
inline constexpr const char* kContextMenuPanel = "context menu";
inline constexpr const char* kContextExtraFieldPanel = "context extra field";

// The buttons that end following and resizing, while either is on: at the top centre of the
// screen, moved along the top (or below it) off the panels reserved so far.
void DrawStopButtons(UiContext& ui);
// The open context menu beside its object (the point where it opened when the object has no
// picture), and its extra field beside the menu; both off the panels reserved so far.
void DrawContextMenu(UiContext& ui);

}  // namespace qb
