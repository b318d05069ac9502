// The face on a creature's head; see creature_art_shapes.h. Kept to a few whole pixels so it still
// reads when a head is only a dozen pixels across at play zoom. The face is drawn in three-quarter
// profile: eyes and mouth sit toward the side the creature faces (+x), the far eye a pixel
// smaller, so a glance at a creature tells which way it looks. Each expression changes only the
// eyes, brows and mouth; the layout (where they sit) is the same for all of them, so switching
// expressions never makes the face jump.
#include <algorithm>
#include <cmath>

#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/creature_art_shapes.h"
#include "content/art/shape_raster.h"

namespace qb {

namespace {

// Where the features of one head go, in whole pixels (y up).
struct FaceLayout {
    float size = 0;                          // the smaller radius of the head's round body
    int eyeW = 2, eyeH = 3;                  // the near eye; the far one may be a pixel smaller
    int eyeX[2] = {0, 0};                    // left column of the far [0] and near [1] eye
    int eyeWidth[2] = {2, 2};                // per eye
    int eyeHeight[2] = {3, 3};               // per eye
    int eyeY = 0;                            // bottom row of the eyes
    int mouthX = 0, mouthW = 3, mouthY = 0;  // left column, width and row of the mouth
};

FaceLayout LayoutOf(const FruitBodyFrame& frame) {
    FaceLayout f;
    const Vec2 r = frame.radii;
    f.size = std::min(r.x, r.y);
    f.eyeW = std::max(2, static_cast<int>(std::round(f.size * 0.26f)));
    f.eyeH = std::max(3, static_cast<int>(std::round(f.size * 0.4f)));
    // Turned toward +x: the face's middle well right of the head's, the eyes a little closer
    // together than seen from the front.
    const float faceX = frame.center.x + r.x * 0.28f;
    const float gap = std::max(static_cast<float>(f.eyeW) + 2, std::round(r.x * 0.5f));
    for (int i = 0; i < 2; ++i) {
        const bool far = i == 0;
        f.eyeWidth[i] = far && f.eyeW >= 3 ? f.eyeW - 1 : f.eyeW;
        f.eyeHeight[i] = far && f.eyeH >= 4 ? f.eyeH - 1 : f.eyeH;
        const float side = far ? -0.5f : 0.5f;
        f.eyeX[i] = static_cast<int>(
            std::round(faceX + side * gap - static_cast<float>(f.eyeWidth[i]) * 0.5f));
    }
    const float eyeMid = frame.center.y + r.y * 0.1f;
    f.eyeY = static_cast<int>(std::round(eyeMid - static_cast<float>(f.eyeH) * 0.5f));
    f.mouthW = std::max(3, static_cast<int>(std::round(f.size * 0.5f)));
    f.mouthX = static_cast<int>(std::round(faceX + r.x * 0.06f)) - f.mouthW / 2;
    f.mouthY = f.eyeY - std::max(2, static_cast<int>(f.size * 0.28f));
    return f;
}

void Dot(Mask& mask, int x, int y) {
    mask.Set(x, y, 1);
}
void Row(Mask& mask, int x0, int y, int width) {
    for (int x = x0; x < x0 + width; ++x) Dot(mask, x, y);
}

// The resting eye: a box with its corners off when it is big enough to look round.
void OpenEye(Mask& ink, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y) Row(ink, x0, y, w);
    if (w >= 3 && h >= 4)
        for (int cx : {x0, x0 + w - 1})
            for (int cy : {y0, y0 + h - 1}) ink.Set(cx, cy, 0);
}

// A shut eye: one row a third of the way up, the outer end a pixel lower when drooping.
void ShutEye(Mask& ink, int x0, int y0, int w, int h, int outerX, bool droop) {
    const int y = y0 + h / 3;
    Row(ink, x0, y, std::max(2, w));
    if (droop) {
        ink.Set(outerX, y, 0);
        Dot(ink, outerX, y - 1);
    }
}

// The shapes that need three columns to read (crosses, rings, hearts, chevrons) are centred
// on the eye and three pixels wide whatever the eye's own width.
int CentreLeft(int x0, int w) {
    return x0 + (w - 3) / 2;
}

void CrossEye(Mask& ink, int x0, int y0) {
    for (int d = 0; d < 3; ++d) {
        Dot(ink, x0 + d, y0 + d);
        Dot(ink, x0 + d, y0 + 2 - d);
    }
}

void RingEye(Mask& ink, int x0, int y0) {
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1) Dot(ink, x0 + x, y0 + y);
}

void HeartEye(Mask& mask, int x0, int y0) {
    Dot(mask, x0, y0 + 2);
    Dot(mask, x0 + 2, y0 + 2);
    Row(mask, x0, y0 + 1, 3);
    Dot(mask, x0 + 1, y0);
}

