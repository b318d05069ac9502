// Button locator: where each on-screen button was drawn this frame, by label, so scripted input
// can press a button by its label the way a player would (input-script event "press" with a
// "button"). Views call Record() right after drawing a button; the rectangle is in window
// coordinates, y down: ImGui's points, the units input-script positions use (on a high-density
// screen these are not framebuffer pixels). The table is cleared by BeginFrame() at the start of
// every UI frame, so a button that is no longer drawn is no longer found.
#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/ui_layout.h"

namespace qb::ButtonLocator {

// Forgets the buttons of the previous frame; called once before the UI of a frame is drawn.
void BeginFrame();
// Records the button `label` drawn this frame over minPx..maxPx (window coordinates, y down).
// A later record with the same label replaces the earlier one.
void Record(const std::string& label, Vec2 minPx, Vec2 maxPx);
// Records the last item ImGui drew under `label`. ImGui's points are the window's coordinates,
// so views call this right after drawing a button instead of converting rectangles themselves.
void RecordLastItem(const std::string& label);
// Centre of the button `label` drawn in the last UI frame, or empty when none was drawn.
std::optional<Vec2> CenterOf(const std::string& label);
// The whole rectangle of that button (window coordinates, y down), or empty.
std::optional<UiRect> RectOf(const std::string& label);

}  // namespace qb::ButtonLocator
