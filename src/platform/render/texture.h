// Texture: a picture the renderer can draw, kept twice: a CPU copy (qb::Image, rows bottom-up)
// for per-pixel reads and writes, and a GPU copy made lazily. Pixel writes mark a dirty
// rectangle; the GPU copy catches up before the next draw that uses the texture (or at once
// with Apply when a context is current), uploading only that rectangle. Everything but the
// upload works without a GL context, so headless scenes can paint textures.
//
// Render textures (made by RenderTarget) live only on the GPU: their CPU copy is empty and
// pixel access reads transparent black; read them back through RenderTarget::ReadPixels.
//
// A texture that joined a TextureAtlas is also drawn from a rectangle of a shared page, which
// its pixel writes reach before the next draw of that page (see texture_atlas.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/codecs/image_decode_limits.h"
#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/render/atlas_allocator.h"
#include "platform/render/gl_handle.h"
#include "platform/render/pixel_size.h"

namespace qb {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat, Mirror };

class TextureAtlas;

class Texture {
  public:
    // A width x height texture filled with `fill`; nullptr (and a log line) for a bad size.
    static std::shared_ptr<Texture> Create(int width, int height, Rgba8 fill = {});
    // Takes the picture as the CPU copy; nullptr (and a log line) for an invalid image.
    static std::shared_ptr<Texture> FromImage(Image image);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    std::string name;

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    PixelSize size() const { return size_; }
    bool isRenderTexture() const { return renderTexture_; }
    const Image& image() const { return image_; }

    // --- Pixels (CPU copy) ---------------------------------------------------------------
    // Outside the texture: reads give transparent black, writes are ignored.
    Rgba8 GetPixel(int x, int y) const { return image_.Get(x, y); }
    // As GetPixel, but x wraps around the width (the left neighbour of column 0 is the last
    // column); y outside still reads transparent.
    Rgba8 GetPixelWrapX(int x, int y) const { return image_.Get(WrapX(x), y); }
    void SetPixel(int x, int y, Rgba8 color);
    void SetPixel(int x, int y, Color color) { SetPixel(x, y, Rgba8::From(color)); }
    void SetPixelWrapX(int x, int y, Rgba8 color) { SetPixel(WrapX(x), y, color); }
    // Replaces the whole picture; the texture takes the image's size (decoding into a texture).
    // An invalid image is refused with a log line.
    bool SetImage(Image image);
    // Decodes a PNG or JPEG (told apart by content) into this texture, taking its size;
    // false (and a log line) for undecodable data or a picture past `limits`. The texture keeps
    // its old picture then.
    bool LoadImage(std::span<const uint8_t> fileBytes, ImageDecodeLimits limits);
    // The CPU copy as PNG file bytes; empty for render textures.
    std::vector<uint8_t> EncodeToPng() const;
    // Uploads pending pixel changes now if a GL context is current; otherwise they go up
    // before the next draw. Calling it is optional: drawing never shows stale pixels. A
    // texture in an atlas that was never drawn on its own leaves its changes to the page.
    void Apply();
    bool hasPendingUpload() const { return !dirty_.empty || paramsDirty_; }

    // --- Sampling ------------------------------------------------------------------------
    FilterMode filterMode() const { return filter_; }
    WrapMode wrapMode() const { return wrap_; }
    void SetFilterMode(FilterMode mode);
    void SetWrapMode(WrapMode mode);

    // --- Renderer use --------------------------------------------------------------------
    // The GL name with every pending change uploaded; 0 without a context.
    GLuint GpuId();
    // A GPU-only texture for render targets (allocated on first GpuId).
    static std::shared_ptr<Texture> CreateRenderTexture(PixelSize size, bool floatPixels = false);

    // --- Atlas ---------------------------------------------------------------------------
    // Lets sprites over this picture draw it from a page of `atlas`, so that they batch with
    // the atlas's other pictures. A texture joins one atlas, once; render textures never do.
    void JoinAtlas(std::shared_ptr<TextureAtlas> atlas);
    const std::shared_ptr<TextureAtlas>& atlas() const { return atlas_; }
    struct AtlasView {
        Texture* page = nullptr;  // borrowed for the frame being drawn
        Vec2 uvScale, uvOffset;   // page uv = uv * uvScale + uvOffset
    };
    // Where to draw this picture from: its page, placed on the first call. nullopt outside an
    // atlas, for sampling other than point and clamp, or when every page is full.
    std::optional<AtlasView> AtlasPlacement();

  private:
    friend class TextureAtlas;
    Texture() = default;
    int WrapX(int x) const {
        if (size_.width <= 0) return x;
        int m = x % size_.width;
        return m < 0 ? m + size_.width : m;
    }
    void MarkDirty(int x, int y);
    void Upload();
    // With the page bound: copies this member's pending pixels into its rectangle.
    void UploadToPage();

    Image image_;
    PixelSize size_;
    FilterMode filter_ = FilterMode::Point;
    WrapMode wrap_ = WrapMode::Clamp;
    bool renderTexture_ = false;
    bool floatPixels_ = false;
    // Pixel rectangle still to upload, inclusive-exclusive; empty when the GPU copy is current.
    struct DirtyRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty = true;
    } dirty_;
    bool paramsDirty_ = true;
    bool allocated_ = false;  // GPU storage exists at size_
    GlHandle gpu_;

    std::shared_ptr<TextureAtlas> atlas_;  // the atlas this picture joined
    struct AtlasSlot {
        int page = -1;          // -1 while the picture has no place
        size_t member = 0;      // its index in the page's member list
        AtlasRect rect;         // its border included
        bool uploaded = false;  // the whole picture is in the page
        bool pending = false;   // dirty pixels wait for the page's next upload
        DirtyRect dirty;        // in picture pixels
    } atlasSlot_;
    TextureAtlas* pageOf_ = nullptr;  // set on the atlas's own page textures
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace qb
