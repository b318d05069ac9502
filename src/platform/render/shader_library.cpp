/*
 * Keeps the registry of sprite shaders and assembles their GLSL text; nothing here calls GL.
 * Materials look a description up by name with Find, and SpriteFragmentSource wraps its effect
 * between a fixed head and tail. The registry is filled with the built-ins on first use and
 * afterwards only grows, under its mutex, which is why Find can hand out plain pointers. The
 * sources carry no version line, because ShaderProgram::Build prepends it.
 */
#include "platform/render/shader_library.h"

#include <memory>
#include <mutex>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr const char* kDefaultEffect = R"(
vec4 Effect(vec2 uv, vec4 tint) { return texture(uMainTex, uv) * tint; }
)";

// Value noise on texel cells: the pattern sticks to the sprite as it moves. A texel whose noise
// is above the fade is gone; just below it the rim glows, and the rim only appears once the
// fade has started so an untouched sprite shows no sparks.
constexpr const char* kDissolveEffect = R"(
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float ValueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(i), b = Hash(i + vec2(1.0, 0.0));
    float c = Hash(i + vec2(0.0, 1.0)), d = Hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
vec4 Effect(vec2 uv, vec4 tint) {
    vec4 c = texture(uMainTex, uv) * tint;
    vec2 cell = uv * vec2(textureSize(uMainTex, 0)) / max(u_NoiseScale, 0.001);
    float n = ValueNoise(cell) * 0.7 + ValueNoise(cell * 2.7 + 13.0) * 0.3;
    if (n >= u_DissolveFade) discard;
    float width = max(u_EdgeWidth, 0.0001);
    float rim = step(u_DissolveFade - width, n) * clamp((1.0 - u_DissolveFade) / width, 0.0, 1.0);
    c.rgb = mix(c.rgb, u_EdgeColor.rgb, rim * u_EdgeColor.a);
    return c;
}
)";

// Recolours while keeping the art's shading: luminance 0.5 maps to the target colour. With
// "_UseMask" 1 only where "_MaskTex" is red; with 0 the whole sprite.
constexpr const char* kColorMaskEffect = R"(
vec4 Effect(vec2 uv, vec4 tint) {
    vec4 c = texture(uMainTex, uv);
    float weight = 1.0;
    if (u_UseMask > 0.5) weight = uHas_MaskTex > 0.5 ? texture(u_MaskTex, uv).r : 0.0;
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 recoloured = u_TargetColor.rgb * luminance * 2.0;
    c.rgb = mix(c.rgb, recoloured, weight * u_TargetColor.a);
    return c * tint;
}
)";

// Barrels seen from the side: scrolling the picture vertically reads as spinning. The scroll
// wraps over the whole texture, so a spinning sprite needs a texture of its own.
constexpr const char* kSpinEffect = R"(
vec4 Effect(vec2 uv, vec4 tint) {
    if (u_IsRotating > 0.5) uv.y = fract(uv.y + uTime * u_SpinSpeed);
    return texture(uMainTex, uv) * tint;
}
)";

// "_GlowColor" adds a steady glow (string lights); "_IsWorking" 1 adds a pulse travelling along
// the line in "_WorkingColor" (signal cables).
constexpr const char* kLineGlowEffect = R"(
vec4 Effect(vec2 uv, vec4 tint) {
    vec4 c = texture(uMainTex, uv) * tint;
    c.rgb += u_GlowColor.rgb * u_GlowColor.a;
    float pulse = 0.6 + 0.4 * sin(uv.x * 12.0 - uTime * 8.0);
    c.rgb += u_WorkingColor.rgb * u_IsWorking * pulse;
    return c;
}
)";

// The third component of 1 lets the matrix's last column translate the position. Depth is 0 for
// each vertex, so it says nothing about layering. The attribute locations must match the vertex
// layout the device binds.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aMaskUv;
uniform mat3 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vMaskUv;
void main() {
    vec3 p = uViewProjection * vec3(aPosition, 1.0);
    gl_Position = vec4(p.xy, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vMaskUv = aMaskUv;
}
)";

// Comes before the property uniforms and the effect, so an effect may read uMainTex and uTime.
constexpr const char* kSpriteFragmentHead = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vMaskUv;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uMainTexST;     // xy scale, zw offset
uniform sampler2D uMaskTex;
uniform vec4 uMaskRect;      // the mask sprite's uv rectangle: u0 v0 u1 v1
uniform vec4 uMaskParams;    // x: 0 none, 1 visible inside, 2 visible outside; y: cutoff;
                             // z: 1 soft edge; w: soft edge width in mask texels
uniform sampler2D uLightTex;
uniform vec4 uLightParams;   // x: 1 when lit; yz: 1 / light buffer size in pixels
uniform float uTime;
)";

