// Item tones; see item_palettes.h. Base colours are chosen against the sky backdrop and the
// material palettes, so no item tone is mistaken for another material at play zoom.
#include "content/art/item_palettes.h"

#include <array>

#include "content/art/color_tone.h"

namespace qb {

// Turns base colours into shaded palettes and keeps one for each item tone in a table. BuildTones
// fills the table when a tone is first looked up, and PaletteFor then hands out references into
// it. Glass tones go through TintedGlass, which also sets opacity and can be called directly for
// other tints.
MaterialPalette TintedGlass(Color tint) {
    MaterialPalette glass = MakePalette(tint, {0.14f, 0.08f, 0.18f, 0.36f});
    // The shadow is the most opaque of these three and the base the least, so the backdrop shows
    // through the middle while the darker parts still give the glass its shape.
    glass.shadow.a = 0.70f;
    glass.base.a = 0.52f;
    glass.light.a = 0.62f;
    // Nearly solid white whatever the tint, replacing the one from the ramp.
    glass.highlight = {1, 1, 1, 0.95f};
    return glass;
}

namespace {

// Relies on Count being the last enumerator, with the tones numbered from zero.
constexpr int kToneCount = static_cast<int>(ItemTone::Count);

std::array<MaterialPalette, kToneCount> BuildTones() {
    std::array<MaterialPalette, kToneCount> p{};
    // Stores by enumerator, so the order of the calls below is free. A new tone needs its own call
    // here, or its slot keeps the empty palette from p{}.
    auto set = [&p](ItemTone t, MaterialPalette palette) { p[static_cast<int>(t)] = palette; };
    const RampSteps glossy{0.12f, 0.09f, 0.22f, 0.30f};
    const RampSteps metallic{0.13f, 0.11f, 0.26f, 0.32f};
    set(ItemTone::Clay, MakePalette(FromHex(0xb4533a)));
    set(ItemTone::Leather, MakePalette(FromHex(0x8a5230), {0.11f, 0.08f, 0.16f, 0.30f}));
    set(ItemTone::Brass, MakePalette(FromHex(0xc99a3c), metallic));
    // Gold is deeper and shinier than the yellow plastics, so the golden duck is told apart.
    MaterialPalette gold = MakePalette(FromHex(0xc9901f), {0.14f, 0.12f, 0.30f, 0.30f});
    // Overrides the ramp's own highlight, so it must come after MakePalette and before the palette
    // is stored.
    gold.highlight = FromHex(0xfff6c8);
    set(ItemTone::Gold, gold);
    set(ItemTone::RedPaint, MakePalette(FromHex(0xc8372d), glossy));
    set(ItemTone::BluePaint, MakePalette(FromHex(0x2f69b0), glossy));
    set(ItemTone::GreenPaint, MakePalette(FromHex(0x3f7f4f), glossy));
    set(ItemTone::OrangePlastic, MakePalette(FromHex(0xf0702a), glossy));
    set(ItemTone::YellowPlastic, MakePalette(FromHex(0xf4c93a), glossy));
    set(ItemTone::BluePlastic, MakePalette(FromHex(0x3b8fd9), glossy));
    set(ItemTone::WhitePlastic, MakePalette(FromHex(0xe6e8ec), {0.12f, 0.05f, 0.08f, 0.40f}));
    set(ItemTone::BlackPlastic, MakePalette(FromHex(0x34353d), {0.07f, 0.09f, 0.20f, 0.16f}));
    set(ItemTone::RedGlass, TintedGlass(FromHex(0xe8412f)));
    set(ItemTone::GreenGlass, TintedGlass(FromHex(0x4f9a58)));
    set(ItemTone::Linen, MakePalette(FromHex(0xe9e2d6), {0.10f, 0.04f, 0.07f, 0.38f}));
    set(ItemTone::PageEdge, MakePalette(FromHex(0xf1ead6), {0.10f, 0.04f, 0.06f, 0.40f}));
    set(ItemTone::Snow, MakePalette(FromHex(0xeef4fa), {0.10f, 0.03f, 0.05f, 0.38f}));
    set(ItemTone::Galvanized, MakePalette(FromHex(0xa9b3ba), metallic));
    return p;
}

}  // namespace

const MaterialPalette& PaletteFor(ItemTone tone) {
    // The table lives until the program ends, so callers may keep the reference. The lookup has no
    // range check: Count itself is not a valid tone.
    static const std::array<MaterialPalette, kToneCount> tones = BuildTones();
    return tones[static_cast<size_t>(tone)];
}

}  // namespace qb
