/*
 * Turns a list of points into a strip with two vertices per point and two triangles per segment.
 * EmitGeometry takes the points from WorldPoints, drops duplicates, tests the bounds for
 * visibility, measures the distance along the line and then moves each point to both sides along
 * its joint's normal. Width and colour follow that distance rather than the point index, so
 * unevenly spaced points do not distort them.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace qb {
namespace {
// A joint's miter may stretch the half width at most this much; beyond it the turn is cut.
constexpr float kMaxMiter = 2.0f;

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count would become a huge size in the cast below.
    count = std::max(count, 0);
    Vec2 fill = points_.empty() ? Vec2{} : points_.back();
    points_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec2 point) {
    if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = point;
}

Vec2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)] : Vec2{};
}

void LineRenderer::WorldPoints(std::vector<Vec2>& out) const {
    out.clear();
    if (useWorldSpace) {
        out = points_;
        return;
    }
    Affine2 m = transform().RenderMatrix();
    for (Vec2 p : points_) out.push_back(m.Apply(p));
}

Bounds LineRenderer::bounds() const {
    Bounds b;
    std::vector<Vec2> world;
    WorldPoints(world);
    // Pads by the larger half width times the full miter cap, so that stretched joints stay inside
    // the box. Widths 0.2 and 0.4 with a multiplier of 1 give 0.4 * 0.5 * 2 = 0.4. Absolute values
    // keep the padding positive for negative widths.
    float half = std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier) *
                 0.5f * kMaxMiter;
    for (Vec2 p : world) {
        b.Encapsulate(p - Vec2{half, half});
        b.Encapsulate(p + Vec2{half, half});
    }
    return b;
}

bool LineRenderer::EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) {
    std::vector<Vec2> points;
    WorldPoints(points);
    // Consecutive duplicates have no direction; drop them.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // A loop whose last point already repeats the first would otherwise get a closing segment of
    // zero length, because the first point is appended again below.
    if (loop && points.size() > 2 && points.front() == points.back()) points.pop_back();
    if (points.size() < 2) return false;
    if (!context.Visible(bounds())) return false;
    if (loop) points.push_back(points.front());
    const size_t n = points.size();

    std::vector<float> along(n, 0.0f);
    float length = 0;
    for (size_t i = 1; i < n; ++i) {
        length += Distance(points[i - 1], points[i]);
        along[i] = length;
    }
    // Keeps the division by total defined if the length comes out as 0.
    const float total = length > 0 ? length : 1.0f;

    // Segment directions, with the closing segment's neighbours wrapping for loops.
    auto direction = [&](size_t segment) {
        return (points[segment + 1] - points[segment]).Normalized();
    };

    state.texture = texture ? texture.get() : nullptr;
    uint32_t base = 0;
    SpriteVertex* v = list.Begin(state, static_cast<uint32_t>(2 * n), base);
    for (size_t i = 0; i < n; ++i) {
        // An open end has one neighbouring segment and uses it for both directions, which cuts the
        // end square. In a loop the first and last points coincide, and both take the closing
        // segment n - 2 and segment 0, so they get the same normal and the seam meets.
        Vec2 before = i > 0 ? direction(i - 1) : (loop ? direction(n - 2) : direction(0));
        Vec2 after = i + 1 < n ? direction(i) : (loop ? direction(0) : direction(n - 2));
        Vec2 normal = Perpendicular(before + after).Normalized();
        // When the line turns straight back, the two directions cancel and leave no normal, so the
        // outgoing segment's own is used.
        if (normal.LengthSquared() == 0) normal = Perpendicular(after);
        float cosine = Dot(normal, Perpendicular(after));
        // Keeping the strip's width through a turn needs a stretch of 1 / cos(half the turn): 90
        // degrees gives 1 / 0.707 = 1.41, and from 120 degrees on the cap of 2 applies. The 1e-4
        // floor prevents a division by zero.
        float miter = std::min(1.0f / std::max(std::fabs(cosine), 1e-4f), kMaxMiter);
        float t = along[i] / total;
        float half = Lerp(startWidth, endWidth, t) * widthMultiplier * 0.5f * miter;
        float u = textureMode == LineTextureMode::Stretch ? t : along[i];
        Color c = Lerp(startColor, endColor, t);
        v[2 * i] = {points[i] + normal * half, {u, 1}, c, {}};
        v[2 * i + 1] = {points[i] - normal * half, {u, 0}, c, {}};
    }
    context.SetMaskUv(v, 2 * n);
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // Even vertices lie on the +normal side and odd ones on the other, so segment 0 gives the
        // triangles (0, 1, 2) and (2, 1, 3), and neighbouring segments share two vertices.
        uint32_t left = base + 2 * i, right = left + 1;
        list.AddTriangle(left, right, left + 2);
        list.AddTriangle(left + 2, right, right + 2);
    }
    return true;
}

}  // namespace qb
