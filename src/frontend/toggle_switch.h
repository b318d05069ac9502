// ToggleSwitch: an on/off switch one touch target tall and two wide, the settings screen's
// answer to ImGui's small checkbox. A tap anywhere on it flips the value.
#pragma once

namespace qb {

class UiContext;

// Draws the switch at the cursor; true in the frame the player flipped `value`.
bool ToggleSwitch(UiContext& ui, const char* id, bool& value);

}  // namespace qb
