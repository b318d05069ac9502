/*
 * Holds a picture on the CPU and brings its GPU copies up to date on demand. Pixel writes change
 * the image and grow two separate dirty rectangles, one for the texture's own storage and one for
 * its place in an atlas page, and each is cleared by its own upload. GpuId and Apply lead to
 * Upload, which needs GL loaded and sends storage, pixels and sampling state. When the texture is
 * itself a page, Upload then hands over to the atlas, and UploadToPage writes a member's pixels
 * into the bound page.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <string>

#include "platform/codecs/image_decoder.h"
#include "platform/codecs/png_codec.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/render/texture_atlas.h"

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
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Texture> t(new Texture());
    if (!t->SetImage(std::move(image))) return nullptr;
    return t;
}

Texture::~Texture() {
    // atlas_ is a shared pointer destroyed only after this body, so the atlas still exists during
    // the call.
    if (atlas_) atlas_->Release(*this);
}

std::shared_ptr<Texture> Texture::CreateRenderTexture(PixelSize size, bool floatPixels) {
    if (!ValidSize(size.width, size.height)) {
        Log::Warning("[render] render texture size refused: " + std::to_string(size.width) + "x" +
                     std::to_string(size.height));
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    // No GL call is made here: allocated_ stays false, so the first Upload creates the storage.
    t->size_ = size;
    t->renderTexture_ = true;
    t->floatPixels_ = floatPixels;
    t->filter_ = FilterMode::Bilinear;
    return t;
}

bool Texture::SetImage(Image image) {
    // The checks come before any field changes, so a refused image leaves the old picture, size
    // and pending uploads as they were.
    if (renderTexture_ || !image.IsValid() || !ValidSize(image.width, image.height)) {
        Log::Warning("[render] texture image refused (invalid size or a render texture)");
        return false;
    }
    const bool resized = image.width != size_.width || image.height != size_.height;
    // TexSubImage2D cannot change the size of existing storage, so the next Upload has to go
    // through TexImage2D.
    if (resized) allocated_ = false;
    // A new size needs a new rectangle in the atlas; the same size is rewritten in place.
    if (resized && atlas_) atlas_->Release(*this);
    size_ = {image.width, image.height};
    image_ = std::move(image);
    dirty_ = {0, 0, size_.width, size_.height, false};
    if (atlasSlot_.page >= 0) {
        atlasSlot_.dirty = dirty_;
        atlasSlot_.pending = true;
    }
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

// Each rectangle becomes the box around all writes since its last upload. On a clean texture,
// writes at (2, 3) and (10, 5) give x 2 to 11 and y 3 to 6, so 9 x 3 texels go up; the + 1 makes
// the far edges exclusive.
void Texture::MarkDirty(int x, int y) {
    auto extend = [x, y](DirtyRect& d) {
        if (d.empty) {
            d = {x, y, x + 1, y + 1, false};
            return;
        }
        d.x0 = std::min(d.x0, x);
        d.y0 = std::min(d.y0, y);
        d.x1 = std::max(d.x1, x + 1);
        d.y1 = std::max(d.y1, y + 1);
    };
    extend(dirty_);
    if (atlasSlot_.page >= 0) {
        extend(atlasSlot_.dirty);
        atlasSlot_.pending = true;
    }
}

void Texture::SetFilterMode(FilterMode mode) {
    // The flag stays set until the next Upload, even if the mode is changed back before then.
    if (mode != filter_) paramsDirty_ = true;
    filter_ = mode;
}

void Texture::SetWrapMode(WrapMode mode) {
    if (mode != wrap_) paramsDirty_ = true;
    wrap_ = mode;
}

void Texture::Apply() {
    // An atlas member drawn only from its page needs no copy of its own on the GPU.
    if (atlas_ && !gpu_.IsLive()) return;
    if (gl::IsLoaded()) Upload();
}

GLuint Texture::GpuId() {
    if (!gl::IsLoaded()) return 0;
    Upload();
    return gpu_.id();
}

void Texture::Upload() {
    // A new GL name has neither storage nor parameters, so both flags are reset and everything
    // below is sent again.
    if (!gpu_.IsLive()) {
        gpu_ = GlHandle::NewTexture();
        allocated_ = false;
        paramsDirty_ = true;
    }
    gl::BindTexture(GL_TEXTURE_2D, gpu_.id());
    bool allocatedNow = false;
    if (!allocated_) {
        // A new context or a new size: the whole picture goes up.
        GLint internal = floatPixels_ ? GL_RGBA16F : GL_RGBA8;
        GLenum type = floatPixels_ ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
        // A null pointer makes GL reserve storage without filling it, which suits a render texture
        // with no CPU picture.
        const void* data = renderTexture_ ? nullptr : image_.pixels.data();
        // An atlas page starts transparent, so the unused parts of it sample as nothing.
        std::vector<Rgba8> clear;
        if (pageOf_) {
            clear.resize(static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height));
            data = clear.data();
        }
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, internal, size_.width, size_.height, 0, GL_RGBA, type,
                       data);
        allocated_ = true;
        allocatedNow = true;
        // The full upload already carried any pending rectangle, so it need not be sent twice.
        dirty_.empty = true;
    } else if (!dirty_.empty && !renderTexture_) {
        // Only the changed rectangle; row length lets GL pick it out of the full CPU picture.
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // In a picture 64 wide, a rectangle starting at (2, 3) makes GL read from texel 3 * 64 + 2
        // = 194 and step 64 texels per row.
        gl::PixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
        gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, dirty_.x0);
        gl::PixelStorei(GL_UNPACK_SKIP_ROWS, dirty_.y0);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, dirty_.x0, dirty_.y0, dirty_.x1 - dirty_.x0,
                          dirty_.y1 - dirty_.y0, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
        // Unpack settings belong to the context, not the texture; left set, they would shift the
        // source of the next upload, including the TexImage2D above.
        gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        gl::PixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        dirty_.empty = true;
    }
    if (paramsDirty_) {
        GLint filter = filter_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        // Only level 0 is ever filled, and GL's default minifying filter expects mipmaps, so the
        // texture could not be sampled properly without this.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap_));
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap_));
        paramsDirty_ = false;
    }
    // This must run while the page is still bound, since UploadToPage writes to the bound texture.
    // allocatedNow reports that the storage was just created.
    if (pageOf_) pageOf_->UploadPage(*this, allocatedNow);
}

// --- Atlas ---------------------------------------------------------------------------------

void Texture::JoinAtlas(std::shared_ptr<TextureAtlas> atlas) {
    QB_ASSERT(!atlas_, "a texture joins one atlas only");
    if (renderTexture_ || !atlas) return;
    atlas_ = std::move(atlas);
}

std::optional<Texture::AtlasView> Texture::AtlasPlacement() {
    // Repeat or mirror would wrap around the whole page instead of this picture, and the page's
    // own filter applies to everything drawn from it.
    if (!atlas_ || renderTexture_ || filter_ != FilterMode::Point || wrap_ != WrapMode::Clamp)
        return std::nullopt;
    if (atlasSlot_.page < 0 && !atlas_->Place(*this)) return std::nullopt;
    Texture* page = atlas_->pages_[static_cast<size_t>(atlasSlot_.page)].texture.get();
    // For a picture 64 wide whose rectangle starts at x = 127 on a 1024 page, the scale is 0.0625
    // and the offset 128 / 1024 = 0.125, so u = 1 lands on 0.1875, the picture's right edge.
    const float inverse = 1.0f / static_cast<float>(atlas_->pageSize());
    // The picture sits one pixel inside its rectangle, past the cleared border.
    return AtlasView{
        page,
        {static_cast<float>(size_.width) * inverse, static_cast<float>(size_.height) * inverse},
        {static_cast<float>(atlasSlot_.rect.x + 1) * inverse,
         static_cast<float>(atlasSlot_.rect.y + 1) * inverse}};
}

void Texture::UploadToPage() {
    AtlasSlot& slot = atlasSlot_;
    const DirtyRect& d = slot.dirty;
    // The border repeats the picture's edge texels, as clamped sampling of a texture of its
    // own would read them, so a change at an edge sends the whole rectangle again.
    const bool edgeChanged =
        !d.empty && (d.x0 == 0 || d.y0 == 0 || d.x1 == size_.width || d.y1 == size_.height);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!slot.uploaded || edgeChanged) {
        // The whole rectangle, which also overwrites whatever a former occupant left there.
        const int w = slot.rect.width, h = slot.rect.height;
        std::vector<Rgba8> framed(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            // Clamping repeats the outer rows: for a picture 4 high in a rectangle 6 high, y = 0
            // to 5 reads rows 0, 0, 1, 2, 3, 3.
            const int row = std::clamp(y - 1, 0, size_.height - 1);
            for (int x = 0; x < w; ++x)
                framed[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                    image_.Get(std::clamp(x - 1, 0, size_.width - 1), row);
        }
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, slot.rect.x, slot.rect.y, w, h, GL_RGBA,
                          GL_UNSIGNED_BYTE, framed.data());
        slot.uploaded = true;
    } else if (!d.empty) {
        gl::PixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
        gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, d.x0);
        gl::PixelStorei(GL_UNPACK_SKIP_ROWS, d.y0);
        // The + 1 steps over the border. No edge texel changed on this path, so the border already
        // in the page still matches.
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, slot.rect.x + 1 + d.x0, slot.rect.y + 1 + d.y0,
                          d.x1 - d.x0, d.y1 - d.y0, GL_RGBA, GL_UNSIGNED_BYTE,
                          image_.pixels.data());
        gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        gl::PixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    }
    // Only the page's record is cleared; dirty_ stays, so the texture's own GPU copy still gets
    // these pixels if it is used. d refers to slot.dirty, so this has to follow the uploads.
    slot.dirty.empty = true;
    slot.pending = false;
}

}  // namespace qb
