// The numbers behind the UI's size: text and targets at the reference height, the floors that
// keep them usable in small windows, and the physical floors on a dense display.
#include "platform/ui/ui_metrics.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {
constexpr float kBaseFont = 24.0f;    // points at scale 1
constexpr float kMinFont = 16.0f;     // below this body text stops being legible
constexpr float kSmallFont = 0.72f;   // small text against the body text
constexpr float kBaseTarget = 60.0f;  // points at scale 1
constexpr float kMmPerInch = 25.4f;
// Above this many points per millimetre (about 150 dpi in points) a display is held in the hand:
// desktop monitors and laptops, even high-density ones, count their points at 3 to 5 per mm.
constexpr float kHandheldPointsPerMm = 6.0f;
}  // namespace

float PointsPerMm(float dotsPerInch, float pixelsPerPoint) {
    if (!std::isfinite(dotsPerInch) || dotsPerInch < kMinPlausibleDpi ||
        dotsPerInch > kMaxPlausibleDpi)
        return 0;
    const float ppp = std::isfinite(pixelsPerPoint) && pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    return dotsPerInch / kMmPerInch / ppp;
}

UiMetrics ComputeUiMetrics(float heightPoints, float pointsPerMm) {
    const float raw =
        std::isfinite(heightPoints) && heightPoints > 0 ? heightPoints / kReferenceHeight : 1.0f;
    const float mm = std::isfinite(pointsPerMm) && pointsPerMm > 0 ? pointsPerMm : 0.0f;
    UiMetrics m;
    m.pointsPerMm = mm;
    m.handheld = mm >= kHandheldPointsPerMm;
    m.scale = std::clamp(std::round(raw * 8.0f) / 8.0f, 0.25f, 8.0f);
    // Whole points, rounded up from the physical floors so a rounded size never falls under them.
    const float minText = std::ceil(kMinTextMm * mm);
    m.minTarget = std::max(kMinTouchTarget, std::ceil(kMinTargetMm * mm));
    m.fontSize = std::max({kMinFont, std::round(kBaseFont * m.scale), minText});
    m.smallFontSize = std::max(std::round(m.fontSize * kSmallFont), minText);
    m.touchTarget = std::max({m.minTarget, std::round(kBaseTarget * m.scale), m.fontSize + 12.0f});
    return m;
}

}  // namespace qb
