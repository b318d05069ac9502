#include "world/renderer_screen_size.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "world/utility.h"

namespace qb {
namespace {
// Smallest picture, as halvings of the window: 1/32 of 1280 x 720 is 40 x 22 pixels.
constexpr int kMaxHalvings = 5;
}  // namespace

PixelSize RendererScreenSize::WindowSize() const {
    if (screenSize.width > 0 && screenSize.height > 0) return screenSize;
    if (Camera* main = Utility::MainCamera(scene())) return main->pixelSize();
    return {};
}

PixelSize RendererScreenSize::FittedSize(PixelSize window) const {
    const SpriteRenderer* renderer = meshRenderer.Get();
    const Camera* main = Utility::MainCamera(scene());
    if (!renderer || !main || main->targetTexture || window.IsEmpty()) return window;
    const Bounds glass = renderer->bounds();
    if (glass.empty) return window;
    const PixelSize output = main->pixelSize();
    const float pixelsPerUnit =
        static_cast<float>(output.height) / (2 * std::max(main->orthographicSize, 1e-3f));
    const Vec2 covered = glass.size() * pixelsPerUnit;
    PixelSize size = window;
    for (int i = 0; i < kMaxHalvings; ++i) {
        PixelSize half{size.width / 2, size.height / 2};
        if (half.IsEmpty() || static_cast<float>(half.width) < covered.x ||
            static_cast<float>(half.height) < covered.y)
            break;
        size = half;
    }
    return size;
}

void RendererScreenSize::UseTarget(PixelSize size) {
    Camera* camera = _camera.Get();
    SpriteRenderer* renderer = meshRenderer.Get();
    RenderTargetPtr target = RenderTarget::Create(size, textureSourceDepth);
    if (!camera || !renderer || !target) return;
    // The new picture keeps the old one's world size: whatever scaled the glass to fit the
    // first picture still fits.
    float pixelsPerUnit = 100;
    if (target_ && renderer->sprite)
        pixelsPerUnit = renderer->sprite->pixelsPerUnit() * static_cast<float>(size.width) /
                        static_cast<float>(target_->size().width);
    target_ = std::move(target);
    camera->targetTexture = target_;
    renderer->sprite = Sprite::Create(target_->colorTexture(), {0.5f, 0.5f}, pixelsPerUnit);
}

void RendererScreenSize::Awake() {
    Camera* camera = _camera.Get();
    SpriteRenderer* renderer = meshRenderer.Get();
    if (!camera || !renderer) return;
    PixelSize size = WindowSize();
    if (size.width <= 0 || size.height <= 0) return;  // headless: nothing to show
    // GPU storage is made on first draw, so this window-sized picture costs nothing before
    // the first LateUpdate fits it to the glass.
    UseTarget(size);
    if (!target_) return;
    camera->shownOn = renderer;
    if (materialSource) renderer->SetSharedMaterial(materialSource->Clone());
}

void RendererScreenSize::LateUpdate() {
    if (!target_) return;
    PixelSize size = FittedSize(WindowSize());
    if (!size.IsEmpty() && !(size == target_->size())) UseTarget(size);
}

}  // namespace qb
