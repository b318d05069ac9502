// The numbers behind the UI's size: text and targets at the reference height, and the floors
// that keep them usable in small windows.
#include "platform/ui/ui_metrics.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {
constexpr float kBaseFont = 24.0f;    // points at scale 1
constexpr float kMinFont = 16.0f;     // below this body text stops being legible
constexpr float kBaseTarget = 60.0f;  // points at scale 1
}  // namespace

UiMetrics ComputeUiMetrics(float heightPoints) {
    const float raw =
        std::isfinite(heightPoints) && heightPoints > 0 ? heightPoints / kReferenceHeight : 1.0f;
    UiMetrics m;
    m.scale = std::clamp(std::round(raw * 8.0f) / 8.0f, 0.25f, 8.0f);
    m.fontSize = std::max(kMinFont, std::round(kBaseFont * m.scale));
    m.touchTarget =
        std::max({kMinTouchTarget, std::round(kBaseTarget * m.scale), m.fontSize + 12.0f});
    return m;
}

}  // namespace qb
