// Material: a shader from the ShaderLibrary plus values for its named properties ("_UseMask",
// "_TargetColor", "_DissolveFade", ...), the main texture's scale and offset, blending and
// whether the light buffer lights it. Materials are shared by every renderer that holds the
// same MaterialPtr; a renderer's per-instance material is a Clone made on first access.
//
// Setting a property the shader does not declare stores it (Get reads it back) but draws
// nothing different; HasProperty tells which names the shader uses.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/shader_library.h"
#include "platform/render/texture.h"

namespace qb {

enum class BlendMode { Alpha, Additive };

class Material {
  public:
    // nullptr (and a log line) for a shader the library does not know.
    static std::shared_ptr<Material> Create(std::string_view shaderName = "Sprites/Default");
    // The shared "Sprites/Default" material renderers start with. Do not modify it.
    static const std::shared_ptr<Material>& Default();
    std::shared_ptr<Material> Clone() const;

    std::string name;
    bool lit = true;  // multiplied by the light buffer when the scene has lights
    BlendMode blend = BlendMode::Alpha;
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset{0, 0};

    const ShaderDesc& shader() const { return *shader_; }
    bool HasProperty(std::string_view property) const { return shader_->Find(property); }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    // "_MainTex" is the main texture; other names address texture properties' own values,
    // which the built-in shaders ignore.
    void SetTextureScale(std::string_view property, Vec2 scale);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    struct Value {
        Color value;  // floats in value.r
        TexturePtr texture;
    };
    // Values in the order of shader().properties; the renderer reads them when binding.
    const std::vector<Value>& values() const { return values_; }
    // Changes with every property write, so the renderer can skip unchanged uploads.
    uint32_t revision() const { return revision_; }

  private:
    Material() = default;
    Value* Slot(std::string_view property);
    const Value* Slot(std::string_view property) const;

    const ShaderDesc* shader_ = nullptr;  // library entries live for the whole run
    std::vector<Value> values_;
    struct Extra {
        std::string name;
        Value value;
    };
    std::vector<Extra> extras_;  // names the shader does not declare
    uint32_t revision_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace qb
