// The face on a creature's head; see creature_art_shapes.h. Kept to a few whole pixels so it still
// reads when a head is only a dozen pixels across at play zoom: two dark eyes with a glint, a
// blush under each and a small smile, all shifted toward the side the creature faces.
#include <algorithm>
#include <cmath>

#include "content/art/color_tone.h"
#include "content/art/creature_art_shapes.h"
#include "content/art/shape_raster.h"

namespace qb {

void PaintCreatureFace(ArtCanvas& canvas, const FruitBodyFrame& frame, const Mask& head,
                       FruitKind fruit) {
    const Mask inside = head.Eroded(1);
    const Vec2 r = frame.radii;
    const float size = std::min(r.x, r.y);
    Painter painter = canvas.Paint();
    const Color eyeColor = FromHex(0x24141e);
    const Color glint = FromHex(0xfdf8ee);
    const Color mouthColor = FromHex(0x3a0f18);
    const Color blush = fruit == FruitKind::Watermelon || fruit == FruitKind::Grape
                            ? Color{1.0f, 0.62f, 0.72f, 0.75f}
                            : Color{0.98f, 0.40f, 0.42f, 0.55f};

    // Eyes: upright pixel ovals (a box with its corners off), apart by about half the head and
    // a little right of centre. Big enough to read: 2x3 pixels on the smallest heads.
    const int eyeW = std::max(2, static_cast<int>(std::round(size * 0.26f)));
    const int eyeH = std::max(3, static_cast<int>(std::round(size * 0.4f)));
    const float faceX = frame.center.x + r.x * 0.12f;
    const float eyeY = frame.center.y + r.y * 0.1f;
    const float eyeHalfH = static_cast<float>(eyeH) * 0.5f;
    const float gap = std::max(static_cast<float>(eyeW) + 2, std::round(r.x * 0.56f));
    for (float side : {-0.5f, 0.5f}) {
        const int x0 =
            static_cast<int>(std::round(faceX + side * gap - static_cast<float>(eyeW) * 0.5f));
        const int y0 = static_cast<int>(std::round(eyeY - eyeHalfH));
        Mask eyeMask = canvas.NewMask();
        FillRect(eyeMask, {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(eyeW),
                           static_cast<float>(eyeH)});
        if (eyeW >= 3 && eyeH >= 4)
            for (int cx : {x0, x0 + eyeW - 1})
                for (int cy : {y0, y0 + eyeH - 1}) eyeMask.Set(cx, cy, 0);
        eyeMask.Intersect(inside);
        painter.Fill(eyeMask, eyeColor);
        // The glint sits up and left, toward the light.
        const int gx = x0 + (eyeW >= 3 ? 1 : 0);
        const int gy = y0 + eyeH - 2;
        if (inside.Covers(gx, gy)) painter.Blend(gx, gy, glint);
        if (eyeH >= 6 && inside.Covers(gx, gy - 1)) painter.Blend(gx, gy - 1, glint);
        // Blush below and outside the eye.
        Mask cheek = canvas.NewMask();
        const Vec2 eye{static_cast<float>(x0) + static_cast<float>(eyeW) * 0.5f, eyeY};
        const Vec2 cheekAt{eye.x + side * static_cast<float>(eyeW) * 1.1f,
                           eye.y - eyeHalfH - std::max(1.0f, size * 0.1f)};
        FillEllipse(
            cheek, cheekAt,
            {std::max(1.2f, static_cast<float>(eyeW) * 0.75f), std::max(0.8f, size * 0.08f)});
        cheek.Subtract(eyeMask);
        cheek.Intersect(inside);
        painter.Fill(cheek, blush);
    }

    // The smile: a flat bottom row with its two corners one pixel up, wider on big heads.
    const int mouthWidth = std::max(3, static_cast<int>(std::round(size * 0.5f)));
    const int mouthX = static_cast<int>(std::round(faceX)) - mouthWidth / 2;
    const int mouthY =
        static_cast<int>(std::round(eyeY - eyeHalfH)) - std::max(2, static_cast<int>(size * 0.28f));
    Mask mouth = canvas.NewMask();
    FillRect(mouth, {static_cast<float>(mouthX + 1), static_cast<float>(mouthY),
                     static_cast<float>(mouthWidth - 2), 1});
    FillRect(mouth, {static_cast<float>(mouthX), static_cast<float>(mouthY + 1), 1, 1});
    FillRect(mouth,
             {static_cast<float>(mouthX + mouthWidth - 1), static_cast<float>(mouthY + 1), 1, 1});
    if (size >= 14) {
        // Big heads get an open mouth: a second, darker row under the first.
        FillRect(mouth, {static_cast<float>(mouthX + 2), static_cast<float>(mouthY - 1),
                         static_cast<float>(mouthWidth - 4), 1});
    }
    mouth.Intersect(inside);
    painter.Fill(mouth, mouthColor);
}

}  // namespace qb
