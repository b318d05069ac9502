// The joystick widget: layout and drawing in ImGui points, value and touch ownership in screen
// pixels, converted once through UiContext.
#include "platform/ui/joystick.h"

#include <imgui.h>

#include "platform/ui/joystick_math.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {

Vec2 Joystick(UiContext& ui, const char* id, float radius) {
    if (radius <= 0) radius = 2.0f * ui.Metrics().touchTarget;
    const ImGuiID zone = ImGui::GetID(id);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // Reserves the pad's square in the layout only; a Dummy takes no input, so the finger comes
    // from the touch zone declared below.
    ImGui::Dummy({radius * 2, radius * 2});
    const ImVec2 center{corner.x + radius, corner.y + radius};
    const Vec2 centerOnScreen = ui.ToScreen(center);
    const float radiusOnScreen = radius * ui.PixelsPerPoint();
    ui.Zones().Declare(zone, centerOnScreen, radiusOnScreen);

    Vec2 value;
    const std::optional<Touch> finger = ui.Zones().OwnedTouch(zone);
    // Without an active owned touch the value stays 0, 0, which also puts the knob back in the
    // centre on this same frame.
    if (finger && finger->IsActive())
        value = JoystickValue(finger->position - centerOnScreen, radiusOnScreen);

    ImDrawList* draw = ImGui::GetWindowDrawList();
    const bool active = finger && finger->IsActive();
    draw->AddCircleFilled(center, radius, IM_COL32(20, 24, 36, active ? 190 : 140), 48);
    draw->AddCircle(center, radius - 1.5f, IM_COL32(255, 255, 255, active ? 220 : 150), 48, 3.0f);
    const float knobRadius = radius * 0.42f;
    // The knob's centre stops where its edge meets the rim: with a radius of 100 the knob is 42
    // and travels 58, so a value of length 1 never draws it outside the pad.
    const float travel = radius - knobRadius;
    const ImVec2 knob{center.x + value.x * travel, center.y - value.y * travel};  // ImGui y is down
    draw->AddCircleFilled(knob, knobRadius, active ? UiPalette::kAccentHover : UiPalette::kAccent,
                          40);
    draw->AddCircle(knob, knobRadius, UiPalette::kOutline, 40, 2.5f);
    return value;
}

}  // namespace qb
