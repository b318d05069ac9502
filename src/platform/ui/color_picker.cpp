// The picker's drawing. The square and bar are invisible buttons, so ImGui tracks the press and
// the pointer keeps steering them when it slides outside.
#include "platform/ui/color_picker.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

ImU32 ToU32(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

// Where inside the last item the pointer is, 0..1 on both axes.
ImVec2 PointerInLastItem() {
    // ImGui's rectangle here belongs to the item submitted last, so this must be called straight
    // after the button it measures, before anything else is submitted.
    const ImVec2 min = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
    const ImVec2 p = ImGui::GetIO().MousePos;
    // The divisor is at least 1, so an item of no size cannot divide by zero. The clamp pins a
    // pointer that has slid outside to the nearest edge.
    return {std::clamp((p.x - min.x) / std::max(1.0f, size.x), 0.0f, 1.0f),
            std::clamp((p.y - min.y) / std::max(1.0f, size.y), 0.0f, 1.0f)};
}

// Six bands of 60 degrees are enough: between two neighbouring corner hues only one colour channel
// changes, and it changes linearly, which is what the gradient's own blending gives.
void DrawHueBar(ImDrawList* draw, ImVec2 min, ImVec2 size) {
    for (int i = 0; i < 6; ++i) {
        const ImU32 top = ToU32(HsvToColor({i * 60.0f, 1, 1, 1}));
        const ImU32 bottom = ToU32(HsvToColor({(i + 1) * 60.0f, 1, 1, 1}));
        const float y0 = min.y + size.y * i / 6.0f, y1 = min.y + size.y * (i + 1) / 6.0f;
        draw->AddRectFilledMultiColor({min.x, y0}, {min.x + size.x, y1}, top, top, bottom, bottom);
    }
}

}  // namespace

// Stores the start colour twice: start_ stays as it is for Cancel and the old swatch, while hsv_
// is what the pointer edits. The callback is not run here, only on a later change.
void ColorPicker::Open(Color start, ChangeCallback onChange) {
    open_ = true;
    start_ = start;
    hsv_ = ColorToHsv(start);
    onChange_ = std::move(onChange);
}

void ColorPicker::Change(Hsv hsv) {
    // Draw calls this in each frame a press lasts, so a pointer held still must not report again.
    // Alpha is not compared, because Draw passes it through unchanged.
    if (hsv.h == hsv_.h && hsv.s == hsv_.s && hsv.v == hsv_.v) return;
    // Stored before the callback runs, since CurrentColor() is computed from hsv_.
    hsv_ = hsv;
    if (onChange_) onChange_(CurrentColor());
}

ColorPicker::Result ColorPicker::Draw(UiContext& ui, const char* confirmLabel,
                                      const char* cancelLabel) {
    if (!open_) return Result::Closed;
    const UiMetrics& m = ui.Metrics();
    const float squareSide = 5.0f * m.touchTarget;
    const float barWidth = m.touchTarget;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // Keeps the fixed ids "sv" and "hue" apart when two pickers share a window. It needs the PopID
    // below, so nothing may return in between.
    ImGui::PushID(this);

    // Saturation grows to the right, value grows upwards.
    const ImVec2 squareMin = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("sv", {squareSide, squareSide});
    if (ImGui::IsItemActive()) {
        const ImVec2 t = PointerInLastItem();
        // Screen y grows downwards, hence the flip: a pointer a quarter across and a quarter down
        // gives saturation 0.25 and value 0.75.
        Change({hsv_.h, t.x, 1.0f - t.y, hsv_.a});
    }
    const ImVec2 squareMax{squareMin.x + squareSide, squareMin.y + squareSide};
    const ImU32 pureHue = ToU32(HsvToColor({hsv_.h, 1, 1, 1}));
    // Two layers make the square: white to the pure hue from left to right, then clear to black
    // from top to bottom. For red at the middle the first gives (1, 0.5, 0.5) and the second
    // halves it to (0.5, 0.25, 0.25), which is saturation 0.5 and value 0.5.
    draw->AddRectFilledMultiColor(squareMin, squareMax, IM_COL32_WHITE, pureHue, pureHue,
                                  IM_COL32_WHITE);
    draw->AddRectFilledMultiColor(squareMin, squareMax, IM_COL32(0, 0, 0, 0), IM_COL32(0, 0, 0, 0),
                                  IM_COL32_BLACK, IM_COL32_BLACK);
    const ImVec2 svMarker{squareMin.x + hsv_.s * squareSide,
                          squareMin.y + (1.0f - hsv_.v) * squareSide};
    // The wider black circle under the white one leaves a dark rim, so the marker shows on light
    // and dark colours alike.
    draw->AddCircle(svMarker, 0.22f * m.touchTarget, IM_COL32_BLACK, 32, 5.0f);
    draw->AddCircle(svMarker, 0.22f * m.touchTarget, IM_COL32_WHITE, 32, 2.5f);

    ImGui::SameLine(0, spacing);
    const ImVec2 barMin = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("hue", {barWidth, squareSide});
    // The bar's lower end stops at 359.9 because 360 is outside the hue range.
    if (ImGui::IsItemActive())
        Change({std::min(PointerInLastItem().y * 360.0f, 359.9f), hsv_.s, hsv_.v, hsv_.a});
    DrawHueBar(draw, barMin, {barWidth, squareSide});
    const float hueY = barMin.y + hsv_.h / 360.0f * squareSide;
    draw->AddRect({barMin.x - 3, hueY - 6}, {barMin.x + barWidth + 3, hueY + 6}, IM_COL32_WHITE, 4,
                  0, 3.0f);

    // Old colour left, new colour right, so the player sees what Cancel goes back to.
    const float swatchWidth = (squareSide + spacing + barWidth) * 0.5f;
    const ImVec2 swatchMin = ImGui::GetCursorScreenPos();
    // Draw list calls do not move the layout cursor, so this reserves the swatches' space and the
    // buttons land below them. With a touch target of 40 and spacing of 8, the row is 248 wide,
    // each swatch 124 and each button 120.
    ImGui::Dummy({swatchWidth * 2, m.touchTarget});
    const float rounding = ImGui::GetStyle().FrameRounding;
    draw->AddRectFilled(swatchMin, {swatchMin.x + swatchWidth, swatchMin.y + m.touchTarget},
                        ToU32(start_), rounding, ImDrawFlags_RoundCornersLeft);
    draw->AddRectFilled({swatchMin.x + swatchWidth, swatchMin.y},
                        {swatchMin.x + swatchWidth * 2, swatchMin.y + m.touchTarget},
                        ToU32(CurrentColor()), rounding, ImDrawFlags_RoundCornersRight);

    Result result = Result::Open;
    const float buttonWidth = swatchWidth - spacing * 0.5f;
    ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
    if (ImGui::Button(cancelLabel, {buttonWidth, m.touchTarget})) result = Result::Cancelled;
    ImGui::PopStyleColor();
    ImGui::SameLine(0, spacing);
    if (ImGui::Button(confirmLabel, {buttonWidth, m.touchTarget})) result = Result::Confirmed;
    ImGui::PopID();

    // Runs before onChange_ is cleared below. Confirming reports nothing, as Change has already
    // sent the latest colour.
    if (result == Result::Cancelled && onChange_) onChange_(start_);
    if (result != Result::Open) {
        open_ = false;
        onChange_ = nullptr;
    }
    return result;
}

}  // namespace qb
