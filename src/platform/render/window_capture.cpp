/*
 * Copies the window's framebuffer into a CPU image.
 */
#include "platform/render/window_capture.h"

#include "platform/render/gl_api.h"

namespace qb {

Image CaptureWindowPixels(PixelSize drawableSize) {
    if (!gl::IsLoaded() || drawableSize.IsEmpty()) return {};
    Image image(drawableSize.width, drawableSize.height);
    // Framebuffer 0 is the window's own; the read binding stays on it afterwards.
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Alignment 1 leaves no padding between rows.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, drawableSize.width, drawableSize.height, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.pixels.data());
    for (auto& p : image.pixels) p.a = 255;
    return image;
}

}  // namespace qb
