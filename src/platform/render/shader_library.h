// ShaderLibrary: the sprite shaders a Material can name, described on the CPU (so materials and
// their properties work headless) and compiled per GL context by the RenderDevice.
//
// A sprite shader is an `Effect` function plus its property list:
//     vec4 Effect(vec2 uv, vec4 tint)   // uv: main texture coordinates; tint: vertex colour
// The library wraps it with the shared vertex stage, the property uniforms (a property "_X"
// becomes uniform "u_X"; a texture property also gets float "uHas_X", 1 when bound), and the
// shared tail that applies "_OverallAlpha", the sprite mask and the light buffer.
//
// Built in: "Sprites/Default" (texture x tint), "Quobble/Dissolve" ("_DissolveFade" 1 whole ->
// 0 gone, noise threshold with a glowing "_EdgeColor" rim), "Quobble/ColorMask" ("_UseMask",
// "_TargetColor", "_MaskTex"), "Quobble/Spin" ("_IsRotating" scrolls the picture to spin
// barrels), "Quobble/LineGlow" ("_GlowColor", "_IsWorking").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qb {

enum class PropertyType { Float, Color, Texture };

struct ShaderProperty {
    std::string name;  // as game code names it, e.g. "_DissolveFade"
    PropertyType type = PropertyType::Float;
    Color defaultValue;  // floats use defaultValue.r; textures default to unbound
};

struct ShaderDesc {
    std::string name;
    std::string effectSource;  // GLSL defining vec4 Effect(vec2 uv, vec4 tint)
    std::vector<ShaderProperty> properties;
    const ShaderProperty* Find(std::string_view property) const;
};

namespace ShaderLibrary {
// The shader with this name, or nullptr. Built-ins are always present.
const ShaderDesc* Find(std::string_view name);
// Adds a shader that materials can then name; "_OverallAlpha" is added to its properties.
// False (and a log line) when the name is taken: shaders are never replaced.
bool Register(ShaderDesc desc);

// Every registered shader's name, built-ins first.
std::vector<std::string> Names();

// Full sources for the device (without the version header).
std::string SpriteVertexSource();
std::string SpriteFragmentSource(const ShaderDesc& desc);
std::string FullscreenVertexSource();
std::string LightFragmentSource();
std::string PostFragmentSource();
}  // namespace ShaderLibrary

}  // namespace qb