// The soft edge weights the centre sample 2 and its four neighbours 1 each, hence the division by
// 6: an opaque centre with one opaque neighbour gives 3 / 6 = 0.5. Samples beyond the mask's
// rectangle count as 0, so neighbouring pictures in a shared texture don't leak in. On a hard
// edge, alpha equal to the cutoff is inside. Light scales the colour only, never alpha.
constexpr const char* kSpriteFragmentTail = R"(
float MaskSample(vec2 uv) {
    if (any(lessThan(uv, uMaskRect.xy)) || any(greaterThan(uv, uMaskRect.zw))) return 0.0;
    return texture(uMaskTex, uv).a;
}
float MaskFactor() {
    if (uMaskParams.x < 0.5) return 1.0;
    float inside;
    if (uMaskParams.z > 0.5) {
        vec2 d = uMaskParams.w / vec2(textureSize(uMaskTex, 0));
        float a = 2.0 * MaskSample(vMaskUv) + MaskSample(vMaskUv + vec2(d.x, 0.0)) +
                  MaskSample(vMaskUv - vec2(d.x, 0.0)) + MaskSample(vMaskUv + vec2(0.0, d.y)) +
                  MaskSample(vMaskUv - vec2(0.0, d.y));
        inside = smoothstep(0.0, 1.0, a / 6.0);
    } else {
        inside = step(uMaskParams.y, MaskSample(vMaskUv));
    }
    return uMaskParams.x < 1.5 ? inside : 1.0 - inside;
}
void main() {
    vec4 c = Effect(vUv * uMainTexST.xy + uMainTexST.zw, vColor);
    c.a *= u_OverallAlpha * MaskFactor();
    if (c.a <= 0.001) discard;
    if (uLightParams.x > 0.5) c.rgb *= texture(uLightTex, gl_FragCoord.xy * uLightParams.yz).rgb;
    fragColor = c;
}
)";

// Positions are already in clip space, so no matrix is applied.
constexpr const char* kFullscreenVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
}
)";

// Light quads: uv is the offset from the light's centre in world units, colour is the light
// colour x intensity with the falloff exponent in alpha, maskUv carries (inner, outer) radius.
constexpr const char* kLightFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vMaskUv;
out vec4 fragColor;
void main() {
    float inner = vMaskUv.x;
    float outer = max(vMaskUv.y, inner + 0.0001);
    float t = clamp((length(vUv) - inner) / (outer - inner), 0.0, 1.0);
    float f = pow(1.0 - t, max(vColor.a, 0.01));
    fragColor = vec4(vColor.rgb * f, 1.0);
}
)";

// Vignette and chromatic aberration on the camera's picture.
constexpr const char* kPostFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uVignette;       // x: on; y: intensity; z: smoothness
uniform vec4 uVignetteColor;
uniform vec2 uChromatic;      // x: on; y: intensity
void main() {
    vec4 c = texture(uMainTex, vUv);
    if (uChromatic.x > 0.5) {
        vec2 d = vUv - 0.5;
        vec2 shift = d * dot(d, d) * uChromatic.y * 0.2;
        c.r = texture(uMainTex, vUv - shift).r;
        c.b = texture(uMainTex, vUv + shift).b;
    }
    if (uVignette.x > 0.5) {
        vec2 d = clamp(abs(vUv - 0.5) * uVignette.y * 3.0, 0.0, 1.0);
        float keep = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), max(uVignette.z * 5.0, 0.001));
        c.rgb *= mix(uVignetteColor.rgb, vec3(1.0), keep);
    }
    fragColor = c;
}
)";

struct Registry {
    std::mutex mutex;
    // Each description has its own allocation, so pointers from Find survive growth of the vector.
    std::vector<std::unique_ptr<ShaderDesc>> shaders;
};

// The shared tail reads u_OverallAlpha, so a shader without this property would not compile. The
// check avoids declaring the uniform twice when the description already lists it. The default of 1
// leaves alpha unchanged.
void AddCommon(ShaderDesc& desc) {
    if (!desc.Find("_OverallAlpha"))
        desc.properties.push_back({"_OverallAlpha", PropertyType::Float, Color(1, 0, 0, 0)});
}

