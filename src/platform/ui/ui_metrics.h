// UiMetrics: how big the UI is drawn in a window of a given height on a display of a given
// density. Everything scales with the height so the layout looks the same on a phone held
// sideways and on a desktop window; when the display's density is known, nothing a finger
// presses is smaller than kMinTargetMm and no text is smaller than kMinTextMm on the glass,
// however dense the screen. With or without it, no target is below kMinTouchTarget points.
// Sizes are in points (ImGui's units, SDL window coordinates); text sizes are the font's
// pixel size (its em height).
#pragma once

namespace qb {

inline constexpr float kMinTouchTarget = 44.0f;    // points
inline constexpr float kReferenceHeight = 720.0f;  // points; scale 1 at this height
inline constexpr float kMinTargetMm = 7.0f;        // the smallest pressable size on the glass
inline constexpr float kMinTextMm = 2.5f;          // the smallest text on the glass
// Densities outside this range are taken for a display that misreports its size.
inline constexpr float kMinPlausibleDpi = 50.0f, kMaxPlausibleDpi = 1200.0f;

struct UiMetrics {
    float scale = 1.0f;           // window height / kReferenceHeight, in steps of 1/8
    float fontSize = 24.0f;       // points: body text
    float smallFontSize = 17.0f;  // points: the smallest text drawn (item labels, tab names)
    float touchTarget = 60.0f;    // points, >= minTarget: height of buttons and rows
    // Points: the smallest side of anything pressed (tabs, tool buttons, menu rows).
    float minTarget = kMinTouchTarget;
    float pointsPerMm = 0;  // 0 when the display's density is unknown
    // The display is dense enough to be a phone or tablet held in the hand: thumbs, not a mouse.
    bool handheld = false;

    bool operator==(const UiMetrics&) const = default;
};

// Metrics for a window `heightPoints` tall on a display of `pointsPerMm` (0 or an implausible
// value: unknown density, sized from the height alone). The scale moves in 1/8 steps so that
// dragging a window edge does not rebuild the font atlas on every pixel.
UiMetrics ComputeUiMetrics(float heightPoints, float pointsPerMm = 0);

// Points per millimetre for a display of `dotsPerInch` pixels whose points are
// `pixelsPerPoint` pixels; 0 when the density is missing or implausible.
float PointsPerMm(float dotsPerInch, float pixelsPerPoint);

}  // namespace qb
