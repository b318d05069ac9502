// RenderDevice: the GPU side of drawing for the one GL context: compiled shader programs, the
// dynamic vertex and index buffers, samplers, scratch targets, and the submission of a DrawList.
// It is made on first use by Current() once GlWindow has loaded GL, and released by Shutdown()
// (GlWindow calls it while the context is still alive). Nothing outside src/platform/render
// needs it: RenderWorld drives it.
//
// Texture units: 0 main texture, 1 sprite mask, 2 light buffer, 3.. material textures.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_handle.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_library.h"
#include "platform/render/shader_program.h"

namespace qb {

// Settings shared by every batch of one pass.
struct PassUniforms {
    Affine2 viewProjection;          // world -> clip
    float time = 0;                  // seconds, for animated shaders
    Texture* lightBuffer = nullptr;  // borrowed for the pass; nullptr = unlit pass
    PixelSize targetSize;
};

struct PostSettings {
    bool vignette = false;
    float vignetteIntensity = 0, vignetteSmoothness = 0.2f;
    Color vignetteColor = Color::Black();
    bool chromaticAberration = false;
    float chromaticIntensity = 0;
    bool Any() const { return vignette || chromaticAberration; }
};

class RenderDevice {
  public:
    // The device of the current context; nullptr when GL is not loaded.
    static RenderDevice* Current();
    // Releases every GPU object while the context is alive. Safe to call without a device.
    static void Shutdown();

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    // Binds the target (nullptr = the window's framebuffer of `windowSize`) and its viewport.
    bool BindTarget(RenderTarget* target, PixelSize windowSize);
    void Clear(Color color);
    // Draws the list into the bound framebuffer.
    void Draw(const DrawList& list, const PassUniforms& pass);
    // Adds light quads (see the light shader's vertex packing) into the bound framebuffer.
    void DrawLights(const DrawList& list, const Affine2& viewProjection);
    // Copies `source` to the bound framebuffer through the post shader.
    void DrawPost(Texture& source, const PostSettings& post);
    // A reusable off-screen target for intermediate pictures, kept per (slot, size, format).
    RenderTarget* Scratch(int slot, PixelSize size, bool floatPixels);

    // For tests: the number of draw calls of the last Draw.
    int lastDrawCalls() const { return lastDrawCalls_; }

  private:
    struct Program {
        std::unique_ptr<ShaderProgram> program;  // null when the shader failed to build
        std::vector<GLint> propertyLocations;    // per ShaderDesc property
        std::vector<GLint> hasTextureLocations;  // per property, textures only
        uint64_t passSerial = 0;
    };
    RenderDevice();
    bool Init();
    Program* SpriteProgram(const ShaderDesc& desc);
    void UploadGeometry(const DrawList& list);
    void SetBlend(int mode);
    void BindTexture(int unit, Texture* texture);

    GlHandle vertexArray_, vertexBuffer_, indexBuffer_;
    GlHandle quadArray_, quadBuffer_;
    GlHandle linearSampler_;
    TexturePtr white_;
    std::unordered_map<const ShaderDesc*, Program> sprites_;
    std::unique_ptr<ShaderProgram> light_, post_;
    struct ScratchEntry {
        int slot;
        PixelSize size;
        bool floatPixels;
        uint64_t lastUse;
        std::shared_ptr<RenderTarget> target;
    };
    std::vector<ScratchEntry> scratch_;
    uint64_t scratchClock_ = 0;
    uint64_t passSerial_ = 0;
    int blend_ = -1;
    int lastDrawCalls_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
};

}  // namespace qb
