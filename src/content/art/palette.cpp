// Material ramps; see palette.h. Base colours are picked by eye against the sky backdrop so
// every material stays readable in front of it.
#include "content/art/palette.h"

#include <array>

#include "content/art/color_tone.h"

namespace qb {

// Derives five tones from a base colour and serves them by light level. MakePalette shifts the
// base's lightness by the given steps, BuildPalettes does so for the materials in the enum, and
// PaletteFor hands out the stored result. AtLevel clamps at both ends, so summed light effects may
// overshoot the ramp without harm: level 5 gives the highlight and level -4 the outline.
Color MaterialPalette::AtLevel(int level) const {
    if (level <= kOutlineLevel) return outline;
    switch (level) {
        case -1:
            return shadow;
        case 0:
            return base;
        case 1:
            return light;
        default:
            return highlight;
    }
}

MaterialPalette MakePalette(Color base, const RampSteps& steps) {
    // These values follow the member order of MaterialPalette, outline first. RampSteps is ordered
    // differently, with outline last, so the two lists must not be mixed up.
    return {ShiftLightness(base, -steps.outline), ShiftLightness(base, -steps.shadow), base,
            ShiftLightness(base, steps.light), ShiftLightness(base, steps.highlight)};
}

namespace {

// Counts on MelonFlesh being the last enumerator. A material added after it would index past the
// end of the array unless this line changes too.
constexpr int kMaterialCount = static_cast<int>(Material::MelonFlesh) + 1;

MaterialPalette GlassPalette() {
    // The steps read shadow, light, highlight, outline: 0.14 down, 0.08 up, 0.16 up, 0.36 down.
    MaterialPalette glass = MakePalette(FromHex(0x9fd6ea), {0.14f, 0.08f, 0.16f, 0.36f});
    // See-through body, an opaque rim and glints that stay bright over any background.
    glass.shadow.a = 0.55f;
    glass.base.a = 0.40f;
    glass.light.a = 0.55f;
    // Replaces the tone computed from the 0.16 highlight step, so changing that step has no effect
    // on glass.
    glass.highlight = {1, 1, 1, 0.95f};
    return glass;
}

std::array<MaterialPalette, kMaterialCount> BuildPalettes() {
    // A material without a set line below would keep the default tones, and nothing reports it.
    std::array<MaterialPalette, kMaterialCount> p{};
    auto set = [&p](Material m, MaterialPalette palette) { p[static_cast<int>(m)] = palette; };
    set(Material::Wood, MakePalette(FromHex(0xb87a41)));
    set(Material::DarkWood, MakePalette(FromHex(0x8c5a32)));
    set(Material::Metal, MakePalette(FromHex(0x8d99a6), {0.13f, 0.10f, 0.24f, 0.34f}));
    set(Material::Iron, MakePalette(FromHex(0x585f6b), {0.10f, 0.09f, 0.22f, 0.24f}));
    set(Material::Glass, GlassPalette());
    set(Material::Cloth, MakePalette(FromHex(0x4f78b8)));
    set(Material::Plastic, MakePalette(FromHex(0xd9473b), {0.12f, 0.09f, 0.22f, 0.30f}));
    set(Material::Stone, MakePalette(FromHex(0x8e8b86)));
    set(Material::Rubber, MakePalette(FromHex(0x3c3e45), {0.08f, 0.08f, 0.15f, 0.18f}));
    set(Material::Paper, MakePalette(FromHex(0xece4d0), {0.10f, 0.04f, 0.07f, 0.40f}));
    set(Material::Cardboard, MakePalette(FromHex(0xc79b63)));
    set(Material::Grass, MakePalette(FromHex(0x5cab3f)));
    set(Material::Soil, MakePalette(FromHex(0x7d5537)));
    set(Material::Concrete, MakePalette(FromHex(0xa4a29c)));
    set(Material::AppleSkin, MakePalette(FromHex(0xd1312f)));
    set(Material::AppleFlesh, MakePalette(FromHex(0xf2e4b3)));
    set(Material::BananaSkin, MakePalette(FromHex(0xf0cf3a)));
    set(Material::BananaFlesh, MakePalette(FromHex(0xf5edc6)));
    set(Material::OrangeSkin, MakePalette(FromHex(0xef881e)));
    set(Material::OrangeFlesh, MakePalette(FromHex(0xf6a633)));
    set(Material::MelonSkin, MakePalette(FromHex(0x3f8d3b)));
    set(Material::MelonFlesh, MakePalette(FromHex(0xe6414e)));
    return p;
}

}  // namespace

const MaterialPalette& PaletteFor(Material material) {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference. The language makes this first call thread-safe.
    static const std::array<MaterialPalette, kMaterialCount> palettes = BuildPalettes();
    return palettes[static_cast<size_t>(material)];
}

}  // namespace qb
