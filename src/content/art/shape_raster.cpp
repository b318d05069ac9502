// Scanline and per-pixel shape tests; see shape_raster.h for the pixel-centre rule.
#include "content/art/shape_raster.h"

#include <algorithm>
#include <vector>

namespace qb {
namespace {

// Works out which pixels a shape covers and writes the value into the mask, in one of two ways.
// Rectangles and polygons are cut into row spans for FillRowSpan, while curved shapes and thick
// lines give FillWhere a bounding box and a test to run on the pixel centres in it. Both ways clip
// to the mask, so a shape may hang over its edges. A later call overwrites the pixels it shares
// with an earlier one.
struct PixelSpan {
    int x0, y0, x1, y1;  // inclusive pixel bounds, already clipped to the mask
};

// The pixels whose centres may fall in [lo, hi] on both axes.
PixelSpan ClipBounds(const Mask& mask, Vec2 lo, Vec2 hi) {
    // Rounds outward, so the box may hold a pixel too many and the caller's test has the final
    // say: lo.x = 2.3 and hi.x = 4.1 give 1 to 4. Far off the mask the lower bound passes the
    // upper one and the loops don't run.
    return {std::max(0, static_cast<int>(std::floor(lo.x - 0.5f))),
            std::max(0, static_cast<int>(std::floor(lo.y - 0.5f))),
            std::min(mask.width - 1, static_cast<int>(std::ceil(hi.x - 0.5f))),
            std::min(mask.height - 1, static_cast<int>(std::ceil(hi.y - 0.5f)))};
}

template <class Inside>
void FillWhere(Mask& mask, Vec2 lo, Vec2 hi, float value, Inside inside) {
    PixelSpan s = ClipBounds(mask, lo, hi);
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x)
            if (inside(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                mask.Set(x, y, value);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float lengthSq = ab.LengthSquared();
    // The clamp makes an end point the nearest one for pixels beyond the segment, which rounds the
    // caps of FillThickLine. When a equals b, t stays 0 and the stroke becomes a disc.
    float t = lengthSq > 0 ? Clamp01(Dot(p - a, ab) / lengthSq) : 0.0f;
    return Distance(p, a + ab * t);
}

// Pixel centres x + 0.5 in [from, to): the half-open rule keeps shared edges single.
void FillRowSpan(Mask& mask, int y, float from, float to, float value) {
    // With from = 2.5 and to = 4.5 this gives first = 2 and last = 4, so pixels 2 and 3 are set
    // and a neighbour starting at 4.5 begins with pixel 4.
    int first = std::max(0, static_cast<int>(std::ceil(from - 0.5f)));
    int last = std::min(mask.width, static_cast<int>(std::ceil(to - 0.5f)));
    for (int x = first; x < last; ++x) mask.Set(x, y, value);
}

}  // namespace

void FillRect(Mask& mask, Rect rect, float value) {
    if (mask.height <= 0) return;
    int firstRow = std::max(0, static_cast<int>(std::ceil(rect.y - 0.5f)));
    int lastRow = std::min(mask.height, static_cast<int>(std::ceil(rect.y + rect.height - 0.5f)));
    for (int y = firstRow; y < lastRow; ++y)
        FillRowSpan(mask, y, rect.x, rect.x + rect.width, value);
}

void FillRoundedRect(Mask& mask, Rect rect, float radius, float value) {
    float r = Clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    Vec2 lo = rect.min(), hi = rect.max();
    FillWhere(mask, lo, hi, value, [&](Vec2 p) {
        if (p.x < lo.x || p.x >= hi.x || p.y < lo.y || p.y >= hi.y) return false;
        // Distance from the inner rectangle that the corner circles are centred on.
        float dx = std::max({lo.x + r - p.x, 0.0f, p.x - (hi.x - r)});
        float dy = std::max({lo.y + r - p.y, 0.0f, p.y - (hi.y - r)});
        return dx * dx + dy * dy <= r * r;
    });
}

void FillCircle(Mask& mask, Vec2 center, float radius, float value) {
    FillEllipse(mask, center, {radius, radius}, value);
}

void FillEllipse(Mask& mask, Vec2 center, Vec2 radii, float value) {
    if (radii.x <= 0 || radii.y <= 0) return;
    FillWhere(mask, center - radii, center + radii, value, [&](Vec2 p) {
        float u = (p.x - center.x) / radii.x, v = (p.y - center.y) / radii.y;
        return u * u + v * v <= 1.0f;
    });
}

void FillPolygon(Mask& mask, std::span<const Vec2> points, float value) {
    if (points.size() < 3) return;
    std::vector<float> crossings;
    for (int y = 0; y < mask.height; ++y) {
        float scanY = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            // A horizontal edge passes neither half of the test below, so the division never meets
            // b.y - a.y = 0. The edge (0, 0) to (4, 8) at scanY 2.5 crosses at 2.5 * 4 / 8 = 1.25.
            Vec2 a = points[i], b = points[(i + 1) % points.size()];
            // Half-open in y so a vertex on the scanline counts once.
            if ((a.y <= scanY && scanY < b.y) || (b.y <= scanY && scanY < a.y))
                crossings.push_back(a.x + (scanY - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        // Crossings arrive in point order. Once sorted, 1, 3, 6, 8 pair up as the spans 1 to 3 and
        // 6 to 8, leaving the notch between them alone.
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            FillRowSpan(mask, y, crossings[i], crossings[i + 1], value);
    }
}

void FillThickLine(Mask& mask, Vec2 a, Vec2 b, float width, float value) {
    float half = width * 0.5f;
    Vec2 lo{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half};
    Vec2 hi{std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
    FillWhere(mask, lo, hi, value, [&](Vec2 p) { return DistanceToSegment(p, a, b) <= half; });
}

void FillRing(Mask& mask, Vec2 center, float outerRadius, float innerRadius, float value) {
    Vec2 extent{outerRadius, outerRadius};
    FillWhere(mask, center - extent, center + extent, value, [&](Vec2 p) {
        float d = (p - center).LengthSquared();
        return d <= outerRadius * outerRadius && d > innerRadius * innerRadius;
    });
}

void FillArc(Mask& mask, Vec2 center, float outerRadius, float innerRadius, float startDegrees,
             float endDegrees, float value) {
    float sweep = endDegrees - startDegrees;
    if (sweep <= 0) return;
    Vec2 extent{outerRadius, outerRadius};
    FillWhere(mask, center - extent, center + extent, value, [&](Vec2 p) {
        Vec2 d = p - center;
        float r2 = d.LengthSquared();
        if (r2 > outerRadius * outerRadius || r2 <= innerRadius * innerRadius) return false;
        if (sweep >= 360.0f) return true;
        // fmod keeps the sign of its input, so negatives need 360 added. For an arc from 350 to
        // 370, a pixel at 5 degrees gives -345, then 15, which is within the sweep of 20.
        float angle = std::fmod(std::atan2(d.y, d.x) * kRadToDeg - startDegrees, 360.0f);
        if (angle < 0) angle += 360.0f;
        return angle <= sweep;
    });
}

}  // namespace qb
