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
// nothing while no creature is controlled.
void DrawHumanoidControls(UiContext& ui, HumanoidController& controller);

}  // namespace qb
