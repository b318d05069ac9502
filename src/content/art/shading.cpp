// Shape-local lighting; see shading.h.
#include "content/art/shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/shape_raster.h"

namespace qb {
namespace {

// Turns mask shapes into light levels. For round forms, each public function supplies a rule
// giving the surface normal at a pixel; AddNormalLight applies it to the covered pixels and
// LevelForNormal measures it against the light direction. Bevels and cast shadows look at nearby
// coverage instead. These all add to the field, whereas AddGlint reads the level already there and
// raises it, so its result depends on what ran before.
Vec3 Normalize(Vec3 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector too short to have a direction becomes one facing the viewer, which also avoids a
    // division by zero.
    return length > 1e-9f ? v * (1.0f / length) : Vec3{0, 0, 1};
}
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Light levels for a surface normal: a face turned to the viewer is the base tone.
float LevelForNormal(Vec3 normal, const RoundShading& shading) {
    // Round shading spans shadow to light; the darker outline tone stays for borders.
    float level =
        Clamp((Dot3(normal, kLightDirection) - kLightDirection.z) * shading.strength, -1.4f, 1.4f);
    // The highlight comes after the clamp so that it can exceed 1.4. It appears where the normal
    // lies close to halfway between light and viewer: a size of 0.02 accepts angles up to about 11
    // degrees.
    if (shading.highlightSize > 0) {
        Vec3 halfway = Normalize(kLightDirection + Vec3{0, 0, 1});
        if (Dot3(normal, halfway) > 1.0f - shading.highlightSize) level = std::max(level, 2.0f);
    }
    return level;
}

// The normalAt rule must return a unit vector, because LevelForNormal reads the dot product as a
// cosine. It is called for covered pixels only.
template <class NormalAt>
void AddNormalLight(LightField& light, const Mask& shape, const RoundShading& shading,
                    NormalAt normalAt) {
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            if (shape.Covers(x, y)) light.Add(x, y, LevelForNormal(normalAt(x, y), shading));
}

// Distance in pixels from each covered pixel's centre to the shape's border (two-pass chamfer).
std::vector<float> DistanceInside(const Mask& shape) {
    const float kStraight = 1.0f, kDiagonal = 1.41421356f, kFar = 1e9f;
    int w = shape.width, h = shape.height;
    std::vector<float> d(static_cast<size_t>(w) * static_cast<size_t>(h));
    auto at = [&](int x, int y) -> float {
        // Outside the grid the distance is zero, so a shape touching the mask's edge has a border
        // there too.
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
        return d[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    auto set = [&](int x, int y, float v) {
        d[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = v;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) set(x, y, shape.Covers(x, y) ? kFar : 0.0f);
    // This pass carries distances from the left and from the row below, the next one from the
    // right and the row above. Each must scan in its own direction, because it builds on
    // neighbours it has just updated. Across a tall strip five pixels wide the result is 1, 2, 3,
    // 2, 1, and 0.5 to 2.5 after the half pixel is taken off.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) > 0)
                set(x, y,
                    std::min({at(x, y), at(x - 1, y) + kStraight, at(x, y - 1) + kStraight,
                              at(x - 1, y - 1) + kDiagonal, at(x + 1, y - 1) + kDiagonal}));
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x)
            if (at(x, y) > 0)
                set(x, y,
                    std::min({at(x, y), at(x + 1, y) + kStraight, at(x, y + 1) + kStraight,
                              at(x + 1, y + 1) + kDiagonal, at(x - 1, y + 1) + kDiagonal}));
    // The chamfer measures to the nearest uncovered centre; the border lies half a pixel nearer.
    for (float& v : d)
        if (v > 0) v -= 0.5f;
    return d;
}

}  // namespace

// Each pixel looks up to litWidth steps left and up, and up to shadowWidth steps right and down,
// for an uncovered pixel. A shape three pixels wide gets +1, 0, -1 across its middle rows at the
// default settings, while a line one pixel wide is both lit and shaded and stays unchanged.
void AddBevel(LightField& light, const Mask& shape, int litWidth, int shadowWidth, float strength) {
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!shape.Covers(x, y)) continue;
            bool lit = false, shaded = false;
            for (int i = 1; i <= litWidth && !lit; ++i)
                lit = !shape.Covers(x - i, y) || !shape.Covers(x, y + i);
            for (int i = 1; i <= shadowWidth && !shaded; ++i)
                shaded = !shape.Covers(x + i, y) || !shape.Covers(x, y - i);
            light.Add(x, y, (lit ? strength : 0.0f) - (shaded ? strength : 0.0f));
        }
    }
}

