// The OpenGL functions the renderer uses, loaded through SDL_GL_GetProcAddress into a table of
// our own (no GLEW or glad). Call sites read `gl::Clear(...)`. Only <GL/glcorearb.h> types and
// constants are used, so nothing links against a GL prototype directly.
//
// Invariants: the table belongs to the one GL context the game runs (GlWindow makes it). Each
// new context bumps ContextGeneration(); GPU objects remember the generation they were made in
// and are only deleted while that context is still alive.
#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

// X(name, type): every entry point the renderer calls; add a line here before using a new one.
#define QB_GL_FUNCTIONS(X)                                       \
    X(ActiveTexture, PFNGLACTIVETEXTUREPROC)                     \
    X(AttachShader, PFNGLATTACHSHADERPROC)                       \
    X(BindBuffer, PFNGLBINDBUFFERPROC)                           \
    X(BindFramebuffer, PFNGLBINDFRAMEBUFFERPROC)                 \
    X(BindRenderbuffer, PFNGLBINDRENDERBUFFERPROC)               \
    X(BindSampler, PFNGLBINDSAMPLERPROC)                         \
    X(BindTexture, PFNGLBINDTEXTUREPROC)                         \
    X(BindVertexArray, PFNGLBINDVERTEXARRAYPROC)                 \
    X(BlendEquation, PFNGLBLENDEQUATIONPROC)                     \
    X(BlendFunc, PFNGLBLENDFUNCPROC)                             \
    X(BlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)             \
    X(BufferData, PFNGLBUFFERDATAPROC)                           \
    X(BufferSubData, PFNGLBUFFERSUBDATAPROC)                     \
    X(CheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC)   \
    X(Clear, PFNGLCLEARPROC)                                     \
    X(ClientWaitSync, PFNGLCLIENTWAITSYNCPROC)                   \
    X(ClearColor, PFNGLCLEARCOLORPROC)                           \
    X(ColorMask, PFNGLCOLORMASKPROC)                             \
    X(CompileShader, PFNGLCOMPILESHADERPROC)                     \
    X(CreateProgram, PFNGLCREATEPROGRAMPROC)                     \
    X(CreateShader, PFNGLCREATESHADERPROC)                       \
    X(DeleteBuffers, PFNGLDELETEBUFFERSPROC)                     \
    X(DeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC)           \
    X(DeleteProgram, PFNGLDELETEPROGRAMPROC)                     \
    X(DeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)         \
    X(DeleteSamplers, PFNGLDELETESAMPLERSPROC)                   \
    X(DeleteShader, PFNGLDELETESHADERPROC)                       \
    X(DeleteSync, PFNGLDELETESYNCPROC)                           \
    X(DeleteTextures, PFNGLDELETETEXTURESPROC)                   \
    X(DeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC)           \
    X(Disable, PFNGLDISABLEPROC)                                 \
    X(DrawArrays, PFNGLDRAWARRAYSPROC)                           \
    X(DrawElements, PFNGLDRAWELEMENTSPROC)                       \
    X(Enable, PFNGLENABLEPROC)                                   \
    X(EnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(FenceSync, PFNGLFENCESYNCPROC)                             \
    X(Finish, PFNGLFINISHPROC)                                   \
    X(FramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
    X(FramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC)       \
    X(GenBuffers, PFNGLGENBUFFERSPROC)                           \
    X(GenFramebuffers, PFNGLGENFRAMEBUFFERSPROC)                 \
    X(GenRenderbuffers, PFNGLGENRENDERBUFFERSPROC)               \
    X(GenSamplers, PFNGLGENSAMPLERSPROC)                         \
    X(GenTextures, PFNGLGENTEXTURESPROC)                         \
    X(GenVertexArrays, PFNGLGENVERTEXARRAYSPROC)                 \
    X(GetError, PFNGLGETERRORPROC)                               \
    X(GetIntegerv, PFNGLGETINTEGERVPROC)                         \
    X(GetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC)             \
    X(GetProgramiv, PFNGLGETPROGRAMIVPROC)                       \
    X(GetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC)               \
    X(GetShaderiv, PFNGLGETSHADERIVPROC)                         \
    X(GetString, PFNGLGETSTRINGPROC)                             \
    X(GetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)           \
    X(LinkProgram, PFNGLLINKPROGRAMPROC)                         \
    X(PixelStorei, PFNGLPIXELSTOREIPROC)                         \
    X(ReadPixels, PFNGLREADPIXELSPROC)                           \
    X(SamplerParameteri, PFNGLSAMPLERPARAMETERIPROC)             \
    X(RenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC)         \
    X(Scissor, PFNGLSCISSORPROC)                                 \
    X(ShaderSource, PFNGLSHADERSOURCEPROC)                       \
    X(TexImage2D, PFNGLTEXIMAGE2DPROC)                           \
    X(TexParameteri, PFNGLTEXPARAMETERIPROC)                     \
    X(TexSubImage2D, PFNGLTEXSUBIMAGE2DPROC)                     \
    X(Uniform1f, PFNGLUNIFORM1FPROC)                             \
    X(Uniform1i, PFNGLUNIFORM1IPROC)                             \
    X(Uniform2f, PFNGLUNIFORM2FPROC)                             \
    X(Uniform4f, PFNGLUNIFORM4FPROC)                             \
    X(UniformMatrix3fv, PFNGLUNIFORMMATRIX3FVPROC)               \
    X(UseProgram, PFNGLUSEPROGRAMPROC)                           \
    X(VertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)         \
    X(Viewport, PFNGLVIEWPORTPROC)

namespace qb::gl {

#define QB_GL_DECLARE(name, type) extern type name;
QB_GL_FUNCTIONS(QB_GL_DECLARE)
#undef QB_GL_DECLARE

// Fills the table from the current context; false (and a log line) when an entry is missing.
bool Load();
// Forgets the table; called when the context is destroyed.
void Unload();
bool IsLoaded();
// True when the context is OpenGL ES (shaders then get the "300 es" header).
bool IsEs();
// Changes whenever a context is loaded or unloaded; 0 means "no context yet".
uint32_t ContextGeneration();

}  // namespace qb::gl
