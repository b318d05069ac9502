// Shop sign generator; see shop_sign_art.h.
#include "content/art/shop_sign_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/board_light.h"
#include "content/art/color_tone.h"
#include "content/art/pixel_font.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints the sign's two pictures, board and lettering, which share no state. Each one builds
// masks, gathers light over them in a LightField, and has PaintSurface colour the masked pixels
// from that light and a palette, so light has to be complete before that call. The board draws its
// random numbers in a fixed order, frame first and then the face grain, and swapping them would
// change the board a seed gives. The lettering uses none.
Image PaintShopSignBoard(uint32_t seed, const ShopSignStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float border = 3;

    Mask board = canvas.NewMask();
    FillRoundedRect(board, body, 1.5f);
    Mask face = canvas.NewMask();
    FillRect(face,
             {body.x + border, body.y + border, body.width - 2 * border, body.height - 2 * border});
    // Cutting the face out leaves a frame three pixels wide, so the two surfaces can be lit and
    // painted separately without either covering the other.
    Mask frame = board;
    frame.Subtract(face);

    LightField frameLight = BoardLight(frame, {1, 0}, random.NextU32(), {3.0f, 0, 1, 1});
    const int x0 = static_cast<int>(body.x) + 1, x1 = static_cast<int>(body.x + body.width) - 3;
    const int y0 = static_cast<int>(body.y) + 1, y1 = static_cast<int>(body.y + body.height) - 3;
    const std::vector<PixelPoint> nails = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    // Only the shadow of the nails is added here. The studs go on after both surfaces, at the same
    // points, so no wood or paint covers them.
    AddCastShadow(frameLight, frame, StudMask(canvas.Width(), canvas.Height(), nails), 1, 1);
    canvas.PaintSurface(frame, frameLight, PaletteFor(Material::DarkWood));

    // Painted face, a little weathered: grain shows through the paint in faint strokes.
    const MaterialPalette cream = MakePalette(FromHex(0xeadfbf), {0.10f, 0.05f, 0.08f, 0.36f});
    LightField faceLight = canvas.NewLight();
    AddBevel(faceLight, face, 1, 1, -1);
    WoodGrain grain;
    grain.spacing = 4;
    grain.continuity = 0.3f;
    AddWoodGrain(faceLight, face, random.NextU32(), grain);
    canvas.PaintSurface(face, faceLight, cream);
    PaintStuds(canvas.Picture(), nails, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

Image PaintSignLettering(const std::string& text) {
    constexpr int kScale = 2;
    // Keeps the canvas at least one pixel wide when the text measures zero.
    ArtCanvas canvas(std::max(1, PixelTextWidth(text, kScale)), kGlyphHeight * kScale,
                     kOutlineMargin);
    Mask letters = canvas.NewMask();
    FillPixelText(letters, text, {kOutlineMargin, kOutlineMargin}, kScale);
    // Brush strokes: lit on the upper-left of each stroke, shaded on the lower-right.
    LightField light = canvas.NewLight();
    AddBevel(light, letters, 1, 1, 0.6f);
    const MaterialPalette red = MakePalette(FromHex(0xc42f2a), {0.10f, 0.08f, 0.16f, 0.30f});
    canvas.PaintSurface(letters, light, red);
    return canvas.TakeOutlined();
}

}  // namespace qb
