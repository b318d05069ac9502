#include "world/renderer_screen_size.h"

#include "platform/core/scene.h"
#include "world/utility.h"

namespace qb {

void RendererScreenSize::Awake() {
    Camera* camera = _camera.Get();
    SpriteRenderer* renderer = meshRenderer.Get();
    if (!camera || !renderer) return;
    PixelSize size = screenSize;
    if (size.width <= 0 || size.height <= 0)
        if (Camera* main = Utility::MainCamera(scene())) size = main->pixelSize();
    if (size.width <= 0 || size.height <= 0) return;  // headless: nothing to show
    target_ = RenderTarget::Create(size, textureSourceDepth);
    if (!target_) return;
    camera->targetTexture = target_;
    if (materialSource) renderer->SetSharedMaterial(materialSource->Clone());
    renderer->sprite = Sprite::Create(target_->colorTexture());
}

}  // namespace qb
