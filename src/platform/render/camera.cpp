/*
 * Converts between world, clip, viewport and screen positions for an orthographic view, and hands
 * drawing to the scene's RenderWorld. The conversions all build on ViewProjection or its inverse,
 * so they agree with each other. Enabling and disabling the component joins and leaves
 * RenderWorld.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/render_world.h"

namespace qb {

PixelSize Camera::pixelSize() const {
    if (targetTexture) return targetTexture->size();
    return scene().System<RenderWorld>().screenSize();
}

float Camera::ActualAspect() const {
    return aspect > 0 ? aspect : pixelSize().Aspect();
}

Affine2 Camera::ViewProjection(PixelSize output) const {
    float halfHeight = std::max(orthographicSize, 1e-4f);
    // With orthographicSize 5 and aspect 2 the half width is 10, so a point 10 units to the right
    // of an unrotated camera lands at clip x = 1. The floor on halfHeight keeps the divisions
    // below finite.
    float halfWidth = halfHeight * (aspect > 0 ? aspect : output.Aspect());
    Vec2 position, scale;
    float degrees = 0;
    transform().RenderMatrix().Decompose(position, degrees, scale);
    Affine2 view = Affine2::TRS(position, degrees, {1, 1}).Inverse();
    Affine2 projection{1 / halfWidth, 0, 0, 1 / halfHeight, {}};
    return projection * view;
}

Bounds Camera::ViewBounds(PixelSize output) const {
    Affine2 clipToWorld = ViewProjection(output).Inverse();
    Bounds b;
    // All four corners are needed: under rotation, two opposite ones don't span the whole view.
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
        b.Encapsulate(clipToWorld.Apply(corner));
    return b;
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ViewProjection().Inverse().Apply(viewport * 2.0f - Vec2{1, 1});
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return (ViewProjection().Apply(world) + Vec2{1, 1}) * 0.5f;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    PixelSize size = pixelSize();
    // A zero width or height would divide by zero below, so the camera's own position stands in.
    if (size.IsEmpty()) return transform().position();
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(size.width), screen.y / static_cast<float>(size.height)});
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    PixelSize size = pixelSize();
    Vec2 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(size.width), v.y * static_cast<float>(size.height)};
}

bool Camera::Render() {
    return scene().System<RenderWorld>().Render(*this);
}

void Camera::OnEnable() {
    scene().System<RenderWorld>().Add(*this);
}
void Camera::OnDisable() {
    scene().System<RenderWorld>().Remove(*this);
}

}  // namespace qb