void AddSphereLight(LightField& light, const Mask& shape, Vec2 center, Vec2 radii,
                    const RoundShading& shading) {
    AddNormalLight(light, shape, shading, [&](int x, int y) {
        float u = (static_cast<float>(x) + 0.5f - center.x) / std::max(radii.x, 1e-3f);
        float v = (static_cast<float>(y) + 0.5f - center.y) / std::max(radii.y, 1e-3f);
        float r2 = u * u + v * v;
        // Pixels beyond the ellipse are pulled back to its rim, since the square root below would
        // otherwise get a negative number. For example (1.2, 0.5) has length 1.3 and becomes about
        // (0.92, 0.38) with z = 0.
        if (r2 > 1) {
            float r = std::sqrt(r2);
            u /= r;
            v /= r;
            r2 = 1;
        }
        return Vec3{u, v, std::sqrt(1 - r2)};
    });
}

void AddCylinderLight(LightField& light, const Mask& shape, float left, float right,
                      const RoundShading& shading) {
    float center = (left + right) * 0.5f, half = std::max((right - left) * 0.5f, 1e-3f);
    AddNormalLight(light, shape, shading, [&](int x, int) {
        // The clamp keeps the square root valid for pixels outside the span. With left 10 and
        // right 20, pixel 10 has its centre at 10.5, giving u = -0.9 and z of about 0.44.
        float u = Clamp((static_cast<float>(x) + 0.5f - center) / half, -1.0f, 1.0f);
        return Vec3{u, 0, std::sqrt(1 - u * u)};
    });
}

void AddLyingCylinderLight(LightField& light, const Mask& shape, float bottom, float top,
                           const RoundShading& shading) {
    float center = (bottom + top) * 0.5f, half = std::max((top - bottom) * 0.5f, 1e-3f);
    AddNormalLight(light, shape, shading, [&](int, int y) {
        // The brightest row is not the topmost: at v = 1 the normal faces the light no more than a
        // flat face does, so the level is 0. The peak lies near v = 0.71.
        float v = Clamp((static_cast<float>(y) + 0.5f - center) / half, -1.0f, 1.0f);
        return Vec3{0, v, std::sqrt(1 - v * v)};
    });
}

void AddDomeLight(LightField& light, const Mask& shape, float radius, const RoundShading& shading) {
    std::vector<float> distance = DistanceInside(shape);
    // The floor keeps the division by radius below finite when a caller passes zero.
    radius = std::max(radius, 0.5f);
    // Height profile: a quarter circle of `radius` rising from the border, flat beyond it.
    auto height = [&](int x, int y) {
        if (!shape.InBounds(x, y)) return 0.0f;
        float d = distance[static_cast<size_t>(y) * static_cast<size_t>(shape.width) +
                           static_cast<size_t>(x)];
        if (d <= 0) return 0.0f;
        // With radius 4, a pixel 0.5 inside the border has t = 0.875 and a height of about 1.94;
        // from 4 pixels inward the height stays at 4.
        float t = 1.0f - std::min(d / radius, 1.0f);
        return std::sqrt(1.0f - t * t) * radius;
    };
    AddNormalLight(light, shape, shading, [&](int x, int y) {
        // The slope is taken across both neighbours, hence the half. On a left edge the height
        // rises to the right, so the negated slope tilts the normal left, toward the light. Past
        // the rounded edge the slopes are zero and the level stays at the base tone.
        float dx = (height(x + 1, y) - height(x - 1, y)) * 0.5f;
        float dy = (height(x, y + 1) - height(x, y - 1)) * 0.5f;
        return Normalize({-dx, -dy, 1});
    });
}

void AddCastShadow(LightField& light, const Mask& receiver, const Mask& occluder, int distance,
                   float depth) {
    for (int y = 0; y < receiver.height; ++y) {
        for (int x = 0; x < receiver.width; ++x) {
            if (!receiver.Covers(x, y) || occluder.Covers(x, y)) continue;
            // Searches from the receiving pixel back toward the light, up and to the left.
            // Stopping at the first hit means the shadow is applied once, however many occluder
            // pixels lie along the diagonal.
            for (int i = 1; i <= distance; ++i) {
                if (occluder.Covers(x - i, y + i)) {
                    light.Add(x, y, -depth);
                    break;
                }
            }
        }
    }
}

void AddGlint(LightField& light, const Mask& shape, Vec2 a, Vec2 b, float width, float level) {
    // The stroke is drawn on a mask of its own so that it can be clipped to the shape. Pixels
    // already brighter than the level keep their value.
    Mask stroke(shape.width, shape.height);
    FillThickLine(stroke, a, b, width);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            if (stroke.Covers(x, y) && shape.Covers(x, y))
                light.Set(x, y, std::max(light.Get(x, y), level));
}

}  // namespace qb
