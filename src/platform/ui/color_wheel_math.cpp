/*
 * Converts pointer offsets from the wheel's centre into a part, a hue or a saturation and value,
 * and converts colours back into marker offsets. The functions keep no state: a caller picks the
 * part once at the press, then calls the matching conversion while the drag lasts.
 */
#include "platform/ui/color_wheel_math.h"

#include <cmath>

namespace qb {
namespace {
constexpr float kDegreesPerRadian = 57.29577951f;
}  // namespace

ColorWheelPart ColorWheelPartAt(const ColorWheelShape& shape, Vec2 offset) {
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!IsFinite(offset) || !(shape.radius > 0)) return ColorWheelPart::None;
    const float half = shape.SquareHalfSide();
    if (std::fabs(offset.x) <= half && std::fabs(offset.y) <= half) return ColorWheelPart::Square;
    const float distance = offset.Length();
    if (distance <= shape.radius && distance >= shape.InnerRadius()) return ColorWheelPart::Ring;
    return ColorWheelPart::None;
}

float ColorWheelHueAt(Vec2 offset) {
    if (!IsFinite(offset) || (offset.x == 0 && offset.y == 0)) return 0;
    // Negating y makes angles grow anticlockwise on screen: an offset of (0, -50), straight up,
    // gives 90.
    float hue = std::atan2(-offset.y, offset.x) * kDegreesPerRadian;
    if (hue < 0) hue += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which wraps to 0.
    return hue >= 360 ? 0 : hue;
}

Vec2 ColorWheelSaturationValueAt(const ColorWheelShape& shape, Vec2 offset) {
    const float half = shape.SquareHalfSide();
    if (!(half > 0) || !IsFinite(offset)) return {};
    return {Clamp01((offset.x + half) / (2 * half)), Clamp01((half - offset.y) / (2 * half))};
}

Vec2 ColorWheelHueMarker(const ColorWheelShape& shape, float hue) {
    const float angle = hue / kDegreesPerRadian;
    const float middle = shape.radius - shape.ringThickness * 0.5f;
    return {std::cos(angle) * middle, -std::sin(angle) * middle};
}

Vec2 ColorWheelSquareMarker(const ColorWheelShape& shape, Hsv hsv) {
    const float half = shape.SquareHalfSide();
    return {-half + hsv.s * 2 * half, half - hsv.v * 2 * half};
}

}  // namespace qb
