// The mines; see mine_art.h.
#include "content/art/mine_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints two mines, each stacking masked and lit layers on its own canvas, with proportions taken
// from the canvas area. The landmine goes casing, pressure plate, bolts; the falling mine goes
// fins, body, nose, band, with nose and band cut from the body's mask so they follow its outline.
// Rows count from the bottom, so the plate and the nose are at the top of their pictures. The seed
// only varies surface texture: mottling on the casing, streaks on the fins.
Image PaintLandmine(uint32_t seed) {
    ArtCanvas canvas(UnitsToPixels(kLandmineSize.x), UnitsToPixels(kLandmineSize.y),
                     kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const MaterialPalette olive = MakePalette({0.36f, 0.4f, 0.24f, 1});

    // The casing: a wide low dome over a flat rim.
    Mask casing = canvas.NewMask();
    const float rimHeight = std::floor(area.height * 0.4f);
    FillRoundedRect(casing, {area.x, area.y, area.width, rimHeight}, 1);
    // The dome's centre lies one pixel inside the rim so the two join. For a height of 10 the rim
    // is 4 high and the dome peaks at 3 + 4.5 = 7.5, which the three rows of the plate then cover.
    FillEllipse(casing, {area.x + area.width * 0.5f, area.y + rimHeight - 1},
                {area.width * 0.42f, area.height * 0.45f});
    LightField light = canvas.NewLight();
    AddDomeLight(light, casing, 3);
    AddMottle(light, casing, random.NextU32(), {.cellSize = 5, .depth = 0.8f});
    canvas.PaintSurface(casing, light, olive);

    // The pressure plate, a darker steel button on the crown.
    Mask plate = canvas.NewMask();
    const float plateWidth = std::floor(area.width * 0.3f);
    FillRoundedRect(
        plate, {area.x + (area.width - plateWidth) * 0.5f, area.y + area.height - 3, plateWidth, 3},
        1);
    LightField plateLight = canvas.NewLight();
    AddCylinderLight(plateLight, plate, area.x + (area.width - plateWidth) * 0.5f,
                     area.x + (area.width + plateWidth) * 0.5f);
    canvas.PaintSurface(plate, plateLight, PaletteFor(Material::Iron));

    std::vector<PixelPoint> bolts;
    // Spreads five bolts evenly from x + 3 to x + width - 4; for a width of 27 the step is 20 / 4
    // = 5, giving offsets 3, 8, 13, 18 and 23.
    for (int i = 0; i < 5; ++i)
        bolts.push_back(
            {static_cast<int>(area.x + 3 + static_cast<float>(i) * (area.width - 7) / 4),
             static_cast<int>(area.y + 1)});
    PaintStuds(canvas.Picture(), bolts, PaletteFor(Material::Metal));
    return canvas.TakeOutlined();
}

// Draws the mine nose up, with the fins in the bottom rows. The fins come first so that the body
// covers their inner ends.
Image PaintFallingMine(uint32_t seed) {
    ArtCanvas canvas(UnitsToPixels(kFallingMineSize.x), UnitsToPixels(kFallingMineSize.y),
                     kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float cx = area.x + area.width * 0.5f;
    const float finHeight = std::floor(area.height * 0.3f);
    const float bodyWidth = std::floor(area.width * 0.62f);

    // Tail fins: a cross seen side on, two swept blades and the middle one.
    Mask fins = canvas.NewMask();
    const std::vector<Vec2> left = {{area.x, area.y},
                                    {cx - 1, area.y + 2},
                                    {cx - 1, area.y + finHeight + 2},
                                    {area.x + 2, area.y + finHeight * 0.6f}};
    // Mirror of the left blade about cx, listed in the opposite order so that both polygons run
    // the same way round.
    const std::vector<Vec2> right = {{area.x + area.width, area.y},
                                     {area.x + area.width - 2, area.y + finHeight * 0.6f},
                                     {cx + 1, area.y + finHeight + 2},
                                     {cx + 1, area.y + 2}};
    FillPolygon(fins, left);
    FillPolygon(fins, right);
    // Closes the gap of two pixels that the blades leave between cx - 1 and cx + 1.
    FillRect(fins, {cx - 1, area.y, 2, finHeight});
    LightField finLight = canvas.NewLight();
    AddBevel(finLight, fins, 1, 1, 1);
    AddBrushedStreaks(finLight, fins, random.NextU32(), true);
    canvas.PaintSurface(fins, finLight, PaletteFor(Material::Metal));

    // The body: a long drum that rounds into the nose.
    Mask body = canvas.NewMask();
    // Starts two rows below the top of the middle fin, so no gap opens between tail and drum.
    const float bodyBottom = area.y + finHeight - 2;
    // Half a body width is kept free for the round nose: with a height of 32 and a bodyWidth of 9
    // the centre is at 27.5, and a radius of 4.5 ends exactly at the top.
    const float bodyTop = area.y + area.height - bodyWidth * 0.5f;
    FillRect(body, {cx - bodyWidth * 0.5f, bodyBottom, bodyWidth, bodyTop - bodyBottom});
    FillEllipse(body, {cx, bodyTop}, {bodyWidth * 0.5f, bodyWidth * 0.5f});
    FillEllipse(body, {cx, bodyBottom + 1}, {bodyWidth * 0.5f, 2.5f});
    LightField light = canvas.NewLight();
    AddCylinderLight(light, body, cx - bodyWidth * 0.5f, cx + bodyWidth * 0.5f,
                     {.highlightSize = 0.04f});
    AddCastShadow(light, body, fins);
    canvas.PaintSurface(body, light, MakePalette({0.38f, 0.4f, 0.42f, 1}));

    // A red nose and a yellow warning band.
    Mask nose = canvas.NewMask();
    FillRect(nose, {area.x, bodyTop - 1, area.width, area.height});
    // The rectangle above is deliberately oversized; this trims it to the rounded tip of the body.
    nose.Intersect(body);
    LightField noseLight = canvas.NewLight();
    // Uses the centre and radius of the body's upper ellipse, so the shading matches the curve of
    // the tip.
    AddSphereLight(noseLight, nose, {cx, bodyTop}, {bodyWidth * 0.5f, bodyWidth * 0.5f});
    canvas.PaintSurface(nose, noseLight, PaletteFor(ItemTone::RedPaint));
    Mask band = canvas.NewMask();
    // The band ends at bodyTop - 4 and the nose begins at bodyTop - 1, which leaves three pixels
    // of grey between the colours.
    FillRect(band, {area.x, bodyTop - 6, area.width, 2});
    band.Intersect(body);
    LightField bandLight = canvas.NewLight();
    AddCylinderLight(bandLight, band, cx - bodyWidth * 0.5f, cx + bodyWidth * 0.5f);
    canvas.PaintSurface(band, bandLight, PaletteFor(ItemTone::YellowPlastic));
    return canvas.TakeOutlined();
}

}  // namespace qb
