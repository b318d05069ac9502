// The wheel's drawing. The whole wheel is one invisible button, so ImGui tracks the press and
// the pointer keeps steering after it slides outside; the part it steers is kept in ImGui's
// state storage under the wheel's id while the press lasts.
#include "platform/ui/color_wheel.h"

#include <imgui.h>

#include <cmath>

#include "platform/ui/ui_context.h"

namespace qb {
namespace {

constexpr int kRingSegments = 96;
constexpr float kTwoPi = 6.28318531f;

ImU32 ToU32(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

ImVec2 At(ImVec2 centre, Vec2 offset) {
    return {centre.x + offset.x, centre.y + offset.y};
}

// Draws 96 flat quads of 3.75 degrees each. A quad takes the hue at its middle, so the first one,
// from 0 to 3.75 degrees, is drawn with hue 1.875.
void DrawRing(ImDrawList* draw, ImVec2 centre, const ColorWheelShape& shape) {
    const float outer = shape.radius, inner = shape.InnerRadius();
    for (int i = 0; i < kRingSegments; ++i) {
        // Hue grows anticlockwise on screen, so angles run against ImGui's y-down turn.
        const float a0 = kTwoPi * i / kRingSegments, a1 = kTwoPi * (i + 1) / kRingSegments;
        const ImU32 colour = ToU32(HsvToColor({360.0f * (i + 0.5f) / kRingSegments, 1, 1, 1}));
        const Vec2 d0{std::cos(a0), -std::sin(a0)}, d1{std::cos(a1), -std::sin(a1)};
        draw->AddQuadFilled(At(centre, d0 * inner), At(centre, d0 * outer), At(centre, d1 * outer),
                            At(centre, d1 * inner), colour);
    }
}

// White to the pure hue across, then clear to black downwards. The corners match
// ColorWheelSaturationValueAt: white at the top left, the full hue at the top right, black along
// the bottom.
void DrawSquare(ImDrawList* draw, ImVec2 centre, const ColorWheelShape& shape, float hue) {
    const float half = shape.SquareHalfSide();
    const ImVec2 min{centre.x - half, centre.y - half}, max{centre.x + half, centre.y + half};
    const ImU32 pureHue = ToU32(HsvToColor({hue, 1, 1, 1}));
    draw->AddRectFilledMultiColor(min, max, IM_COL32_WHITE, pureHue, pureHue, IM_COL32_WHITE);
    draw->AddRectFilledMultiColor(min, max, IM_COL32(0, 0, 0, 0), IM_COL32(0, 0, 0, 0),
                                  IM_COL32_BLACK, IM_COL32_BLACK);
}

void DrawMarker(ImDrawList* draw, ImVec2 at, float radius) {
    draw->AddCircle(at, radius, IM_COL32_BLACK, 32, 5.0f);
    draw->AddCircle(at, radius, IM_COL32_WHITE, 32, 2.5f);
}

}  // namespace

ColorWheelShape ColorWheelShapeFor(UiContext& ui, float radius) {
    const float touch = ui.Metrics().touchTarget;
    ColorWheelShape shape;
    // With a touch target of 40 the default radius is 110.
    shape.radius = radius > 0 ? radius : 2.75f * touch;
    // The cap keeps the inner radius at 60% of the radius or more, so a small wheel still has room
    // for its square. A radius of 110 gives a ring of min(40, 44) = 40; a radius of 50 gives
    // min(40, 20) = 20.
    shape.ringThickness = std::fmin(touch, shape.radius * 0.4f);
    return shape;
}

// Submits the button, settles which part the press steers, applies the pointer to a copy of the
// colour, and draws last so that the square and markers already show this frame's result.
bool ColorWheel(UiContext& ui, const char* id, Hsv& hsv, float radius) {
    const ColorWheelShape shape = ColorWheelShapeFor(ui, radius);
    const float side = shape.radius * 2;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 centre{min.x + shape.radius, min.y + shape.radius};
    // The steered part must outlive this call, so it is stored under this key from one frame to
    // the next.
    const ImGuiID partKey = ImGui::GetID(id);
    ImGui::InvisibleButton(id, {side, side});
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    const Vec2 offset{pointer.x - centre.x, pointer.y - centre.y};
    // True only in the frame the press begins, so the part is chosen once. The button is a square
    // box: a press in its corners, outside the ring, stores None and steers nothing for the whole
    // drag.
    if (ImGui::IsItemActivated())
        storage->SetInt(partKey, static_cast<int>(ColorWheelPartAt(shape, offset)));
    // Clears the part as soon as the press ends, so the pointer cannot steer while it merely
    // hovers.
    if (!ImGui::IsItemActive()) storage->SetInt(partKey, static_cast<int>(ColorWheelPart::None));

    bool changed = false;
    Hsv next = hsv;
    switch (static_cast<ColorWheelPart>(storage->GetInt(partKey))) {
        case ColorWheelPart::Ring:
            // Only the hue changes here, and only saturation and value in the square, so steering
            // one part leaves the other's coordinates exactly as the caller had them.
            next.h = ColorWheelHueAt(offset);
            break;
        case ColorWheelPart::Square: {
            const Vec2 sv = ColorWheelSaturationValueAt(shape, offset);
            next.s = sv.x;
            next.v = sv.y;
            break;
        }
        case ColorWheelPart::None:
            break;
    }
    // A pointer held still yields the same numbers and so reports no change. Alpha is copied along
    // with the rest and never altered.
    if (next.h != hsv.h || next.s != hsv.s || next.v != hsv.v) {
        hsv = next;
        changed = true;
    }

    ImDrawList* draw = ImGui::GetWindowDrawList();
    DrawRing(draw, centre, shape);
    DrawSquare(draw, centre, shape, hsv.h);
    const float markerRadius = shape.ringThickness * 0.3f;
    // The hue marker sits on the middle line of the ring. A ring 40 wide gives both markers a
    // radius of 12.
    DrawMarker(draw, At(centre, ColorWheelHueMarker(shape, hsv.h)), markerRadius);
    DrawMarker(draw, At(centre, ColorWheelSquareMarker(shape, hsv)), markerRadius);
    return changed;
}

}  // namespace qb
