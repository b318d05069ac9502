// Spider legs generator; see spider_legs_art.h.
#include "content/art/spider_legs_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"

namespace qb {

Image PaintSpiderLegs(float bodyDiameter) {
    const float radius = 0.5f * bodyDiameter * kPixelsPerUnit;  // pixels
    const float reach = radius + 0.38f * kPixelsPerUnit;
    // The picture is as wide as the legs reach and twice the body's height, centred on the
    // body, so the sprite's centre pivot sits on the body's centre.
    const int width = 2 * RoundToInt(reach) + 2, height = 2 * RoundToInt(radius) + 2;
    ArtCanvas canvas(width, height, kOutlineMargin);
    const Rect area = canvas.Area();
    const Vec2 centre = area.center();
    const float ground = area.y + 0.5f;

    Mask legs = canvas.NewMask();
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const float t = static_cast<float>(i) / 3.0f;  // front to back
            const float s = static_cast<float>(side);
            // Hip on the body's flank, knee up and out, foot down on the ground line.
            const Vec2 hip{centre.x + s * radius * 0.55f, centre.y - radius * (0.05f + 0.3f * t)};
            const Vec2 knee{centre.x + s * (radius + 2.0f + 4.0f * t),
                            centre.y + radius * (0.55f - 0.35f * t)};
            const Vec2 foot{centre.x + s * (reach - 3.0f * (1 - t)), ground};
            FillThickLine(legs, hip, knee, 1.6f);
            FillThickLine(legs, knee, foot, 1.2f);
        }
    }
    LightField light = canvas.NewLight();
    AddBevel(light, legs);
    canvas.PaintSurface(legs, light, MakePalette(FromHex(0x3a2440)));
    return canvas.TakeOutlined();
}

}  // namespace qb
