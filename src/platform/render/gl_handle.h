// GlHandle: sole owner of one GL object name (texture, buffer, framebuffer, ...). It deletes
// the name only while the context that made it is still alive: after the window closed, the
// name died with its context and deleting it would call into a dead driver.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/render/gl_api.h"

namespace qb {

enum class GlKind {
    Texture,
    Buffer,
    VertexArray,
    Framebuffer,
    Renderbuffer,
    Program,
    Shader,
    Sampler
};

class GlHandle {
  public:
    GlHandle() = default;
    GlHandle(GlKind kind, GLuint id) : id_(id), generation_(gl::ContextGeneration()), kind_(kind) {}
    GlHandle(GlHandle&& o) noexcept { *this = std::move(o); }
    GlHandle& operator=(GlHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = std::exchange(o.id_, 0);
            generation_ = o.generation_;
            kind_ = o.kind_;
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Reset(); }

    // The name, or 0 when empty or made by a context that is gone.
    GLuint id() const { return IsLive() ? id_ : 0; }
    bool IsLive() const { return id_ != 0 && generation_ == gl::ContextGeneration(); }
    void Reset();

    static GlHandle NewTexture();
    static GlHandle NewBuffer();
    static GlHandle NewVertexArray();
    static GlHandle NewFramebuffer();
    static GlHandle NewRenderbuffer();
    static GlHandle NewSampler();

  private:
    GLuint id_ = 0;
    uint32_t generation_ = 0;
    GlKind kind_ = GlKind::Texture;
};

}  // namespace qb
