// The player control's on-screen panel: the walk joystick bottom left and the arm joystick bottom
// right (both above the inventory), the grab / use / jump buttons over the arm joystick, and a
// small panel top left with the creature's icon, camera follow and "Stop Control". Every button
// is recorded with the button locator under its label so scripts can press it.
#pragma once

namespace qb {

class HumanoidController;
class UiContext;

// Draws the panel for this frame and gives the joysticks' values to the controller. Draws
// nothing while no creature is controlled.
void DrawHumanoidControls(UiContext& ui, HumanoidController& controller);

}  // namespace qb
