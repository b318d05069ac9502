// Strand drawing; see hanging_strand.h.
#include "content/items/hanging_strand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"

namespace qb {

float HangingStrand::SagFor(float length, float span) {
    span = std::max(span, 1e-3f);
    if (length <= span) return 0;
    // A shallow parabola is about span + 8 sag^2 / (3 span) long.
    return std::sqrt(3.0f * span * (length - span) / 8.0f);
}

void HangingStrand::LateUpdate() {
    GameObject* a = from.Get();
    GameObject* b = to.Get();
    LineRenderer* strand = line.Get();
    if (!a || !b || !strand) return;
    const Vec2 start = a->transform().TransformPoint(endOffset);
    const Vec2 end = b->transform().TransformPoint(endOffset);
    const float sag = SagFor(length, Distance(start, end));
    const int count = std::max(2, points);
    std::vector<Vec2> path;
    path.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // Gravity pulls the strand straight down, whatever the ends' angle.
        path.push_back(Lerp(start, end, t) - Vec2{0, 4 * sag * t * (1 - t)});
    }
    strand->SetPositions(std::move(path));
}

}  // namespace qb
