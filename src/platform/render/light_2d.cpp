/*
 * Keeps lights registered with the scene's RenderWorld while they are enabled and turns them into
 * triangles in a draw list. A point light becomes one quad that carries the data for a radial
 * fade, a freeform light a fan of evenly lit triangles. Both multiply the colour by the intensity
 * and use the same vertex layout.
 */
#include "platform/render/light_2d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/render_world.h"

namespace qb {

void Light2D::OnEnable() {
    scene().System<RenderWorld>().Add(*this);
}
void Light2D::OnDisable() {
    scene().System<RenderWorld>().Remove(*this);
}

void PointLight2D::EmitLight(DrawList& list) const {
    float outer = std::max(outerRadius, 0.0f);
    if (outer <= 0 || intensity <= 0) return;
    // Only the translation is taken, so the object's rotation and scale do not change the light's
    // radii.
    Vec2 centre = transform().RenderMatrix().t;
    // The light shader reads: uv = offset from the centre, colour alpha = falloff exponent,
    // maskUv = (inner, outer) radius.
    Color c{color.r * intensity, color.g * intensity, color.b * intensity, falloff};
    // The inner radius is kept within 0..outer: an inner radius of 3 with an outer one of 2
    // becomes 2, which leaves no rim.
    Vec2 radii{std::clamp(innerRadius, 0.0f, outer), outer};
    uint32_t base = 0;
    SpriteVertex* v = list.Begin({}, 4, base);
    const Vec2 corners[4] = {{-outer, outer}, {outer, outer}, {-outer, -outer}, {outer, -outer}};
    for (int i = 0; i < 4; ++i) v[i] = {centre + corners[i], corners[i], c, radii};
    list.AddQuad(base);
}

void FreeformLight2D::EmitLight(DrawList& list) const {
    if (points.size() < 3 || intensity <= 0) return;
    Affine2 world = transform().RenderMatrix();
    Color c{color.r * intensity, color.g * intensity, color.b * intensity, 1};
    // An inner radius beyond any offset gives full strength everywhere.
    Vec2 radii{1e30f, 2e30f};
    uint32_t base = 0;
    SpriteVertex* v = list.Begin({}, static_cast<uint32_t>(points.size()), base);
    for (size_t i = 0; i < points.size(); ++i) v[i] = {world.Apply(points[i]), {}, c, radii};
    // The triangles all share the first point: four points give (0, 1, 2) and (0, 2, 3).
    for (uint32_t i = 1; i + 1 < points.size(); ++i) list.AddTriangle(base, base + i, base + i + 1);
}

}  // namespace qb
