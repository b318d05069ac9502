#include "platform/physics/outline_tracer.h"

#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/physics/polygon_math.h"

namespace qb {
namespace {

// Cell corners, one bit each: the samples are pixel centres.
enum : int { kBL = 1, kBR = 2, kTR = 4, kTL = 8 };
// Cell edges whose midpoints the contour passes through.
enum Edge : int { B, R, T, L };

struct Segment {
    Edge from, to;
};

// Segments per corner case, directed so that the opaque side is on the left: outer borders
// run counter-clockwise, holes clockwise. Saddles (5, 10) join the diagonal opaque pixels.
constexpr Segment kCases[16][2] = {
    {},                // 0
    {{B, L}},          // 1  BL
    {{R, B}},          // 2  BR
    {{R, L}},          // 3  BL BR
    {{T, R}},          // 4  TR
    {{B, R}, {T, L}},  // 5  BL TR
    {{T, B}},          // 6  BR TR
    {{T, L}},          // 7  BL BR TR
    {{L, T}},          // 8  TL
    {{B, T}},          // 9  BL TL
    {{L, B}, {R, T}},  // 10 BR TL
    {{R, T}},          // 11 BL BR TL
    {{L, R}},          // 12 TR TL
    {{B, R}},          // 13 BL TR TL
    {{L, B}},          // 14 BR TR TL
    {},                // 15
};
constexpr int kCaseSegments[16] = {0, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 0};

class MarchingSquares {
  public:
    MarchingSquares(const Image& image, uint8_t threshold)
        : image_(image),
          threshold_(threshold),
          stride_(image.width + 2),
          rows_(image.height + 2),
          next_(static_cast<size_t>(stride_) * rows_ * 2, -1) {}

    std::vector<std::vector<Vec2>> Loops() {
        for (int cy = -1; cy < image_.height; ++cy) {
            for (int cx = -1; cx < image_.width; ++cx) {
                int c = (Opaque(cx, cy) ? kBL : 0) | (Opaque(cx + 1, cy) ? kBR : 0) |
                        (Opaque(cx + 1, cy + 1) ? kTR : 0) | (Opaque(cx, cy + 1) ? kTL : 0);
                for (int s = 0; s < kCaseSegments[c]; ++s)
                    next_[static_cast<size_t>(Id(cx, cy, kCases[c][s].from))] =
                        Id(cx, cy, kCases[c][s].to);
            }
        }
        std::vector<std::vector<Vec2>> loops;
        for (size_t start = 0; start < next_.size(); ++start) {
            if (next_[start] < 0) continue;
            std::vector<Vec2> loop;
            for (int id = static_cast<int>(start);
                 id >= 0 && next_[static_cast<size_t>(id)] >= 0;) {
                loop.push_back(Position(id));
                id = std::exchange(next_[static_cast<size_t>(id)], -1);
            }
            loops.push_back(std::move(loop));
        }
        return loops;
    }

  private:
    bool Opaque(int x, int y) const { return image_.Get(x, y).a >= threshold_; }

    // Midpoints of horizontal sample pairs come first, then those of vertical pairs.
    int HorizontalId(int x, int y) const { return (y + 1) * stride_ + (x + 1); }
    int VerticalId(int x, int y) const { return stride_ * rows_ + (y + 1) * stride_ + (x + 1); }
    int Id(int cx, int cy, Edge e) const {
        switch (e) {
            case B:
                return HorizontalId(cx, cy);
            case T:
                return HorizontalId(cx, cy + 1);
            case L:
                return VerticalId(cx, cy);
            case R:
                return VerticalId(cx + 1, cy);
        }
        return 0;
    }
    Vec2 Position(int id) const {
        bool vertical = id >= stride_ * rows_;
        int local = vertical ? id - stride_ * rows_ : id;
        float x = static_cast<float>(local % stride_ - 1),
              y = static_cast<float>(local / stride_ - 1);
        // Sample (x, y) sits at the pixel centre (x + 0.5, y + 0.5).
        return vertical ? Vec2{x + 0.5f, y + 1.0f} : Vec2{x + 1.0f, y + 0.5f};
    }

    const Image& image_;
    uint8_t threshold_;
    int stride_, rows_;
    std::vector<int> next_;  // outgoing segment per midpoint, -1 when none
};

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.LengthSquared();
    if (len2 <= 0) return Distance(p, a);
    float t = Clamp01(Dot(p - a, ab) / len2);
    return Distance(p, a + ab * t);
}

// Marks the points of outline[first..last] that Douglas–Peucker keeps.
void Simplify(const std::vector<Vec2>& outline, size_t first, size_t last, float tolerance,
              std::vector<bool>& keep) {
    std::vector<std::pair<size_t, size_t>> spans{{first, last}};
    while (!spans.empty()) {
        auto [a, b] = spans.back();
        spans.pop_back();
        float worst = -1;
        size_t worstIndex = a;
        for (size_t i = a + 1; i < b; ++i) {
            float d = DistanceToSegment(outline[i], outline[a], outline[b % outline.size()]);
            if (d > worst) {
                worst = d;
                worstIndex = i;
            }
        }
        if (worst > tolerance) {
            keep[worstIndex] = true;
            spans.push_back({a, worstIndex});
            spans.push_back({worstIndex, b});
        }
    }
}

}  // namespace

std::vector<Vec2> SimplifyClosedOutline(const std::vector<Vec2>& outline, float tolerance) {
    size_t n = outline.size();
    if (n < 4) return outline;
    // Split the loop at its first point and the point farthest from it, then simplify both
    // halves as open chains (index n stands for the first point again).
    size_t far = 0;
    float farDistance = -1;
    for (size_t i = 1; i < n; ++i) {
        float d = Distance(outline[i], outline[0]);
        if (d > farDistance) {
            farDistance = d;
            far = i;
        }
    }
    std::vector<bool> keep(n, false);
    keep[0] = keep[far] = true;
    Simplify(outline, 0, far, tolerance, keep);
    Simplify(outline, far, n, tolerance, keep);
    std::vector<Vec2> out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(outline[i]);
    return out;
}

std::vector<std::vector<Vec2>> TraceAlphaOutline(const Image& image,
                                                 const OutlineOptions& options) {
    if (!image.IsValid()) {
        Log::Warning("Outline tracing skipped: the picture is empty or malformed");
        return {};
    }
    if (!(options.pixelsPerUnit > 0) || !std::isfinite(options.pixelsPerUnit) ||
        !IsFinite(options.pivot) || !std::isfinite(options.tolerance)) {
        Log::Warning("Outline tracing skipped: pixels per unit, pivot or tolerance is invalid");
        return {};
    }
    float tolerance = std::max(0.0f, options.tolerance);
    Vec2 origin{options.pivot.x * static_cast<float>(image.width),
                options.pivot.y * static_cast<float>(image.height)};
    std::vector<std::vector<Vec2>> paths;
    for (auto& loop : MarchingSquares(image, options.alphaThreshold).Loops()) {
        if (SignedArea(loop) <= 0) continue;  // a hole
        std::vector<Vec2> simple = RemoveCollinear(SimplifyClosedOutline(loop, tolerance), 1e-6f);
        if (simple.size() < 3 || SignedArea(simple) < 0.5f) continue;
        for (Vec2& p : simple) p = (p - origin) / options.pixelsPerUnit;
        paths.push_back(std::move(simple));
    }
    return paths;
}

}  // namespace qb
