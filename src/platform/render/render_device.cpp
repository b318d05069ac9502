/*
 * Draws sprite batches, lights and post passes through OpenGL, from one device per GL context that
 * Current creates on demand. A caller binds a target with BindTarget, then issues Clear, Draw,
 * DrawLights or DrawPost into it. Draw and DrawLights share one vertex array and its buffers,
 * refilled by UploadGeometry for each list. Draw tracks the bound program, material and mask to
 * send only what changed, and blend_ remembers the blend mode, so code that sets blending directly
 * must reset it to -1.
 */
#include "platform/render/render_device.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace qb {
namespace {
std::unique_ptr<RenderDevice> current;
// The context generation that current was made in; its GL names mean nothing in another context.
uint32_t currentGeneration = 0;

// Texture units with a fixed role. A material's own textures take the units from 3 upwards.
constexpr int kMainUnit = 0, kMaskUnit = 1, kLightUnit = 2, kFirstMaterialUnit = 3;
enum BlendSetting { kBlendAlpha = 0, kBlendAdditive = 1, kBlendOff = 2 };

// Records the layout of SpriteVertex in the bound vertex array. Both that array and the vertex
// buffer must be bound first, because each pointer call captures the current GL_ARRAY_BUFFER.
// Locations 0 to 3 have to match the inputs of the vertex shaders.
void SetupVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    // Attribute offsets are byte offsets into the bound buffer, passed as pointers by GL's API.
    auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                            offset(offsetof(SpriteVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(SpriteVertex, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                            offset(offsetof(SpriteVertex, color)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                            offset(offsetof(SpriteVertex, maskUv)));
}
}  // namespace

// Returns null while GL is not loaded or when Init fails; a failed start is tried again on the
// next call. A changed context generation replaces the device, so callers should fetch the pointer
// anew and not keep it.
RenderDevice* RenderDevice::Current() {
    if (!gl::IsLoaded()) return nullptr;
    if (current && currentGeneration == gl::ContextGeneration()) return current.get();
    current.reset(new RenderDevice());
    currentGeneration = gl::ContextGeneration();
    if (!current->Init()) {
        Log::Warning("[render] the render device could not start");
        current.reset();
        return nullptr;
    }
    return current.get();
}

void RenderDevice::Shutdown() {
    current.reset();
}

RenderDevice::RenderDevice() = default;
RenderDevice::~RenderDevice() = default;

bool RenderDevice::Init() {
    vertexArray_ = GlHandle::NewVertexArray();
    vertexBuffer_ = GlHandle::NewBuffer();
    indexBuffer_ = GlHandle::NewBuffer();
    gl::BindVertexArray(vertexArray_.id());
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    // The element buffer binding is stored in the vertex array, unlike the array buffer binding.
    // That is why this bind must follow BindVertexArray.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    SetupVertexLayout();

    // A full-screen quad in clip space for post passes (triangle strip BL, BR, TL, TR).
    const SpriteVertex quad[4] = {{{-1, -1}, {0, 0}, {}, {}},
                                  {{1, -1}, {1, 0}, {}, {}},
                                  {{-1, 1}, {0, 1}, {}, {}},
                                  {{1, 1}, {1, 1}, {}, {}}};
    quadArray_ = GlHandle::NewVertexArray();
    quadBuffer_ = GlHandle::NewBuffer();
    gl::BindVertexArray(quadArray_.id());
    gl::BindBuffer(GL_ARRAY_BUFFER, quadBuffer_.id());
    gl::BufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    SetupVertexLayout();
    // Unbinding keeps later element buffer binds from altering the quad's array.
    gl::BindVertexArray(0);

    linearSampler_ = GlHandle::NewSampler();
    gl::SamplerParameteri(linearSampler_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::SamplerParameteri(linearSampler_.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::SamplerParameteri(linearSampler_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::SamplerParameteri(linearSampler_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Stands in wherever a texture is missing, so samplers always have something to read.
    white_ = Texture::Create(1, 1, {255, 255, 255, 255});
    light_ = ShaderProgram::Build("Hidden/Light2D", ShaderLibrary::SpriteVertexSource(),
                                  ShaderLibrary::LightFragmentSource());
    post_ = ShaderProgram::Build("Hidden/Post", ShaderLibrary::FullscreenVertexSource(),
                                 ShaderLibrary::PostFragmentSource());
    // The default sprite shader is built here as part of the start, because Draw falls back to it
    // and uses the result without a null check.
    return light_ && post_ && white_ && SpriteProgram(Material::Default()->shader());
}

// Builds the program for a shader description on first use and caches it by the description's
// address, which must therefore stay valid and unchanged. A failed build is cached too, so it is
// not compiled again for each batch, and gives null. Draw compares the returned pointers, so an
// entry must keep its address while others are added.
RenderDevice::Program* RenderDevice::SpriteProgram(const ShaderDesc& desc) {
    auto it = sprites_.find(&desc);
    if (it == sprites_.end()) {
        Program p;
        p.program = ShaderProgram::Build(desc.name, ShaderLibrary::SpriteVertexSource(),
                                         ShaderLibrary::SpriteFragmentSource(desc));
        if (p.program) {
            for (const auto& prop : desc.properties) {
                // One entry per property, in property order, so Draw can use the same index for
                // both lists. A texture property called Noise yields uNoise and uHasNoise; other
                // types store -1 in the second list to keep the lists aligned.
                p.propertyLocations.push_back(p.program->Location("u" + prop.name));
                p.hasTextureLocations.push_back(prop.type == PropertyType::Texture
                                                    ? p.program->Location("uHas" + prop.name)
                                                    : -1);
            }
        }
        it = sprites_.emplace(&desc, std::move(p)).first;
    }
    return it->second.program ? &it->second : nullptr;
}

bool RenderDevice::BindTarget(RenderTarget* target, PixelSize windowSize) {
    // Other GL users (the UI) may leave state behind; sprites need none of these.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_STENCIL_TEST);
    gl::Disable(GL_CULL_FACE);
    // glClear obeys the colour mask and the scissor test, so a leftover of either would also spoil
    // a following Clear.
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (target) return target->Bind();
    // Framebuffer 0 is the window. Its viewport comes from windowSize, which is not used when a
    // target is given.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, windowSize.width, windowSize.height);
    return true;
}

void RenderDevice::Clear(Color c) {
    gl::ClearColor(c.r, c.g, c.b, c.a);
    gl::Clear(GL_COLOR_BUFFER_BIT);
}

void RenderDevice::SetBlend(int mode) {
    // Skips GL calls when the mode is already set. The value -1 equals no mode, so the first call
    // after a reset goes through.
    if (mode == blend_) return;
    blend_ = mode;
    if (mode == kBlendOff) {
        gl::Disable(GL_BLEND);
        return;
    }
    // With alpha blending, coverage 0.5 drawn over 0.5 gives 0.5 + 0.5 x 0.5 = 0.75. Additive
    // blending adds colour only and leaves the target's alpha as it was.
    gl::Enable(GL_BLEND);
    gl::BlendEquation(GL_FUNC_ADD);
    // Alpha into the target accumulates as coverage, so read-back pictures keep transparency.
    if (mode == kBlendAlpha)
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void RenderDevice::BindTexture(int unit, Texture* texture) {
    // Uploading binds on the active unit, so select the unit first.
    gl::ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    GLuint id = texture ? texture->GpuId() : 0;
    // A missing texture, or one without a GPU name, becomes the white pixel.
    if (id == 0) id = white_->GpuId();
    gl::BindTexture(GL_TEXTURE_2D, id);
}

// Copies the list into the shared buffers and leaves the vertex array bound, so the caller can
// draw at once and has to unbind it afterwards. Earlier geometry in these buffers is lost.
void RenderDevice::UploadGeometry(const DrawList& list) {
    gl::BindVertexArray(vertexArray_.id());
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    size_t vertexBytes = list.vertices().size() * sizeof(SpriteVertex);
    size_t indexBytes = list.indices().size() * sizeof(uint32_t);
    // Orphan-and-refill: a fresh store each pass, so the driver never waits on the last frame.
    vertexCapacity_ = std::max(vertexCapacity_, vertexBytes);
    // The capacities only grow: after a pass of 100 KB, one of 40 KB still asks for 100 KB and
    // fills the first 40. Requests of equal size are easier for a driver to serve from stores it
    // has released.
    indexCapacity_ = std::max(indexCapacity_, indexBytes);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes),
                      list.vertices().data());
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                      list.indices().data());
}

// Draws the batches in list order, one GL call each. State carries over from batch to batch and is
// sent again only when it differs.
void RenderDevice::Draw(const DrawList& list, const PassUniforms& pass) {
    lastDrawCalls_ = 0;
    if (list.empty()) return;
    // Textures upload their pending pixels before anything is bound for drawing.
    for (const DrawBatch& b : list.batches())
        if (b.state.texture) b.state.texture->GpuId();
    UploadGeometry(list);
    // Marks a new pass. Uniform values stay with their program, so when batches use programs A, B,
    // A, the pass-wide values are sent to A only the first time.
    ++passSerial_;
    // Blending may have been changed elsewhere since the last pass, so the remembered mode is
    // forgotten.
    blend_ = -1;

    // Stays bound for the whole pass. Without a light buffer the white pixel is bound and the
    // first light parameter is 0.
    BindTexture(kLightUnit, pass.lightBuffer);
    const Program* bound = nullptr;
    const Material* boundMaterial = nullptr;
    uint32_t boundRevision = 0;
    MaskState boundMask;
    bool maskBound = false;

    for (const DrawBatch& batch : list.batches()) {
        const Material* material =
            batch.state.material ? batch.state.material : Material::Default().get();
        Program* program = SpriteProgram(material->shader());
        if (!program) program = SpriteProgram(Material::Default()->shader());
        ShaderProgram& sp = *program->program;
        if (program != bound) {
            gl::UseProgram(sp.id());
            bound = program;
            // Material and mask values live in the program's uniforms, so another program needs
            // them sent again even if neither changed.
            boundMaterial = nullptr;
            maskBound = false;
            if (program->passSerial != passSerial_) {
                program->passSerial = passSerial_;
                sp.SetAffine("uViewProjection", pass.viewProjection);
                sp.SetFloat("uTime", pass.time);
                sp.SetInt("uMainTex", kMainUnit);
                sp.SetInt("uMaskTex", kMaskUnit);
                sp.SetInt("uLightTex", kLightUnit);
                float lit = pass.lightBuffer ? 1.0f : 0.0f;
                sp.SetVec4("uLightParams", lit, 1.0f / static_cast<float>(pass.targetSize.width),
                           1.0f / static_cast<float>(pass.targetSize.height), 0);
            }
        }
        if (material != boundMaterial || material->revision() != boundRevision) {
            const auto& props = material->shader().properties;
            // Counts texture properties only: if the first and third properties are textures, they
            // get units 3 and 4. A texture the shader does not use still takes its unit.
            int unit = kFirstMaterialUnit;
            for (size_t i = 0; i < props.size(); ++i) {
                GLint location = program->propertyLocations[i];
                const Material::Value& v = material->values()[i];
                switch (props[i].type) {
                    case PropertyType::Float:
                        if (location >= 0) gl::Uniform1f(location, v.value.r);
                        break;
                    case PropertyType::Color:
                        if (location >= 0)
                            gl::Uniform4f(location, v.value.r, v.value.g, v.value.b, v.value.a);
                        break;
                    case PropertyType::Texture:
                        // An unset texture binds the white pixel, and the uHas uniform tells the
                        // shader that nothing was assigned.
                        BindTexture(unit, v.texture.get());
                        if (location >= 0) gl::Uniform1i(location, unit);
                        if (program->hasTextureLocations[i] >= 0)
                            gl::Uniform1f(program->hasTextureLocations[i], v.texture ? 1.0f : 0.0f);
                        ++unit;
                        break;
                }
            }
            // The light switch after this is set per material and overrides the pass-wide value.
            // It goes on only when the pass has a light buffer and the material is lit, so lit and
            // unlit materials can share a program.
            sp.SetVec4("uMainTexST", material->mainTextureScale.x, material->mainTextureScale.y,
                       material->mainTextureOffset.x, material->mainTextureOffset.y);
            // Lit materials read the light buffer; unlit ones ignore it in the same program.
            sp.SetVec4("uLightParams", pass.lightBuffer && material->lit ? 1.0f : 0.0f,
                       1.0f / static_cast<float>(pass.targetSize.width),
                       1.0f / static_cast<float>(pass.targetSize.height), 0);
            boundMaterial = material;
            boundRevision = material->revision();
        }
        const MaskState& mask = batch.state.mask;
        // The maskBound flag is needed because a default MaskState can equal the first batch's
        // mask; comparing alone would then skip the upload and leave the values of an earlier pass
        // in the program.
        if (!maskBound || !(mask == boundMask)) {
            float mode = mask.interaction == MaskInteraction::None                ? 0.0f
                         : mask.interaction == MaskInteraction::VisibleInsideMask ? 1.0f
                                                                                  : 2.0f;
            sp.SetVec4("uMaskParams", mode, mask.alphaCutoff, mask.softEdge ? 1.0f : 0.0f,
                       mask.softness);
            sp.SetVec4("uMaskRect", mask.u0, mask.v0, mask.u1, mask.v1);
            BindTexture(kMaskUnit, mask.texture);
            // A sampler object overrides the texture's own filtering. Soft edges need linear
            // filtering whatever the texture uses; 0 gives control back to the texture.
            gl::BindSampler(kMaskUnit, mask.softEdge ? linearSampler_.id() : 0);
            boundMask = mask;
            maskBound = true;
        }
        SetBlend(material->blend == BlendMode::Additive ? kBlendAdditive : kBlendAlpha);
        BindTexture(kMainUnit, batch.state.texture);
        // Index offsets are byte offsets into the bound element buffer, as GL's API takes them.
        gl::DrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(size_t(batch.firstIndex) * sizeof(uint32_t)));
        ++lastDrawCalls_;
    }
    // Sampler bindings belong to the unit and outlast the draw, so the last mask's sampler would
    // otherwise affect later users of this unit.
    gl::BindSampler(kMaskUnit, 0);
    gl::BindVertexArray(0);
}

// Adds up all lights into the bound target with one draw call, ignoring batches and their
// textures. This call is not counted in lastDrawCalls_.
void RenderDevice::DrawLights(const DrawList& list, const Affine2& viewProjection) {
    if (list.empty()) return;
    UploadGeometry(list);
    gl::UseProgram(light_->id());
    light_->SetAffine("uViewProjection", viewProjection);
    // Blending is set directly below, so the remembered mode would no longer be true.
    blend_ = -1;
    gl::Enable(GL_BLEND);
    gl::BlendEquation(GL_FUNC_ADD);
    // Plain addition: lights of 0.5 and 0.7 sum to 1.2, which a float target keeps and an 8-bit
    // one clips to 1.
    gl::BlendFunc(GL_ONE, GL_ONE);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices().size()), GL_UNSIGNED_INT,
                     nullptr);
    gl::BindVertexArray(0);
}

// Redraws source over the whole bound target with the post effects. The source must not be the
// picture being drawn into, since GL leaves reading and writing the same texture undefined.
void RenderDevice::DrawPost(Texture& source, const PostSettings& post) {
    gl::UseProgram(post_->id());
    post_->SetInt("uMainTex", kMainUnit);
    post_->SetVec4("uVignette", post.vignette ? 1.0f : 0.0f, post.vignetteIntensity,
                   post.vignetteSmoothness, 0);
    post_->SetColor("uVignetteColor", post.vignetteColor);
    post_->SetVec2("uChromatic", {post.chromaticAberration ? 1.0f : 0.0f, post.chromaticIntensity});
    blend_ = -1;
    // The result replaces what the target held, so blending is off. The reset before it makes sure
    // the GL call is made.
    SetBlend(kBlendOff);
    BindTexture(kMainUnit, &source);
    // Linear filtering with clamped edges applies to this pass only; the sampler is taken off the
    // unit at the end so sprites get their own filtering back.
    gl::BindSampler(kMainUnit, linearSampler_.id());
    gl::BindVertexArray(quadArray_.id());
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl::BindVertexArray(0);
    gl::BindSampler(kMainUnit, 0);
}

// Lends a render target from a small pool, or null if one cannot be made. The slot number lets a
// caller hold two pictures of the same size and format at once. The pool keeps ownership, and a
// reused picture still holds its old pixels. The pointer lasts until the entry is evicted, so it
// should be asked for again in each pass.
RenderTarget* RenderDevice::Scratch(int slot, PixelSize size, bool floatPixels) {
    ++scratchClock_;
    for (ScratchEntry& e : scratch_) {
        if (e.slot == slot && e.size == size && e.floatPixels == floatPixels) {
            e.lastUse = scratchClock_;
            return e.target.get();
        }
    }
    // Created before anything is evicted, so a failure costs no existing picture.
    auto target = RenderTarget::Create(size, 0, floatPixels);
    if (!target) return nullptr;
    // Cameras of a few sizes share the pool; the least recently used picture goes first.
    constexpr size_t kMaxScratch = 8;
    if (scratch_.size() >= kMaxScratch) {
        // With eight entries in the pool, a ninth combination drops the one with the smallest
        // lastUse. The clock ticks on each call, so the values are distinct.
        auto oldest = std::min_element(
            scratch_.begin(), scratch_.end(),
            [](const ScratchEntry& a, const ScratchEntry& b) { return a.lastUse < b.lastUse; });
        scratch_.erase(oldest);
    }
    scratch_.push_back({slot, size, floatPixels, scratchClock_, std::move(target)});
    return scratch_.back().target.get();
}

}  // namespace qb
