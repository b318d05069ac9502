// UiMetrics: how big the UI is drawn in a window of a given height. Everything scales with
// the height so the layout looks the same on a phone held sideways and on a desktop window,
// but nothing a finger presses gets smaller than kMinTouchTarget points, however small the
// window. Sizes are in points (ImGui's units, SDL window coordinates).
#pragma once

namespace qb {

inline constexpr float kMinTouchTarget = 44.0f;    // points
inline constexpr float kReferenceHeight = 720.0f;  // points; scale 1 at this height

struct UiMetrics {
    float scale = 1.0f;         // window height / kReferenceHeight, in steps of 1/8
    float fontSize = 24.0f;     // points
    float touchTarget = 60.0f;  // points, >= kMinTouchTarget: height of buttons and rows

    bool operator==(const UiMetrics&) const = default;
};

// Metrics for a window `heightPoints` tall. The scale moves in 1/8 steps so that dragging a
// window edge does not rebuild the font atlas on every pixel.
UiMetrics ComputeUiMetrics(float heightPoints);

}  // namespace qb
