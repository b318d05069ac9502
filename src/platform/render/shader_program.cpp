/*
 * Compiles and links GLSL bodies into a program and sets its uniforms by name. Build picks the
 * header for the current context, compiles both stages, links them and returns either a complete
 * program or nullptr. The setters go through Location, which asks GL once per name and remembers
 * the answer. They don't bind the program: glUniform calls act on the one in use, so the caller
 * must make it current first.
 */
#include "platform/render/shader_program.h"

#include <vector>

#include "platform/core/log.h"

namespace qb {
namespace {
// Returns an empty handle on failure, which Build detects with IsLive.
GlHandle CompileStage(GLenum stage, std::string_view name, const std::string& source) {
    GlHandle shader(GlKind::Shader, gl::CreateShader(stage));
    const char* text = source.c_str();
    gl::ShaderSource(shader.id(), 1, &text, nullptr);
    gl::CompileShader(shader.id());
    GLint ok = 0;
    gl::GetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::GetShaderiv(shader.id(), GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char is allocated, so the message is a valid empty string even when
        // the driver reports no log.
        std::vector<char> message(static_cast<size_t>(length > 1 ? length : 1), '\0');
        gl::GetShaderInfoLog(shader.id(), length, nullptr, message.data());
        Log::Warning("[render] shader " + std::string(name) +
                     (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                     " failed to compile: " + message.data());
        return {};
    }
    return shader;
}
}  // namespace

std::string ShaderProgram::Header(GlslDialect dialect) {
    // The version line must come first in the source. GLSL ES gives fragment shaders no default
    // float precision, so the bodies depend on these lines.
    if (dialect == GlslDialect::GlslEs300)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision mediump sampler2D;\n";
    return "#version 330 core\n";
}

GlslDialect ShaderProgram::ContextDialect() {
    return gl::IsEs() ? GlslDialect::GlslEs300 : GlslDialect::Glsl330Core;
}

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view name,
                                                    std::string_view vertexBody,
                                                    std::string_view fragmentBody) {
    if (!gl::IsLoaded()) return nullptr;
    std::string header = Header(ContextDialect());
    GlHandle vs = CompileStage(GL_VERTEX_SHADER, name, header + std::string(vertexBody));
    GlHandle fs = CompileStage(GL_FRAGMENT_SHADER, name, header + std::string(fragmentBody));
    // Checked after both stages have been compiled, so errors in each reach the log in one run.
    if (!vs.IsLive() || !fs.IsLive()) return nullptr;

    // The constructor is private, which rules out make_unique.
    std::unique_ptr<ShaderProgram> p(new ShaderProgram());
    p->name_ = std::string(name);
    p->program_ = GlHandle(GlKind::Program, gl::CreateProgram());
    gl::AttachShader(p->program_.id(), vs.id());
    gl::AttachShader(p->program_.id(), fs.id());
    gl::LinkProgram(p->program_.id());
    GLint ok = 0;
    gl::GetProgramiv(p->program_.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::GetProgramiv(p->program_.id(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> message(static_cast<size_t>(length > 1 ? length : 1), '\0');
        gl::GetProgramInfoLog(p->program_.id(), length, nullptr, message.data());
        Log::Warning("[render] shader " + std::string(name) + " failed to link: " + message.data());
        return nullptr;
    }
    return p;
}

GLint ShaderProgram::Location(const std::string& uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint location = gl::GetUniformLocation(program_.id(), uniform.c_str());
    // A result of -1 is stored too, so an absent uniform costs only one GL query.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::SetFloat(const std::string& u, float v) {
    // Location 0 is valid; only negative values mean the uniform is absent.
    if (GLint l = Location(u); l >= 0) gl::Uniform1f(l, v);
}
void ShaderProgram::SetInt(const std::string& u, int v) {
    if (GLint l = Location(u); l >= 0) gl::Uniform1i(l, v);
}
void ShaderProgram::SetVec2(const std::string& u, Vec2 v) {
    if (GLint l = Location(u); l >= 0) gl::Uniform2f(l, v.x, v.y);
}
void ShaderProgram::SetVec4(const std::string& u, float x, float y, float z, float w) {
    if (GLint l = Location(u); l >= 0) gl::Uniform4f(l, x, y, z, w);
}
void ShaderProgram::SetAffine(const std::string& u, const Affine2& m) {
    if (GLint l = Location(u); l >= 0) {
        // Each group of three is one column, hence GL_FALSE for transpose: x becomes a * x + c * y
        // + t.x.
        const float columns[9] = {m.a, m.b, 0, m.c, m.d, 0, m.t.x, m.t.y, 1};
        gl::UniformMatrix3fv(l, 1, GL_FALSE, columns);
    }
}

}  // namespace qb
