// Gradient sampling; see gradient.h.
#include "content/art/gradient.h"

#include <algorithm>

#include "content/art/noise.h"

namespace qb {

// Holds colour stops sorted by t and turns a position into a colour, either blended or snapped to
// flat bands that are themselves read through Sample. The sort is stable, so two stops with the
// same t keep their given order and make a hard edge. The ramp functions supply that position.
Gradient::Gradient(std::initializer_list<GradientStop> stops) : stops_(stops) {
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.t < b.t; });
}

Color Gradient::Sample(float t) const {
    if (stops_.empty()) return Color::Clear();
    if (t <= stops_.front().t) return stops_.front().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const GradientStop& a = stops_[i - 1];
        const GradientStop& b = stops_[i];
        if (t <= b.t) return b.t > a.t ? Lerp(a.color, b.color, (t - a.t) / (b.t - a.t)) : b.color;
    }
    return stops_.back().color;
}

Color Gradient::SampleBanded(float t, int bands, int x, int y, float ditherWidth) const {
    bands = std::max(2, bands);
    // With 4 bands, t = 0.5 gives u = 1.5: lower band 1, fraction 0.5, so both neighbours are
    // equally likely.
    float u = Clamp01(t) * static_cast<float>(bands - 1);
    float lower = std::floor(u);
    float fraction = u - lower;
    // Chance of the upper band rises from 0 to 1 across the dither zone around the midpoint.
    float width = Clamp(ditherWidth, 0.0f, 1.0f);
    // A width of 0.5 mixes between fractions 0.25 and 0.75. Zero width is a plain step, which also
    // avoids the division.
    float upperChance =
        width > 0 ? Clamp01((fraction - 0.5f) / width + 0.5f) : (fraction >= 0.5f ? 1.0f : 0.0f);
    float band = lower + (BayerThreshold(x, y) < upperChance ? 1.0f : 0.0f);
    return Sample(std::min(band, static_cast<float>(bands - 1)) / static_cast<float>(bands - 1));
}

float LinearRamp(Vec2 p, Vec2 from, Vec2 to) {
    Vec2 axis = to - from;
    float lengthSq = axis.LengthSquared();
    return lengthSq > 0 ? Clamp01(Dot(p - from, axis) / lengthSq) : 0.0f;
}

float RadialRamp(Vec2 p, Vec2 center, float radius) {
    return radius > 0 ? Clamp01(Distance(p, center) / radius) : 1.0f;
}

}  // namespace qb
