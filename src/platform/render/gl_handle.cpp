/*
 * Makes and deletes GL object names through the loaded function table. The New functions each
 * generate one name and wrap it in a handle stamped with the current context generation; Reset
 * later picks the delete call that matches the stored kind.
 */
#include "platform/render/gl_handle.h"

namespace qb {

// Also runs from the destructor and before a move assignment takes over another name. Programs and
// shaders are deleted by value, the other kinds through the array form with a count of 1.
void GlHandle::Reset() {
    if (IsLive()) {
        switch (kind_) {
            case GlKind::Texture:
                gl::DeleteTextures(1, &id_);
                break;
            case GlKind::Buffer:
                gl::DeleteBuffers(1, &id_);
                break;
            case GlKind::VertexArray:
                gl::DeleteVertexArrays(1, &id_);
                break;
            case GlKind::Framebuffer:
                gl::DeleteFramebuffers(1, &id_);
                break;
            case GlKind::Renderbuffer:
                gl::DeleteRenderbuffers(1, &id_);
                break;
            case GlKind::Program:
                gl::DeleteProgram(id_);
                break;
            case GlKind::Shader:
                gl::DeleteShader(id_);
                break;
            case GlKind::Sampler:
                gl::DeleteSamplers(1, &id_);
                break;
        }
    }
    // Cleared even when nothing was deleted, so a second Reset finds no live name and cannot
    // delete it twice.
    id_ = 0;
}

// Needs a current context and a loaded table. The id starts at 0, so if the driver writes no name
// the handle is simply empty.
GlHandle GlHandle::NewTexture() {
    GLuint id = 0;
    gl::GenTextures(1, &id);
    return {GlKind::Texture, id};
}
GlHandle GlHandle::NewBuffer() {
    GLuint id = 0;
    gl::GenBuffers(1, &id);
    return {GlKind::Buffer, id};
}
GlHandle GlHandle::NewVertexArray() {
    GLuint id = 0;
    gl::GenVertexArrays(1, &id);
    return {GlKind::VertexArray, id};
}
GlHandle GlHandle::NewFramebuffer() {
    GLuint id = 0;
    gl::GenFramebuffers(1, &id);
    return {GlKind::Framebuffer, id};
}
GlHandle GlHandle::NewRenderbuffer() {
    GLuint id = 0;
    gl::GenRenderbuffers(1, &id);
    return {GlKind::Renderbuffer, id};
}

GlHandle GlHandle::NewSampler() {
    GLuint id = 0;
    gl::GenSamplers(1, &id);
    return {GlKind::Sampler, id};
}

}  // namespace qb
