// ShaderProgram: one linked GL program built from a vertex and a fragment body. The bodies are
// written once in the common subset of GLSL 3.30 core and GLSL ES 3.00; the version header
// (and, for ES, the precision lines) is prepended here, so the same sources serve desktop GL
// and GLES 3. Uniform locations are looked up once per name and cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/render/gl_handle.h"

namespace qb {

enum class GlslDialect { Glsl330Core, GlslEs300 };

class ShaderProgram {
  public:
    // The version header (and precision lines for ES) that starts every source.
    static std::string Header(GlslDialect dialect);
    // The dialect of the current context.
    static GlslDialect ContextDialect();
    // Compiles and links for the current context; nullptr with the driver's message in the log
    // on failure.
    static std::unique_ptr<ShaderProgram> Build(std::string_view name, std::string_view vertexBody,
                                                std::string_view fragmentBody);

    GLuint id() const { return program_.id(); }
    const std::string& name() const { return name_; }
    // -1 when the program has no such active uniform (setting it is then a no-op).
    GLint Location(const std::string& uniform);

    void SetFloat(const std::string& uniform, float v);
    void SetInt(const std::string& uniform, int v);
    void SetVec2(const std::string& uniform, Vec2 v);
    void SetVec4(const std::string& uniform, float x, float y, float z, float w);
    void SetColor(const std::string& uniform, Color c) { SetVec4(uniform, c.r, c.g, c.b, c.a); }
    // Uploads a 2D affine map as a column-major 3x3 matrix.
    void SetAffine(const std::string& uniform, const Affine2& m);

  private:
    ShaderProgram() = default;
    std::string name_;
    GlHandle program_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace qb
