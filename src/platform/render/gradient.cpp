/*
 * Sorts colour keys by time once, then finds the two keys around t and mixes their colours
 * linearly.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace qb {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    // Stable, so two inner keys at the same time keep their order and make a hard step: at that
    // time the first counts, just after it the second.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const GradientKey& a = keys_[i - 1];
        const GradientKey& b = keys_[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t = 0.3 mix by 0.1 / 0.4 = 0.25.
            return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys_.back().color;
}

}  // namespace qb
