// SettingsScreen: the settings page drawn with Dear ImGui over whatever scene is running: big
// switches for gore, post-processing, tracer ammunition and camera shaking, sliders for the
// two volumes, zoom sensitivity and the slow-motion percentage, and the rotation-style
// drop-down. Every control goes through the scene's Settings component, so a change is
// applied at once, and the stored settings are saved when a control is let go and when the
// screen closes, so values survive a restart.
#pragma once

namespace qb {

class UiContext;

namespace SettingsScreen {

// Draws the screen while `open` is true; its "Close" button sets `open` to false. Draws nothing
// when the scene has no Settings component or the program no UI. Call between the UiContext's
// NewFrame and Render.
void Draw(bool& open);
void Draw(UiContext& ui, bool& open);

}  // namespace SettingsScreen
}  // namespace qb
