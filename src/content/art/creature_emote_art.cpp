// Emote bubbles; see creature_art.h. A round white bubble with a tail pointing down at the head,
// and inside it one bold sign per mood, big enough to read over a small creature at play zoom.
#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/color_tone.h"
#include "content/art/creature_art.h"
#include "content/art/pixel_font.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"

namespace qb {

namespace {

// The size of the drawing area alone; the one-pixel margin is added around it, so the picture is
// 26 by 26.
constexpr int kBubbleWidth = 24;
constexpr int kBubbleHeight = 24;

// The sideways triangle corners lie at 1.9 lobe radii, just within the circles' outer edge at
// 1.95, so the outline runs smoothly from lobe to tip. At size 10 the lobes have radius 3, the
// corners are 5.7 out, and the tip is 5 below the centre.
void FillHeart(Mask& mask, Vec2 center, float size) {
    const float lobe = size * 0.3f;
    FillCircle(mask, {center.x - lobe * 0.95f, center.y + lobe * 0.55f}, lobe);
    FillCircle(mask, {center.x + lobe * 0.95f, center.y + lobe * 0.55f}, lobe);
    const Vec2 points[] = {{center.x - lobe * 1.9f, center.y + lobe * 0.35f},
                           {center.x + lobe * 1.9f, center.y + lobe * 0.35f},
                           {center.x, center.y - size * 0.5f}};
    FillPolygon(mask, points);
}

// A round face in the bubble; the sign paints its features on it.
Mask FaceDisc(const ArtCanvas& canvas, Vec2 center, float radius) {
    Mask face = canvas.NewMask();
    FillCircle(face, center, radius);
    return face;
}

}  // namespace

Image PaintEmote(EmoteKind emote) {
    ArtCanvas canvas(kBubbleWidth, kBubbleHeight, 1);
    const Rect area = canvas.Area();
    // Leaves before the bubble is painted, so the picture stays transparent.
    if (emote == EmoteKind::Stop) return canvas.TakeOutlined();

    // The bubble: a circle over the upper part, its tail toward the lower left.
    const Vec2 center{area.x + area.width * 0.5f, area.y + area.height * 0.58f};
    // About 11 pixels, with the centre about 13.9 above the bottom edge. That leaves nearly 3
    // pixels under the circle for the tail.
    const float radius = area.width * 0.46f;
    Mask bubble = canvas.NewMask();
    FillCircle(bubble, center, radius);
    // The two upper corners lie inside the circle, about 9.5 and 10.1 pixels from its centre, so
    // the tail joins without a gap. Filling it into the same mask gives bubble and tail one
    // surface.
    const Vec2 tail[] = {{center.x - 5, center.y - radius + 3},
                         {center.x + 1, center.y - radius + 1},
                         {center.x - 6, area.y + 0.5f}};
    FillPolygon(bubble, tail);
    LightField bubbleLight = canvas.NewLight();
    AddSphereLight(bubbleLight, bubble, center, {radius, radius}, {1.2f, 0.0f});
    canvas.PaintSurface(bubble, bubbleLight, MakePalette(FromHex(0xf4f1ea)));

    Painter painter = canvas.Paint();
    const Color ink = FromHex(0x2a1e26);
    const float faceR = radius * 0.62f;
    // Starts empty and is filled by the moods whose sign is a single shape; the others build masks
    // of their own.
    Mask sign = canvas.NewMask();
    // Two eyes, each 2 pixels wide, placed evenly around the centre and dy above it. The mask is
    // returned unpainted so that the mouth can be added before one fill inks both.
    auto eyes = [&](float dy, float h) {
        Mask e = canvas.NewMask();
        FillRect(e, {std::round(center.x - 4), std::round(center.y + dy), 2, h});
        FillRect(e, {std::round(center.x + 2), std::round(center.y + dy), 2, h});
        return e;
    };
    switch (emote) {
        case EmoteKind::Happy: {
            Mask face = FaceDisc(canvas, center, faceR);
            LightField l = canvas.NewLight();
            AddSphereLight(l, face, center, {faceR, faceR});
            canvas.PaintSurface(face, l, MakePalette(FromHex(0xf7c534)));
            // Closed smiling eyes (^ ^) and a wide open smile.
            Mask features = canvas.NewMask();
            // Each eye is two short strokes that meet in a peak, 3 pixels to either side of the
            // centre.
            for (float s : {-3.0f, 3.0f}) {
                FillThickLine(features, {center.x + s - 1.5f, center.y + 1.5f},
                              {center.x + s, center.y + 3}, 1.2f);
                FillThickLine(features, {center.x + s, center.y + 3},
                              {center.x + s + 1.5f, center.y + 1.5f}, 1.2f);
            }
            // Angles run counter-clockwise from +x, so 190 to 350 is the lower half. The inner
            // radius of 0 fills the sector solid, which makes the mouth look open.
            FillArc(features, {center.x, center.y - 0.5f}, 4.2f, 0, 190, 350);
            painter.Fill(features, ink);
            break;
        }
        case EmoteKind::Sad: {
            Mask face = FaceDisc(canvas, center, faceR);
            LightField l = canvas.NewLight();
            AddSphereLight(l, face, center, {faceR, faceR});
            canvas.PaintSurface(face, l, MakePalette(FromHex(0x8fb6e8)));
            Mask features = eyes(1, 2);
            // The upper half of a ring, 20 to 160 degrees, between radii 2.3 and 3.5: a thin arch
            // that reads as a frown. Its centre is set low so that the arch stays under the eyes.
            FillArc(features, {center.x, center.y - 5.5f}, 3.5f, 2.3f, 20, 160);
            painter.Fill(features, ink);
            // Painted after the ink, so the tear covers any part of the mouth it touches. The
            // single pixel above the circle gives the drop its narrow top.
            Mask tear = canvas.NewMask();
            FillCircle(tear, {center.x - 3, center.y - 2.2f}, 1.3f);
            FillRect(tear, {std::round(center.x - 4), std::round(center.y - 1), 1, 1});
            painter.Fill(tear, FromHex(0x3b7fe0));
            break;
        }
        case EmoteKind::Angry: {
            // The red cross-shaped vein mark.
            Mask mark = canvas.NewMask();
            const float arm = radius * 0.55f;
            // Four L-shaped corners, one per quadrant, open away from the centre and leave a
            // cross-shaped gap between them. With arm about 6.1, each corner sits 2.1 pixels out
            // on both axes and its strokes run 4.2 further.
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    const Vec2 corner{center.x + sx * arm * 0.35f, center.y + sy * arm * 0.35f};
                    FillThickLine(mark, corner, {corner.x + sx * arm * 0.7f, corner.y}, 2.2f);
                    FillThickLine(mark, corner, {corner.x, corner.y + sy * arm * 0.7f}, 2.2f);
                }
            LightField l = canvas.NewLight();
            AddBevel(l, mark);
            canvas.PaintSurface(mark, l, MakePalette(FromHex(0xe03131)));
            break;
        }
        case EmoteKind::Surprised: {
            FillPixelText(sign, "!",
                          {static_cast<int>(center.x) - 3, static_cast<int>(center.y) - 5}, 2);
            LightField l = canvas.NewLight();
            AddBevel(l, sign);
            canvas.PaintSurface(sign, l, MakePalette(FromHex(0xf08a24)));
            break;
        }
        case EmoteKind::Sleepy: {
            // A large Z at the left and a smaller one higher up at the right, so the letters seem
            // to drift upward. Both go into one mask and share the same bevel and colour.
            FillPixelText(sign, "Z",
                          {static_cast<int>(center.x) - 6, static_cast<int>(center.y) - 6}, 2);
            FillPixelText(sign, "Z",
                          {static_cast<int>(center.x) + 2, static_cast<int>(center.y) + 1}, 1);
            LightField l = canvas.NewLight();
            AddBevel(l, sign);
            canvas.PaintSurface(sign, l, MakePalette(FromHex(0x5b6fd6)));
            break;
        }
        case EmoteKind::Love: {
            FillHeart(sign, {center.x, center.y - 0.5f}, radius * 1.1f);
            LightField l = canvas.NewLight();
            // One sphere light across both lobes, centred a little above the middle, shades the
            // heart as a single rounded body.
            AddSphereLight(l, sign, {center.x, center.y + 1}, {radius * 0.6f, radius * 0.6f},
                           {2.2f, 0.06f});
            canvas.PaintSurface(sign, l, MakePalette(FromHex(0xe8415f)));
            break;
        }
        // Not reached, because Stop returned at the top; it is listed so that the switch names
        // every mood.
        case EmoteKind::Stop:
            break;
    }
    // Only the colour is changed and the other settings keep their defaults. The outline is drawn
    // last, around the finished bubble and tail.
    OutlineSettings outline;
    outline.color = FromHex(0x2a2230);
    return canvas.TakeOutlined(outline);
}

}  // namespace qb
