// Camera: an orthographic view of the scene drawn into the window or an off-screen
// RenderTarget. It looks from its transform's drawing position and rotation (scale ignored);
// orthographicSize is half the view height in world units. Only renderers on objects whose
// physics layer is in cullingMask are drawn. Enabled cameras draw in RenderWorld::RenderFrame,
// lowest depth first; Render() draws one camera at once (screenshots, thumbnails). A camera
// with `shownOn` set is drawn by RenderFrame only while that screen can be seen.
//
// Screen positions are pixels of the camera's output with (0, 0) at the lower-left corner;
// viewport positions are 0..1 over the same area.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/pixel_size.h"
#include "platform/render/render_device.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"

namespace qb {

enum class ClearMode {
    SolidColor,  // fill with backgroundColor first
    None,        // draw over what earlier cameras left
};

class Camera : public Component {
    QB_COMPONENT(Camera)
  public:
    Camera() = default;

    float orthographicSize = 5;  // half the view height, world units; values <= 0 are raised
    float aspect = 0;            // width / height; 0 follows the output's pixel size
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    ClearMode clearMode = ClearMode::SolidColor;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw objects on physics layer n
    float depth = 0;
    RenderTargetPtr targetTexture;  // nullptr: the window
    PostSettings postEffects;       // vignette and chromatic aberration on this camera's output
    // The renderer that shows this camera's picture (a monitor's glass). While set, RenderFrame
    // draws this camera only in frames where that renderer is in view of a camera that draws
    // (one into the window, or another feed that is drawn): a picture nobody sees costs nothing.
    Ref<Renderer> shownOn;

    // The output's size in pixels: the target's, or the window's as of the last frame.
    PixelSize pixelSize() const;
    float ActualAspect() const;
    // World -> clip space for the given output size.
    Affine2 ViewProjection() const { return ViewProjection(pixelSize()); }
    Affine2 ViewProjection(PixelSize output) const;
    // The world rectangle in view (axis-aligned around a rotated view).
    Bounds ViewBounds() const { return ViewBounds(pixelSize()); }
    Bounds ViewBounds(PixelSize output) const;

    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;

    // Draws this camera now, whether or not it is enabled. False without a GL context.
    bool Render();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderWorld;
    RegistrySlot worldSlot_;
    uint64_t joinSerial_ = 0;
};

}  // namespace qb
