// RendererScreenSize: a picture of a camera's view in the proportions of the screen, shown on
// a renderer (a security monitor's glass, a mirror). When created it makes a render target
// with the window's proportions (with textureSource's depth), has the camera draw into it and
// shows it through a copy of materialSource. Each frame the target is sized to what the glass
// covers on the main camera's output, in halving steps down to 1/32 of the window, so a small
// or far-off screen does not draw a window's worth of pixels; the picture keeps its size in
// the world across resizes. The camera draws only while the glass is in view (Camera::shownOn).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

class RendererScreenSize : public Component {
    QB_COMPONENT(RendererScreenSize)
  public:
    RendererScreenSize() = default;

    // --- Template settings (not saved) ---
    int textureSourceDepth = 24;  // depth bits of the target
    MaterialPtr materialSource;
    Ref<Camera> _camera;
    Ref<SpriteRenderer> meshRenderer;
    // The window's size in pixels; 0 means the main camera's output size.
    PixelSize screenSize;

    // The picture the camera draws into; nullptr headless.
    const RenderTargetPtr& picture() const { return target_; }

    void Awake() override;
    void LateUpdate() override;

  private:
    PixelSize WindowSize() const;
    // The target size for the glass as the main camera shows it now: the window's size
    // halved while half would still cover the glass's pixels.
    PixelSize FittedSize(PixelSize window) const;
    // Makes the camera draw into a new target of `size`, shown at the old picture's world size.
    void UseTarget(PixelSize size);

    // --- Runtime (rebuilt on load, never copied) ---
    RenderTargetPtr target_;
};

}  // namespace qb
