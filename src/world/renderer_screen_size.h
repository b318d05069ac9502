// RendererScreenSize: a picture of a camera's view the size of the screen, shown on a
// renderer (a camera item's monitor, a mirror). When created it makes a render target as
// large as the window (with textureSource's depth), has the camera draw into it and shows it
// through a copy of materialSource.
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

    void Awake() override;

  private:
    // --- Runtime (rebuilt on load, never copied) ---
    RenderTargetPtr target_;
};

}  // namespace qb
