// Icon frame generator; see icon_frame_art.h.
#include "content/art/icon_frame_art.h"

#include "content/art/art_canvas.h"
#include "content/art/color_tone.h"
#include "content/art/gradient.h"
#include "content/art/shading.h"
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
    // Face: a touch lighter at the top, in three flat bands, so it reads as lit from above.
    const Gradient faceShade{{0.0f, Darken(style.face, 0.03f)}, {1.0f, Lighten(style.face, 0.03f)}};
    canvas.Paint().Fill(face, [&](int x, int y) {
        return faceShade.SampleBanded(
            LinearRamp({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, inner.min(),
                       {inner.x, inner.y + inner.height}),
            3, x, y, 0.0f);
    });
    // A lit inner edge along the top and a shaded one along the bottom.
    const Mask top = face.InnerEdge();
    const Color lit = Lighten(style.face, 0.10f), shaded = Darken(style.face, 0.07f);
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            if (!top.Covers(x, y)) continue;
            if (!face.Covers(x, y + 1))
                canvas.Paint().Blend(x, y, lit);
            else if (!face.Covers(x, y - 1))
                canvas.Paint().Blend(x, y, shaded);
        }
    }
    return canvas.TakeArea();
}

}  // namespace qb
