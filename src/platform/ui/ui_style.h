// The game's look for Dear ImGui: flat (no borders, no gradients), rounded, light text on dark
// panels with one saturated accent for what can be pressed, and sizes from UiMetrics so every
// button, row, slider grab and checkbox is at least one touch target tall.
#pragma once

#include <imgui.h>

#include "platform/ui/ui_metrics.h"

namespace qb {

// Palette shared by the widgets that draw themselves (joystick, colour picker, page dots).
namespace UiPalette {
inline constexpr ImU32 kPanel = IM_COL32(27, 32, 46, 255);
inline constexpr ImU32 kPanelRaised = IM_COL32(44, 52, 72, 255);
inline constexpr ImU32 kText = IM_COL32(245, 247, 250, 255);
inline constexpr ImU32 kTextDim = IM_COL32(170, 178, 196, 255);
inline constexpr ImU32 kAccent = IM_COL32(37, 99, 235, 255);
inline constexpr ImU32 kAccentHover = IM_COL32(59, 130, 246, 255);
inline constexpr ImU32 kAccentActive = IM_COL32(29, 78, 216, 255);
inline constexpr ImU32 kOutline = IM_COL32(255, 255, 255, 230);
}  // namespace UiPalette

// Resets `style` to the game style at the given metrics (replaces every size and colour).
void ApplyGameStyle(ImGuiStyle& style, const UiMetrics& metrics);

}  // namespace qb
