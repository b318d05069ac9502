/*
 * Stateless functions that measure outlines, clean them and build hulls; those that return points
 * fill a new list and leave the input alone. Non-finite points are dropped by ConvexHull and
 * WeldPoints only, so the others rely on input that is already finite.
 */
#include "platform/physics/polygon_math.h"

#include <algorithm>
#include <cmath>

namespace qb {

float SignedArea(std::span<const Vec2> polygon) {
    double area = 0;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        // Sums cross products in double, since far from the origin they are large and nearly
        // cancel. The unit square gives 0 + 1 + 1 + 0 = 2, halved to 1.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(area * 0.5);
}

bool IsConvexCounterClockwise(std::span<const Vec2> polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        // Scaling by both edge lengths makes the limit one on the sine of the turn, whatever the
        // polygon's size. A repeated point gives 0 < 0 and passes.
        if (Cross(b - a, c - b) < -1e-7f * ((b - a).Length() * (c - b).Length())) return false;
    }
    return SignedArea(polygon) > 0;
}

std::vector<Vec2> ConvexHull(std::span<const Vec2> points) {
    std::vector<Vec2> p(points.begin(), points.end());
    // A NaN would break the strict ordering that std::sort requires.
    std::erase_if(p, [](Vec2 v) { return !IsFinite(v); });
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return {};
    // Andrew's monotone chain; a non-positive turn is popped, so collinear points go.
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return Cross(a - o, b - o); };
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The upper chain walks back from the second last point; `lower` stops it from popping the
    // finished lower chain. It ends on the starting point again, which the resize drops.
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3) return {};
    return hull;
}

bool PointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        // Horizontal edges fail the first test, so the division never sees a zero height.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Vec2> WeldPoints(std::span<const Vec2> points, float minDistance, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    float minSq = minDistance * minDistance;
    for (Vec2 p : points) {
        if (!IsFinite(p)) continue;
        // Distance is measured from the last kept point: with minDistance 1 and x at 0, 0.6 and
        // 1.2, only 0.6 goes.
        if (!out.empty() && (p - out.back()).LengthSquared() <= minSq) continue;
        out.push_back(p);
    }
    if (closed && out.size() > 1 && (out.front() - out.back()).LengthSquared() <= minSq)
        out.pop_back();
    return out;
}

std::vector<Vec2> RemoveCollinear(std::span<const Vec2> polygon, float tolerance) {
    std::vector<Vec2> p(polygon.begin(), polygon.end());
    // Each pass drops every point whose turn is (nearly) zero: the outline goes straight on
    // there, or folds back in a spike. Repeat until stable, since a drop can expose another.
    for (bool removed = true; removed && p.size() >= 3;) {
        removed = false;
        std::vector<Vec2> kept;
        kept.reserve(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 prev = kept.empty() ? p[(i + p.size() - 1) % p.size()] : kept.back();
            Vec2 a = p[i] - prev, b = p[(i + 1) % p.size()] - p[i];
            if (std::fabs(Cross(a, b)) <= tolerance * a.Length() * b.Length()) {
                removed = true;
                continue;
            }
            kept.push_back(p[i]);
        }
        p = std::move(kept);
    }
    if (p.size() < 3) return {};
    return p;
}

}  // namespace qb