// The static initializer runs once even if threads race to it, so the built-ins are added without
// the lock. The registry is never deleted, which keeps descriptions valid during static
// destruction.
Registry& Shaders() {
    static Registry* registry = [] {
        auto* r = new Registry();
        auto add = [r](ShaderDesc d) {
            AddCommon(d);
            r->shaders.push_back(std::make_unique<ShaderDesc>(std::move(d)));
        };
        add({"Sprites/Default", kDefaultEffect, {}});
        // At fade 1 the noise stays below the threshold and the rim factor is 0, so the sprite is
        // whole. With width 0.05, fade 0.98 gives a rim strength of 0.02 / 0.05 = 0.4, and fade
        // 0.5 discards noise from 0.5 up and colours 0.45 to 0.5 fully. A noise scale of 3 makes
        // the coarse cells three texels wide.
        add({"Quobble/Dissolve",
             kDissolveEffect,
             {{"_DissolveFade", PropertyType::Float, Color(1, 0, 0, 0)},
              {"_EdgeColor", PropertyType::Color, Color(2.0f, 0.7f, 0.1f, 1)},
              {"_EdgeWidth", PropertyType::Float, Color(0.05f, 0, 0, 0)},
              {"_NoiseScale", PropertyType::Float, Color(3.0f, 0, 0, 0)}}});
        // The target colour's alpha is the strength of the recolouring, so 0 keeps the original
        // art. With "_UseMask" on and no mask texture bound, the weight is 0 and nothing is
        // recoloured.
        add({"Quobble/ColorMask",
             kColorMaskEffect,
             {{"_UseMask", PropertyType::Float, Color(0, 0, 0, 0)},
              {"_TargetColor", PropertyType::Color, Color(1, 1, 1, 1)},
              {"_MaskTex", PropertyType::Texture, Color()}}});
        // Speed counts picture heights per unit of uTime: at speed 4 and time 0.1, uv.y 0.8 moves
        // to 1.2 and wraps to 0.2.
        add({"Quobble/Spin",
             kSpinEffect,
             {{"_IsRotating", PropertyType::Float, Color(0, 0, 0, 0)},
              {"_SpinSpeed", PropertyType::Float, Color(4.0f, 0, 0, 0)}}});
        // The defaults add nothing, since glow alpha and "_IsWorking" are both 0. When working,
        // the pulse swings between 0.2 and 1.0 and travels towards larger uv.x; the alpha of
        // "_WorkingColor" is not used.
        add({"Quobble/LineGlow",
             kLineGlowEffect,
             {{"_GlowColor", PropertyType::Color, Color(0, 0, 0, 0)},
              {"_IsWorking", PropertyType::Float, Color(0, 0, 0, 0)},
              {"_WorkingColor", PropertyType::Color, Color(1.4f, 1.1f, 0.3f, 1)}}});
        return r;
    }();
    return *registry;
}

const char* GlslType(PropertyType t) {
    switch (t) {
        case PropertyType::Float:
            return "float";
        case PropertyType::Color:
            return "vec4";
        case PropertyType::Texture:
            return "sampler2D";
    }
    return "float";
}
}  // namespace

// The result points into properties, so adding a property can invalidate it.
const ShaderProperty* ShaderDesc::Find(std::string_view property) const {
    for (const auto& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

namespace ShaderLibrary {

const ShaderDesc* Find(std::string_view name) {
    Registry& r = Shaders();
    std::lock_guard lock(r.mutex);
    for (const auto& s : r.shaders)
        if (s->name == name) return s.get();
    return nullptr;
}

bool Register(ShaderDesc desc) {
    AddCommon(desc);
    Registry& r = Shaders();
    // The name check and the insertion share one lock, so two threads cannot both register the
    // same name.
    std::lock_guard lock(r.mutex);
    for (auto& s : r.shaders) {
        if (s->name == desc.name) {
            // Materials and compiled programs refer to the first one; replacing would split them.
            Log::Warning("[render] shader " + desc.name + " is already registered");
            return false;
        }
    }
    r.shaders.push_back(std::make_unique<ShaderDesc>(std::move(desc)));
    return true;
}

std::vector<std::string> Names() {
    Registry& r = Shaders();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& s : r.shaders) names.push_back(s->name);
    return names;
}

std::string SpriteVertexSource() {
    return kSpriteVertex;
}

// GLSL needs declarations before use, which fixes the order: head, uniforms, effect, then the tail
// whose main calls Effect. For example, "_MaskTex" yields a sampler2D named u_MaskTex and a float
// named uHas_MaskTex.
std::string SpriteFragmentSource(const ShaderDesc& desc) {
    std::string s = kSpriteFragmentHead;
    for (const auto& p : desc.properties) {
        s += "uniform " + std::string(GlslType(p.type)) + " u" + p.name + ";\n";
        if (p.type == PropertyType::Texture) s += "uniform float uHas" + p.name + ";\n";
    }
    s += desc.effectSource;
    s += kSpriteFragmentTail;
    return s;
}

std::string FullscreenVertexSource() {
    return kFullscreenVertex;
}
// Reads vUv, vColor and vMaskUv, so it must be linked with the sprite vertex stage; the fullscreen
// one writes only vUv. With radii 1 and 3 and exponent 2, a point at distance 2 gets (1 - 0.5)
// squared, a quarter of the light.
std::string LightFragmentSource() {
    return kLightFragment;
}
std::string PostFragmentSource() {
    return kPostFragment;
}

}  // namespace ShaderLibrary
}  // namespace qb
