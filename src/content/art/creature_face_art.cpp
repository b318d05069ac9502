// The face on a creature's head; see creature_art_shapes.h. Kept to a few whole pixels so it still
// reads when a head is only a dozen pixels across at play zoom: two dark eyes with a glint, a
// blush under each and a small smile, all shifted toward the side the creature faces.
#include <algorithm>
#include <cmath>

#include "content/art/color_tone.h"
#include "content/art/creature_art_shapes.h"
#include "content/art/shape_raster.h"

namespace qb {

void PaintCreatureFace(ArtCanvas& canvas, const FruitBodyFrame& frame, FruitKind fruit) {
    const Vec2 r = frame.radii;
    const float size = std::min(r.x, r.y);
    Painter painter = canvas.Paint();
    const Color eyeColor = FromHex(0x24141e);
    const Color glint = FromHex(0xfdf8ee);
    const Color mouthColor = FromHex(0x4a1a22);
    const Color blush = fruit == FruitKind::Watermelon || fruit == FruitKind::Grape
                            ? Color{1.0f, 0.62f, 0.72f, 0.75f}
                            : Color{0.98f, 0.40f, 0.42f, 0.55f};

    // Eyes: tall ovals, apart by about half the head, a little right of centre.
    const float eyeHalfW = std::max(1.0f, std::round(size * 0.13f));
    const float eyeHalfH = std::max(1.5f, std::round(size * 0.2f));
    const float faceX = frame.center.x + r.x * 0.12f;
    const float eyeY = frame.center.y + r.y * 0.12f;
    const float gap = std::max(eyeHalfW * 2 + 2, std::round(r.x * 0.52f));
    for (float side : {-0.5f, 0.5f}) {
        const Vec2 eye{std::round(faceX + side * gap), std::round(eyeY)};
        Mask eyeMask = canvas.NewMask();
        FillEllipse(eyeMask, eye, {eyeHalfW + 0.1f, eyeHalfH + 0.1f});
        painter.Fill(eyeMask, eyeColor);
        // The glint sits up and left, toward the light.
        const int gx = static_cast<int>(std::floor(eye.x - eyeHalfW * 0.4f));
        const int gy = static_cast<int>(std::floor(eye.y + eyeHalfH * 0.35f));
        painter.Blend(gx, gy, glint);
        if (size >= 9) painter.Blend(gx, gy - 1, glint);
        // Blush below and outside the eye.
        Mask cheek = canvas.NewMask();
        const Vec2 cheekAt{eye.x + side * eyeHalfW * 1.4f, eye.y - eyeHalfH - std::max(1.5f, size * 0.12f)};
        FillEllipse(cheek, cheekAt, {std::max(1.2f, eyeHalfW * 1.2f), std::max(0.8f, size * 0.07f)});
        cheek.Subtract(eyeMask);
        painter.Fill(cheek, blush);
    }

    // The smile: the lower half of a small ring between the eyes.
    const float mouthR = std::max(1.6f, std::round(size * 0.17f));
    const Vec2 mouthAt{std::round(faceX), std::round(eyeY - eyeHalfH - mouthR * 0.35f)};
    Mask mouth = canvas.NewMask();
    FillArc(mouth, mouthAt, mouthR + 0.5f, mouthR - (size >= 12 ? 1.0f : 0.6f), 200, 340);
    if (mouth.CoveredCount() == 0) FillRect(mouth, {mouthAt.x - 1, mouthAt.y - 1, 2, 1});
    painter.Fill(mouth, mouthColor);
}

}  // namespace qb