// A chevron pointing right (>) or left (<): the eye squeezed shut.
void SqueezedEye(Mask& ink, int x0, int y0, bool pointRight) {
    const int tip = pointRight ? x0 + 2 : x0;
    const int back = pointRight ? x0 : x0 + 1;
    Row(ink, back, y0 + 2, 2);
    Dot(ink, tip, y0 + 1);
    Row(ink, back, y0, 2);
}

// A happy closed eye: an upward arch three pixels wide.
void ArchEye(Mask& ink, int x0, int y0) {
    Dot(ink, x0, y0);
    Dot(ink, x0 + 1, y0 + 1);
    Dot(ink, x0 + 2, y0);
}

// A brow one row over the eye, its inner end (toward the face's middle) `innerRise` rows
// higher than the outer one (negative: lower).
void Brow(Mask& ink, int x0, int w, int y, bool innerIsRight, int innerRise) {
    for (int i = 0; i < w; ++i) {
        const int x = x0 + i;
        const bool inner = innerIsRight ? i == w - 1 : i == 0;
        Dot(ink, x, y + (inner ? innerRise : 0));
    }
}

void Smile(Mask& mouth, const FaceLayout& f, bool open) {
    Row(mouth, f.mouthX + 1, f.mouthY, f.mouthW - 2);
    Dot(mouth, f.mouthX, f.mouthY + 1);
    Dot(mouth, f.mouthX + f.mouthW - 1, f.mouthY + 1);
    if (open) Row(mouth, f.mouthX + 2, f.mouthY - 1, std::max(1, f.mouthW - 4));
}

void Frown(Mask& mouth, const FaceLayout& f) {
    Row(mouth, f.mouthX + 1, f.mouthY + 1, f.mouthW - 2);
    Dot(mouth, f.mouthX, f.mouthY);
    Dot(mouth, f.mouthX + f.mouthW - 1, f.mouthY);
}

void FlatMouth(Mask& mouth, const FaceLayout& f, int inset) {
    Row(mouth, f.mouthX + inset, f.mouthY, std::max(2, f.mouthW - 2 * inset));
}

// Alternate rows pixel by pixel: a grimace or a queasy mouth.
void WavyMouth(Mask& mouth, const FaceLayout& f) {
    for (int i = 0; i < f.mouthW; ++i) Dot(mouth, f.mouthX + i, f.mouthY + (i % 2));
}

void RoundMouth(Mask& mouth, const FaceLayout& f) {
    const int mid = f.mouthX + f.mouthW / 2;
    if (f.size >= 12) {
        RingEye(mouth, mid - 1, f.mouthY - 1);
    } else {
        Row(mouth, mid - 1, f.mouthY, 2);
        Row(mouth, mid - 1, f.mouthY - 1, 2);
    }
}

}  // namespace

