// Icon frame generator; see icon_frame_art.h.
#include "content/art/icon_frame_art.h"

#include "content/art/art_canvas.h"
#include "content/art/color_tone.h"
#include "content/art/shape_raster.h"

namespace qb {

Image PaintIconFrame(const IconFrameStyle& style) {
    ArtCanvas canvas(style.size, style.size, 0);
    const Rect area = canvas.Area();
    const float rim = static_cast<float>(style.rimWidth);

    Mask outer = canvas.NewMask();
    FillRoundedRect(outer, area, style.cornerRadius);
    canvas.Paint().Fill(outer, style.selected ? style.accent : style.rim);

    const Rect inner{area.x + rim, area.y + rim, area.width - 2 * rim, area.height - 2 * rim};
    Mask face = canvas.NewMask();
    FillRoundedRect(face, inner, style.cornerRadius - rim);
    canvas.Paint().Fill(face, style.face);
    // Flat face with a lit inner edge along the top and a two-pixel shade along the bottom, so
    // the tile reads as a raised button; a selected frame glows with its accent on the inside.
    const Color lit =
        style.selected ? Lerp(style.face, style.accent, 0.55f) : Lighten(style.face, 0.10f);
    const Color shaded = Darken(style.face, 0.07f);
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            if (!face.Covers(x, y)) continue;
            if (!face.Covers(x, y + 1))
                canvas.Paint().Blend(x, y, lit);
            else if (!face.Covers(x, y - 1) || !face.Covers(x, y - 2))
                canvas.Paint().Blend(x, y, shaded);
        }
    }
    return canvas.TakeArea();
}

}  // namespace qb
