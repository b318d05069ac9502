// Cardboard box generator; see cardboard_box_art.h.
#include "content/art/cardboard_box_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Printed ink: a dark brown that reads on cardboard without looking like a hole.
const Color kInk = FromHex(0x5b3a22);

// An upward arrow `size` pixels tall on column x, foot at row y: a one-pixel shaft under a
// three-row head, drawn row by row so it stays crisp at this size.
void FillArrowUp(Mask& mask, int x, int y, int size) {
    const float fx = static_cast<float>(x), top = static_cast<float>(y + size);
    FillRect(mask, {fx, static_cast<float>(y), 1, static_cast<float>(size - 3)});
    FillRect(mask, {fx - 2, top - 3, 5, 1});
    FillRect(mask, {fx - 1, top - 2, 3, 1});
    FillRect(mask, {fx, top - 1, 1, 1});
}

}  // namespace

Image PaintCardboardBox(uint32_t seed, const CardboardBoxStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    const MaterialPalette& cardboard = PaletteFor(Material::Cardboard);

    Mask box = canvas.NewMask();
    FillRoundedRect(box, body, 1.5f);
    LightField light = canvas.NewLight();
    AddBevel(light, box);
    AddSpeckle(light, box, random.NextU32(), {0.025f, 0.012f, 1.0f});
    // Fold under the top flap: a dark crease with a lit lip above it.
    const int crease = static_cast<int>(top) - std::max(4, height / 6);
    for (int x = static_cast<int>(left) + 1; x < static_cast<int>(right) - 1; ++x) {
        light.Set(x, crease, -1);
        light.Set(x, crease + 1, 1);
    }

    // Packing tape down the middle, over the flap and a little way past the crease.
    const float tapeWidth = std::max(4.0f, std::floor(body.width * 0.2f));
    const float tapeX = std::floor(left + (body.width - tapeWidth) * 0.5f) +
                        static_cast<float>(random.Range(-1, 2));
    const float tapeBottom = static_cast<float>(crease) - static_cast<float>(random.Range(3, 6));
    Mask tape = canvas.NewMask();
    FillRect(tape, {tapeX, tapeBottom, tapeWidth, top - tapeBottom});
    // A torn end: every other pixel a row shorter.
    for (int x = static_cast<int>(tapeX); x < static_cast<int>(tapeX + tapeWidth); x += 2)
        tape.Set(x, static_cast<int>(tapeBottom), 0);
    tape.Intersect(box);
    AddCastShadow(light, box, tape, 1, 1);

    // Print: arrows in the lower-left, a label in the lower-right (sides swap with the seed).
    const bool swapSides = random.Value() < 0.5f;
    const int arrowsX = static_cast<int>(swapSides ? right - 11 : left + 3);
    const float labelWidth = std::floor(body.width * 0.36f),
                labelHeight = std::floor(body.height * 0.26f);
    const float labelX = swapSides ? left + 3 : right - 3 - labelWidth;
    Mask ink = canvas.NewMask();
    const int arrowSize = std::max(6, height / 4);
    const int arrowFoot = static_cast<int>(bottom) + 4;
    FillArrowUp(ink, arrowsX + 2, arrowFoot, arrowSize);
    FillArrowUp(ink, arrowsX + 6, arrowFoot, arrowSize);
    FillRect(ink, {static_cast<float>(arrowsX), static_cast<float>(arrowFoot - 2), 9, 1});
    ink.Intersect(box);

    Mask label = canvas.NewMask();
    FillRect(label, {labelX, bottom + 3, labelWidth, labelHeight});
    AddCastShadow(light, box, label, 1, 1);

    canvas.PaintSurface(box, light, cardboard);
    canvas.Paint().Fill(ink, kInk);

    // Brown packing tape: darker and more orange than the board, with a glossy streak.
    const MaterialPalette tapePalette =
        MakePalette(FromHex(0xa96f34), {0.08f, 0.10f, 0.30f, 0.28f});
    LightField tapeLight = canvas.NewLight();
    AddBevel(tapeLight, tape, 0, 1);
    AddGlint(tapeLight, tape, {tapeX + 1.5f, top - 2.0f}, {tapeX + 1.5f, tapeBottom + 2.0f});
    canvas.PaintSurface(tape, tapeLight, tapePalette);

    const MaterialPalette& paper = PaletteFor(Material::Paper);
    LightField labelLight = canvas.NewLight();
    AddBevel(labelLight, label, 0, 1);
    // Address lines: short dark rows of varying length.
    for (int row = 0; row < 3; ++row) {
        int y = static_cast<int>(bottom + 3 + labelHeight) - 2 - row * 2;
        if (y <= static_cast<int>(bottom + 3)) break;
        int length =
            random.Range(static_cast<int>(labelWidth * 0.4f), static_cast<int>(labelWidth) - 2);
        for (int x = 0; x < length; ++x)
            labelLight.Set(static_cast<int>(labelX) + 1 + x, y, kOutlineLevel);
    }
    canvas.PaintSurface(label, labelLight, paper);
    return canvas.TakeOutlined();
}

}  // namespace qb
