#include "platform/render/texture.h"

#include <algorithm>
#include <string>

#include "platform/codecs/image_decoder.h"
#include "platform/codecs/png_codec.h"
#include "platform/core/log.h"

namespace qb {
namespace {
// Textures larger than this are refused: the GL minimum guaranteed size is 4096, and every
// texture also keeps a CPU copy.
constexpr int kMaxTextureSize = 8192;

bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxTextureSize && height <= kMaxTextureSize;
}

GLint GlWrap(WrapMode m) {
    switch (m) {
        case WrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case WrapMode::Repeat:
            return GL_REPEAT;
        case WrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, Rgba8 fill) {
    if (!ValidSize(width, height)) {
        Log::Warning("[render] texture size refused: " + std::to_string(width) + "x" +
                     std::to_string(height));
        return nullptr;
    }
    return FromImage(Image(width, height, fill));
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    std::shared_ptr<Texture> t(new Texture());
    if (!t->SetImage(std::move(image))) return nullptr;
    return t;
}

std::shared_ptr<Texture> Texture::CreateRenderTexture(PixelSize size, bool floatPixels) {
    if (!ValidSize(size.width, size.height)) {
        Log::Warning("[render] render texture size refused: " + std::to_string(size.width) + "x" +
                     std::to_string(size.height));
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->size_ = size;
    t->renderTexture_ = true;
    t->floatPixels_ = floatPixels;
    t->filter_ = FilterMode::Bilinear;
    return t;
}

bool Texture::SetImage(Image image) {
    if (renderTexture_ || !image.IsValid() || !ValidSize(image.width, image.height)) {
        Log::Warning("[render] texture image refused (invalid size or a render texture)");
        return false;
    }
    if (image.width != size_.width || image.height != size_.height) allocated_ = false;
    size_ = {image.width, image.height};
    image_ = std::move(image);
    dirty_ = {0, 0, size_.width, size_.height, false};
    return true;
}

bool Texture::LoadImage(std::span<const uint8_t> fileBytes, ImageDecodeLimits limits) {
    std::optional<Image> decoded = DecodeImage(fileBytes, limits);
    if (!decoded) return false;
    return SetImage(std::move(*decoded));
}

std::vector<uint8_t> Texture::EncodeToPng() const {
    if (renderTexture_) return {};
    return EncodePng(image_);
}

void Texture::SetPixel(int x, int y, Rgba8 color) {
    if (!image_.InBounds(x, y)) return;
    image_.At(x, y) = color;
    MarkDirty(x, y);
}

void Texture::MarkDirty(int x, int y) {
    if (dirty_.empty) {
        dirty_ = {x, y, x + 1, y + 1, false};
        return;
    }
    dirty_.x0 = std::min(dirty_.x0, x);
    dirty_.y0 = std::min(dirty_.y0, y);
    dirty_.x1 = std::max(dirty_.x1, x + 1);
    dirty_.y1 = std::max(dirty_.y1, y + 1);
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode != filter_) paramsDirty_ = true;
    filter_ = mode;
}

void Texture::SetWrapMode(WrapMode mode) {
    if (mode != wrap_) paramsDirty_ = true;
    wrap_ = mode;
}

void Texture::Apply() {
    if (gl::IsLoaded()) Upload();
}

GLuint Texture::GpuId() {
    if (!gl::IsLoaded()) return 0;
    Upload();
    return gpu_.id();
}

void Texture::Upload() {
    if (!gpu_.IsLive()) {
        gpu_ = GlHandle::NewTexture();
        allocated_ = false;
        paramsDirty_ = true;
    }
    gl::BindTexture(GL_TEXTURE_2D, gpu_.id());
    if (!allocated_) {
        // A new context or a new size: the whole picture goes up.
        GLint internal = floatPixels_ ? GL_RGBA16F : GL_RGBA8;
        GLenum type = floatPixels_ ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, internal, size_.width, size_.height, 0, GL_RGBA, type,
                       renderTexture_ ? nullptr : image_.pixels.data());
        allocated_ = true;
        dirty_.empty = true;
    } else if (!dirty_.empty && !renderTexture_) {
        // Only the changed rectangle; row length lets GL pick it out of the full CPU picture.
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::PixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
        gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, dirty_.x0);
        gl::PixelStorei(GL_UNPACK_SKIP_ROWS, dirty_.y0);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, dirty_.x0, dirty_.y0, dirty_.x1 - dirty_.x0,
                          dirty_.y1 - dirty_.y0, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
        gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        gl::PixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        dirty_.empty = true;
    }
    if (paramsDirty_) {
        GLint filter = filter_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap_));
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap_));
        paramsDirty_ = false;
    }
}

}  // namespace qb