void PaintCreatureFace(ArtCanvas& canvas, const FruitBodyFrame& frame, const Mask& head,
                       FruitKind fruit, FaceExpression expression) {
    const Mask inside = head.Eroded(1);
    const FaceLayout f = LayoutOf(frame);
    Painter painter = canvas.Paint();
    const Color eyeColor = FromHex(0x24141e);
    const Color glint = FromHex(0xfdf8ee);
    const Color mouthColor = FromHex(0x3a0f18);
    // Light enough to read on a red apple as well as on green or orange skin.
    const Color heartColor = FromHex(0xff9ab4);
    const Color tearColor = FromHex(0x3b7fe0);
    const Color blush = fruit == FruitKind::Watermelon || fruit == FruitKind::Grape
                            ? Color{1.0f, 0.62f, 0.72f, 0.75f}
                            : Color{0.98f, 0.40f, 0.42f, 0.55f};

    Mask ink = canvas.NewMask();
    Mask mouth = canvas.NewMask();
    Mask hearts = canvas.NewMask();
    Mask tears = canvas.NewMask();
    bool glints = false, cheeks = true;
    for (int i = 0; i < 2; ++i) {
        const bool near = i == 1;
        const int x0 = f.eyeX[i], w = f.eyeWidth[i], h = f.eyeHeight[i];
        const int y0 = f.eyeY;
        const int cx = CentreLeft(x0, w);
        const int outerX = near ? x0 + w - 1 : x0;
        switch (expression) {
            case FaceExpression::Calm:
                OpenEye(ink, x0, y0, w, h);
                glints = true;
                break;
            case FaceExpression::Blink:
                ShutEye(ink, x0, y0, w, h, outerX, false);
                break;
            case FaceExpression::Happy:
                ArchEye(ink, cx, y0 + h / 3);
                break;
            case FaceExpression::Sad:
                OpenEye(ink, x0, y0, w, std::max(2, h - 1));
                Brow(ink, x0, w, y0 + h + 1, near ? false : true, 1);
                glints = true;
                break;
            case FaceExpression::Angry:
                OpenEye(ink, x0, y0, w, std::max(2, h - 1));
                Brow(ink, x0, w, y0 + h, near ? false : true, -1);
                cheeks = false;
                break;
            case FaceExpression::Surprised:
                OpenEye(ink, x0, y0 - 1, w, h + 1);
                Row(ink, x0, y0 + h + 2, w);
                glints = true;
                break;
            case FaceExpression::Sleepy:
                ShutEye(ink, x0, y0, w, h, outerX, true);
                break;
            case FaceExpression::Love:
                HeartEye(hearts, cx, y0);
                break;
            case FaceExpression::Pain:
                // Both chevrons point at the face's middle: > <
                SqueezedEye(ink, cx, y0, !near);
                break;
            case FaceExpression::Dizzy:
                // Rings at different heights: the eyes no longer agree.
                RingEye(ink, cx, near ? y0 + 1 : y0 - 1);
                break;
            case FaceExpression::Dead:
                CrossEye(ink, cx, y0);
                cheeks = false;
                break;
        }
    }
    switch (expression) {
        case FaceExpression::Calm:
        case FaceExpression::Blink:
            Smile(mouth, f, f.size >= 14);
            break;
        case FaceExpression::Happy:
        case FaceExpression::Love:
            Smile(mouth, f, true);
            break;
        case FaceExpression::Sad: {
            Frown(mouth, f);
            // A tear under the near eye.
            const int tx = f.eyeX[1];
            Dot(tears, tx, f.eyeY - 1);
            Dot(tears, tx, f.eyeY - 2);
            break;
        }
        case FaceExpression::Angry:
            Frown(mouth, f);
            break;
        case FaceExpression::Surprised:
            RoundMouth(mouth, f);
            break;
        case FaceExpression::Sleepy:
            FlatMouth(mouth, f, 1);
            break;
        case FaceExpression::Pain:
        case FaceExpression::Dizzy:
            WavyMouth(mouth, f);
            break;
        case FaceExpression::Dead:
            FlatMouth(mouth, f, 0);
            break;
    }

    if (cheeks) {
        // Blush below and outside each eye, under whatever the eye became.
        for (int i = 0; i < 2; ++i) {
            const float side = i == 0 ? -1.0f : 1.0f;
            const float w = static_cast<float>(f.eyeWidth[i]);
            Mask cheek = canvas.NewMask();
            const Vec2 at{static_cast<float>(f.eyeX[i]) + w * 0.5f + side * w * 1.1f,
                          static_cast<float>(f.eyeY) - std::max(1.0f, f.size * 0.1f)};
            FillEllipse(cheek, at, {std::max(1.2f, w * 0.75f), std::max(0.8f, f.size * 0.08f)});
            cheek.Subtract(ink);
            cheek.Intersect(inside);
            painter.Fill(cheek, blush);
        }
    }
    ink.Intersect(inside);
    painter.Fill(ink, eyeColor);
    if (glints) {
        // The glint sits up and toward the light, upper left.
        for (int i = 0; i < 2; ++i) {
            const int gx = f.eyeX[i] + (f.eyeWidth[i] >= 3 ? 1 : 0);
            const int gy = f.eyeY + f.eyeHeight[i] - 2;
            if (ink.Covers(gx, gy)) painter.Blend(gx, gy, glint);
            if (f.eyeH >= 6 && ink.Covers(gx, gy - 1)) painter.Blend(gx, gy - 1, glint);
        }
    }
    hearts.Intersect(inside);
    painter.Fill(hearts, heartColor);
    tears.Subtract(ink);
    tears.Intersect(inside);
    painter.Fill(tears, tearColor);
    mouth.Intersect(inside);
    painter.Fill(mouth, mouthColor);
}

Image PaintCreatureFacePicture(FruitKind fruit, BodyPartKind part, int widthPx, int heightPx,
                               FaceExpression expression) {
    widthPx = std::max(widthPx, 3);
    heightPx = std::max(heightPx, 3);
    ArtCanvas canvas(std::max(1, widthPx - 2 * kOutlineMargin),
                     std::max(1, heightPx - 2 * kOutlineMargin), kOutlineMargin);
    if (IsRoundPart(part)) {
        const Mask shape = CreaturePartShape(canvas, fruit, part);
        PaintCreatureFace(canvas, BodyFrameOf(fruit, part, canvas.Area()), shape, fruit,
                          expression);
    }
    return std::move(canvas.Picture());
}

}  // namespace qb
