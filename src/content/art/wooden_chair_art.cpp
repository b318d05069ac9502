// Wooden chair generator; see wooden_chair_art.h.
#include "content/art/wooden_chair_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/board_light.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

// Works from back to front: rails, far post and stretcher, then near post and front leg, then the
// seat. Each layer takes its shadow from the mask of the one in front, so all masks are made
// before the first paint.
Image PaintWoodenChair(uint32_t seed, const WoodenChairStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    // A body 24 wide gives posts of 4; one 12 wide would give 2 and is held at 3.
    const float post = std::max(3.0f, std::floor(body.width / 6.0f));
    const float seatY = std::floor(bottom + body.height * 0.42f), seatThickness = 3;
    const MaterialPalette& wood = PaletteFor(Material::Wood);

    // Seen a little from behind: the far back post stands behind the seat, joined to the near
    // one by two rails. The seat lies over the near post and the front leg.
    const float farPostX = std::floor(left + body.width * 0.42f);
    Mask rails = canvas.NewMask();
    // With the body's corner at 0,0 and a size of 24 by 40, the far post starts at x = 10 and each
    // rail fills x = 4 to 10, exactly the gap between the posts.
    for (float at : {0.70f, 0.86f})
        FillRect(rails,
                 {left + post, std::floor(bottom + body.height * at), farPostX - left - post, 2});
    // One pixel narrower and two lower than the near post, which sets it farther away. It starts
    // at the seat, so no far leg shows below.
    FillRoundedRect(rails, {farPostX, seatY, post - 1, top - 2 - seatY}, 1.0f);
    Mask stretcher = canvas.NewMask();
    FillRect(stretcher,
             {left + post, std::floor(bottom + body.height * 0.16f), body.width - 2 * post, 2});
    Mask legs = canvas.NewMask();
    // One piece serves as back leg and back post, running the full height; the front leg stops
    // where the seat begins.
    FillRoundedRect(legs, {left, bottom, post, top - bottom}, 1.5f);
    FillRect(legs, {right - post, bottom, post, seatY - bottom});
    Mask seat = canvas.NewMask();
    FillRect(seat, {left, seatY, body.width, seatThickness});

    Mask behind = rails;
    behind.Unite(stretcher);
    LightField behindLight = BoardLight(behind, {1, 0}, random.NextU32(), {3.0f, 0, 1, 1});
    AddCastShadow(behindLight, behind, legs, 1, 1);
    canvas.PaintSurface(behind, behindLight, PaletteFor(Material::DarkWood));

    LightField legLight = BoardLight(legs, {0, 1}, random.NextU32(), {3.0f, 0, 1, 1});
    AddCastShadow(legLight, legs, seat, 2, 1);
    canvas.PaintSurface(legs, legLight, wood);

    LightField seatLight = BoardLight(seat, {1, 0}, random.NextU32(), {3.0f, 0, 1, 1});
    // Painted last because the seat spans the full width and crosses the near post.
    canvas.PaintSurface(seat, seatLight, wood);
    return canvas.TakeOutlined();
}

}  // namespace qb
