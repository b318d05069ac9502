// Jam jar generator; see jam_jar_art.h.
#include "content/art/jam_jar_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/pixel_font.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Builds the jar back to front on one canvas: jam, glass, label, lettering, lid. Each layer is a
// mask, then a light field, then a palette pass, and later layers paint over earlier ones, so the
// order of the PaintSurface calls decides what shows. The seed feeds one Random, which is drawn
// first for the jam's surface and then for its speckle. An extra draw in between would change the
// fruit bits of existing seeds.
Image PaintJamJar(uint32_t seed, const JamJarStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    const float lidHeight = std::max(4.0f, std::floor(body.height * 0.18f));
    // The glass body stops one pixel below the lid's lower edge. For a body 24 high from 0, the
    // lid is floor(4.32) = 4 high and the shoulder sits at 19.
    const float shoulder = top - lidHeight - 1;

    Mask glass = canvas.NewMask();
    FillRoundedRect(glass, {left, bottom, body.width, shoulder - bottom}, 3.0f);
    // This neck strip covers the two top rows of the glass and the one row left free under the
    // lid; without it the lid would float above the jar.
    FillRect(glass, {left + 2, shoulder - 2, body.width - 4, 3});
    // Jam behind the glass, a pixel in from its walls, with a wobbly surface.
    Mask jam = canvas.NewMask();
    const float jamTop = std::floor(bottom + (shoulder - bottom) * 0.68f);
    FillRoundedRect(jam, {left + 1, bottom + 1, body.width - 2, jamTop - bottom - 1}, 2.0f);
    // The filled rectangle ends just under row jamTop, so each pixel set here is a bump standing
    // on the surface. One value is drawn per column, so the jar's width also shifts the speckle
    // seed drawn later.
    for (int x = static_cast<int>(left) + 2; x < static_cast<int>(right) - 2; ++x)
        if (random.Value() < 0.35f) jam.Set(x, static_cast<int>(jamTop), 1);
    const MaterialPalette berry = MakePalette(FromHex(0xb0202f), {0.10f, 0.08f, 0.20f, 0.30f});
    LightField jamLight = canvas.NewLight();
    // The light spans the jar's walls, not the jam's own, so its bright and dark bands line up
    // with those of the glass.
    AddCylinderLight(jamLight, jam, left, right, {1.4f, 0.0f});
    AddSpeckle(jamLight, jam, random.NextU32(), {0.06f, 0.05f, 1.0f});  // seeds and fruit bits
    canvas.PaintSurface(jam, jamLight, berry);

    LightField glassLight = canvas.NewLight();
    AddCylinderLight(glassLight, glass, left, right, {1.4f, 0.0f});
    AddBevel(glassLight, glass, 0, 2);  // the thick glass base is in shade
    AddGlint(glassLight, glass, {left + 2.5f, bottom + 4}, {left + 2.5f, shoulder - 3});
    canvas.PaintSurface(glass, glassLight, PaletteFor(Material::Glass));

    // Label with the word printed on it, under the glint.
    const float labelHeight = 9;
    const float labelBottom = std::floor(bottom + (jamTop - bottom - labelHeight) * 0.5f) + 1;
    Mask label = canvas.NewMask();
    FillRect(label, {left + 2, labelBottom, body.width - 4, labelHeight});
    Mask print = canvas.NewMask();
    const int textWidth = PixelTextWidth("JAM");
    FillPixelText(
        print, "JAM",
        {static_cast<int>(body.center().x) - textWidth / 2, static_cast<int>(labelBottom) + 2});
    LightField labelLight = canvas.NewLight();
    AddBevel(labelLight, label, 0, 1);
    canvas.PaintSurface(label, labelLight, PaletteFor(Material::Paper));
    // The lettering gets an untouched light field, all at level 0, so it prints in the flat base
    // tone of the jam.
    canvas.PaintSurface(print, canvas.NewLight(), berry);

    // Gold screw lid with ridges.
    Mask lid = canvas.NewMask();
    FillRoundedRect(lid, {left + 1, top - lidHeight, body.width - 2, lidHeight}, 1.0f);
    LightField lidLight = canvas.NewLight();
    AddCylinderLight(lidLight, lid, left, right, {1.8f, 0.05f});
    AddBevel(lidLight, lid, 1, 0);
    // Every second column goes one step darker on top of the cylinder light; the lid's top and
    // bottom rows are left out, so a plain rim remains.
    for (int x = static_cast<int>(left) + 3; x < static_cast<int>(right) - 2; x += 2)
        for (int y = static_cast<int>(top - lidHeight) + 1; y < static_cast<int>(top) - 1; ++y)
            lidLight.Add(x, y, -1);
    canvas.PaintSurface(lid, lidLight, PaletteFor(ItemTone::Brass));
    return canvas.TakeOutlined();
}

}  // namespace qb
