// Trash can generator; see trash_can_art.h.
#include "content/art/trash_can_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Stacks the can, lid and handle from the bottom up, with 7 rows kept for lid and handle. The
// default 0.875 x 1.125 units is 28 x 36 pixels, which puts the lid's lower edge 29 rows up.
Image PaintTrashCan(uint32_t seed, const TrashCanStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height, middle = body.center().x;
    const float handleHeight = 3, lidHeight = 4;
    const float lidBottom = top - handleHeight - lidHeight;
    const MaterialPalette& zinc = PaletteFor(ItemTone::Galvanized);

    Mask can = canvas.NewMask();
    // The sides stand 2 pixels in at the foot and 1 under the lid, which makes the slight taper.
    const Vec2 outline[] = {
        {left + 2, bottom}, {right - 2, bottom}, {right - 1, lidBottom}, {left + 1, lidBottom}};
    FillPolygon(can, outline);
    LightField light = canvas.NewLight();
    AddCylinderLight(light, can, left, right, {2.0f, 0.0f});
    AddMottle(light, can, random.NextU32(), {4.0f, 0.7f});
    // Vertical ribs pressed into the sheet, each a lit and a dark column.
    for (int x = static_cast<int>(left) + 4; x < static_cast<int>(right) - 4; x += 4) {
        // The ribs start just above the foot band and end just below the upper one, so no pixel
        // gets both changes. By default they fill rows 3 to 26, between bands at rows 2 and 27.
        for (int y = static_cast<int>(bottom) + 3; y < static_cast<int>(lidBottom) - 2; ++y) {
            light.Add(x, y, 1);
            light.Add(x + 1, y, -1);
        }
    }
    // Bands at the foot and under the lid.
    for (int x = 0; x < can.width; ++x) {
        light.Add(x, static_cast<int>(bottom) + 2, -1);
        light.Add(x, static_cast<int>(lidBottom) - 2, -1);
    }
    canvas.PaintSurface(can, light, zinc);

    Mask lid = canvas.NewMask();
    // The lid reaches one row down over the can, so no gap shows at the seam.
    FillRoundedRect(lid, {left, lidBottom - 1, body.width, lidHeight + 1}, 2.0f);
    FillEllipse(lid, {middle, lidBottom + lidHeight - 0.5f}, {body.width * 0.36f, 1.5f});
    Mask handle = canvas.NewMask();
    FillRect(handle, {middle - 4, top - handleHeight + 1, 8, 2});
    FillRect(handle, {middle - 4, lidBottom + lidHeight, 2, handleHeight});
    FillRect(handle, {middle + 2, lidBottom + lidHeight, 2, handleHeight});
    // The dome rises one pixel above the flat of the lid, into the row where the posts start. The
    // handle is painted after the lid, so without this cut it would overwrite the dome.
    handle.Subtract(lid);
    LightField lidLight = canvas.NewLight();
    AddCylinderLight(lidLight, lid, left, right, {2.0f, 0.0f});
    AddBevel(lidLight, lid, 1, 1, 0.7f);
    canvas.PaintSurface(lid, lidLight, zinc);
    LightField handleLight = canvas.NewLight();
    AddBevel(handleLight, handle);
    canvas.PaintSurface(handle, handleLight, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

}  // namespace qb
