// Material palettes: the few tones a surface may use. Shading and texture pick a whole-number
// light level per pixel and the palette turns it into a colour, so a surface never shows a colour
// outside its ramp and noise can never smear into mud.
// Levels: -2 outline (crevices, borders), -1 shadow, 0 base, +1 light, +2 highlight (glints).
#pragma once

#include "platform/core/math.h"

namespace qb {

inline constexpr int kOutlineLevel = -2;
inline constexpr int kHighlightLevel = 2;

struct MaterialPalette {
    Color outline, shadow, base, light, highlight;

    // The colour of a light level; levels beyond the ramp take its end tones.
    Color AtLevel(int level) const;
};

// Lightness steps (OKLab L) from the base colour to each tone of a ramp.
struct RampSteps {
    float shadow = 0.12f;
    float light = 0.09f;
    float highlight = 0.20f;
    float outline = 0.32f;
};

// A full ramp around one base colour, hue-drifted toward cool shade and warm light.
MaterialPalette MakePalette(Color base, const RampSteps& steps = {});

enum class Material {
    Wood,
    DarkWood,
    Metal,
    Iron,
    Glass,
    Cloth,
    Plastic,
    Stone,
    Rubber,
    Paper,
    Cardboard,
    Grass,
    Soil,
    Concrete,
    AppleSkin,
    AppleFlesh,
    BananaSkin,
    BananaFlesh,
    OrangeSkin,
    OrangeFlesh,
    MelonSkin,
    MelonFlesh,
};

// The game's palette for a material; the same object on every call.
const MaterialPalette& PaletteFor(Material material);

}  // namespace qb
