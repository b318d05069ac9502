// RenderTarget: an off-screen picture a camera draws into (previews, thumbnails, screenshots,
// the camera item's monitor). Its colour is a render Texture, so a sprite can show it; its
// pixels come back to the CPU through ReadPixels. GPU storage is made on first use, so targets
// can be created by headless scenes; they are shared assets (RenderTargetPtr).
//
// Rows read back bottom-up, like every qb::Image: pixel (0, 0) is the lower-left corner.
#pragma once

#include <memory>

#include "platform/core/image.h"
#include "platform/render/gl_handle.h"
#include "platform/render/pixel_size.h"
#include "platform/render/texture.h"

namespace qb {

enum class ReadFormat {
    Rgba,  // alpha as drawn
    Rgb,   // alpha forced opaque, as a 24-bit picture
};

class RenderTarget {
  public:
    // nullptr (and a log line) for an empty or oversized target. depthBits 0, 16 or 24: sprites
    // never depth-test, the buffer exists for callers that ask for it.
    static std::shared_ptr<RenderTarget> Create(PixelSize size, int depthBits = 0,
                                                bool floatPixels = false);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    PixelSize size() const { return size_; }
    // The colour as a texture for sprites and post passes.
    const TexturePtr& colorTexture() const { return color_; }

    // Renderer use: makes this the draw framebuffer (creating GPU objects on first use) and
    // sets the viewport to the whole target. False without a context or on an incomplete FBO.
    bool Bind();
    // The pixels as last drawn; an empty Image (and a log line) without a context.
    Image ReadPixels(ReadFormat format = ReadFormat::Rgba);

  private:
    RenderTarget() = default;
    PixelSize size_;
    int depthBits_ = 0;
    TexturePtr color_;
    GlHandle framebuffer_;
    GlHandle depth_;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace qb
