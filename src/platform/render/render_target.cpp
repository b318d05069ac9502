/*
 * Pairs a colour texture with the framebuffer needed to draw into it, and copies the result back
 * to the CPU. Create records the settings and the texture but makes no framebuffer; the first Bind
 * with GL loaded builds one around them, and later binds reuse it. ReadPixels goes through Bind as
 * well, so it also works on a target that was not bound before.
 */
#include "platform/render/render_target.h"

#include <string>

#include "platform/core/log.h"

namespace qb {

std::shared_ptr<RenderTarget> RenderTarget::Create(PixelSize size, int depthBits,
                                                   bool floatPixels) {
    TexturePtr color = Texture::CreateRenderTexture(size, floatPixels);
    if (!color) return nullptr;
    std::shared_ptr<RenderTarget> t(new RenderTarget());
    t->size_ = size;
    t->depthBits_ = depthBits;
    t->color_ = std::move(color);
    return t;
}

bool RenderTarget::Bind() {
    if (!gl::IsLoaded()) return false;
    if (!framebuffer_.IsLive()) {
        GLuint texture = color_->GpuId();
        framebuffer_ = GlHandle::NewFramebuffer();
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Format and attachment point must agree, so both use the same test: 24 gives packed
        // depth-stencil storage on the depth-stencil attachment, 16 gives plain depth on the depth
        // attachment, and 0 skips the buffer.
        if (depthBits_ > 0) {
            depth_ = GlHandle::NewRenderbuffer();
            gl::BindRenderbuffer(GL_RENDERBUFFER, depth_.id());
            gl::RenderbufferStorage(GL_RENDERBUFFER,
                                    depthBits_ > 16 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16,
                                    size_.width, size_.height);
            gl::FramebufferRenderbuffer(
                GL_FRAMEBUFFER, depthBits_ > 16 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                GL_RENDERBUFFER, depth_.id());
        }
        GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("[render] render target incomplete, status " + std::to_string(status));
            // Dropping the handle makes the next Bind build again instead of reusing an incomplete
            // framebuffer.
            framebuffer_.Reset();
            gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    gl::Viewport(0, 0, size_.width, size_.height);
    return true;
}

Image RenderTarget::ReadPixels(ReadFormat format) {
    if (!Bind()) {
        Log::Warning("[render] render target read-back needs a GL context");
        return {};
    }
    Image image(size_.width, size_.height);
    // Image rows lie back to back. With an alignment of 8, a row of 3 pixels (12 bytes) would be
    // padded to 16 and shift the rows after it.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (format == ReadFormat::Rgb)
        for (Rgba8& p : image.pixels) p.a = 255;
    return image;
}

}  // namespace qb
