// The player control's on-screen panel: the walk joystick bottom left (beside the tool column)
// and the arm joystick bottom right, both standing on the inventory, the grab / use / jump
// buttons left of the arm joystick, and a small panel at the top beside the tool column with the
// creature's icon, camera follow and "Stop Control". Every button is recorded with the button
// locator under its label so scripts can press it.
#pragma once

namespace qb {

class HumanoidController;
class UiContext;

// Draws the panel for this frame and gives the joysticks' values to the controller. Draws
// nothing while no creature is controlled. The sticks stand in the UI layout's free area, so
// the inventory and the tool column are reserved first; the panels reserve "walk joystick",
// "arm joystick", "control actions" and "control panel".
void DrawHumanoidControls(UiContext& ui, HumanoidController& controller);
// In place of drawing while the HUD is hidden: the sticks rest, so the creature stops.
void HideHumanoidControls(HumanoidController& controller);

}  // namespace qb
