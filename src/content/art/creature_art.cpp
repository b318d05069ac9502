// Skin and bone pictures of creature parts and the fruit colours; see creature_art.h.
#include "content/art/creature_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/creature_art_shapes.h"
#include "content/art/noise.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"

namespace qb {

const char* FruitName(FruitKind fruit) {
    switch (fruit) {
        case FruitKind::Apple:
            return "Apple";
        case FruitKind::Orange:
            return "Orange";
        case FruitKind::Lemon:
            return "Lemon";
        case FruitKind::Watermelon:
            return "Watermelon";
        case FruitKind::Grape:
            return "Grape";
    }
    // Reached only for a value outside the enum, since each enumerator returns above; FruitLookOf
    // ends the same way with default colours.
    return "";
}

// The values are positional and follow FruitLook's field order: skin, its shade, flesh, juice,
// bone. Reordering the struct would silently swap colours here. All fruits share one bone colour.
FruitLook FruitLookOf(FruitKind fruit) {
    const Color bone = FromHex(0xf1ead6);
    switch (fruit) {
        case FruitKind::Apple:
            return {FromHex(0xd1312f), FromHex(0x8e1c2e), FromHex(0xf2e4b3), FromHex(0xd9e89a),
                    bone};
        case FruitKind::Orange:
            return {FromHex(0xef881e), FromHex(0xb65416), FromHex(0xf6a633), FromHex(0xf58a1a),
                    bone};
        case FruitKind::Lemon:
            return {FromHex(0xf4d43c), FromHex(0xc29a1e), FromHex(0xf8ee9e), FromHex(0xf2dc34),
                    bone};
        case FruitKind::Watermelon:
            return {FromHex(0x3f8d3b), FromHex(0x215a2c), FromHex(0xe6414e), FromHex(0xd3243a),
                    bone};
        case FruitKind::Grape:
            return {FromHex(0x7d3fa0), FromHex(0x4a2268), FromHex(0xcfe3a0), FromHex(0x8e2f96),
                    bone};
    }
    return {};
}

namespace {

// The skin's round-body light: spheres for round parts, cylinders along limbs, flattened
// spheres for torso pieces.
void AddPartLight(LightField& light, const Mask& shape, FruitKind fruit, BodyPartKind part,
                  Rect area, float strength) {
    RoundShading shading{strength, fruit == FruitKind::Grape ? 0.05f : 0.02f};
    if (IsRoundPart(part)) {
        const FruitBodyFrame frame = BodyFrameOf(fruit, part, area);
        AddSphereLight(light, shape, frame.center, frame.radii, shading);
    } else if (IsLimb(part)) {
        // The light curves across the shorter side. A square limb counts as upright, the same
        // tie-break BoneShape and AddMelonStripes use, so light, stripes and bone agree on the
        // axis.
        if (area.height >= area.width)
            AddCylinderLight(light, shape, area.x, area.x + area.width, shading);
        else
            AddLyingCylinderLight(light, shape, area.y, area.y + area.height, shading);
    } else {
        // Radii of 0.6 of each side reach past the half-size: a torso piece 20 pixels wide gets a
        // radius of 12 against a half-width of 10. Its edge therefore stays inside the sphere's
        // rim and the shading is flatter than on a head.
        AddSphereLight(light, shape, area.center(), {area.width * 0.6f, area.height * 0.6f},
                       shading);
    }
}

// Watermelon stripes run along the part's long axis; on round parts they follow its curve from
// pole to pole.
void AddMelonStripes(LightField& light, const Mask& shape, BodyPartKind part, Rect area,
                     uint32_t seed) {
    const bool alongY = IsRoundPart(part) || area.height >= area.width;
    const Vec2 center = area.center();
    const Vec2 half{std::max(area.width * 0.5f, 1.0f), std::max(area.height * 0.5f, 1.0f)};
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!shape.Covers(x, y)) continue;
            const float u = (static_cast<float>(x) + 0.5f - center.x) / half.x;
            const float v = (static_cast<float>(y) + 0.5f - center.y) / half.y;
            float across = alongY ? u : v;
            const float along = alongY ? v : u;
            // Dividing by the ellipse's half-width at this height makes the stripes converge at
            // the poles: at along 0.8 the half-width is 0.6, so across 0.3 counts as 0.5. The 0.08
            // floor keeps the divisor at about 0.28 or more, which avoids a division by zero at
            // the poles.
            if (IsRoundPart(part)) across /= std::sqrt(std::max(0.08f, 1 - along * along));
            // The noise moves by only 0.4 per pixel along the part, so the stripe edges waver
            // gradually instead of breaking up from row to row.
            const float wobble =
                (ValueNoise(seed, {across * 3.0f, static_cast<float>(alongY ? y : x) * 0.4f}) -
                 0.5f) *
                0.45f;
            // One unit of band is one stripe period, and its first 0.4 is dark. Across runs from
            // -1 to 1 over the width, which gives about five periods. At across 0 without wobble
            // band is 0.3, dark; at 0.5 it is 1.6, left pale. Using floor keeps the fraction
            // positive left of the centre: -0.74 gives 0.26, dark.
            const float band = across * 2.6f + wobble + 0.3f;
            if (band - std::floor(band) < 0.4f) light.Add(x, y, -1.3f);
        }
    }
}

// Changes the light field only and paints nothing, so it has to run before PaintSurface turns the
// light into tones. Part and area matter to the watermelon alone, for its stripes.
void AddSkinTexture(LightField& light, const Mask& shape, FruitKind fruit, BodyPartKind part,
                    Rect area, uint32_t seed) {
    switch (fruit) {
        case FruitKind::Apple:
            // Pale lenticel dots.
            AddSpeckle(light, shape, seed, {0.0f, 0.035f, 1.0f});
            break;
        case FruitKind::Orange:
            // Dimpled peel: many small pits, a few oily bright pores.
            AddSpeckle(light, shape, seed, {0.11f, 0.04f, 0.8f});
            break;
        case FruitKind::Lemon:
            AddSpeckle(light, shape, seed, {0.05f, 0.03f, 0.7f});
            break;
        case FruitKind::Watermelon:
            AddMelonStripes(light, shape, part, area, seed);
            // The changed seed keeps the specks from following the same random pattern as the
            // stripe wobble.
            AddSpeckle(light, shape, seed ^ 0x5bd1e995u, {0.015f, 0.015f, 1.0f});
            break;
        case FruitKind::Grape:
            // The dusty bloom on grape skin.
            AddSpeckle(light, shape, seed, {0.0f, 0.03f, 0.6f});
            break;
    }
}

// Light and texture are gathered first, then the surface is painted, then stem and face go on top
// of it, and the outline comes last so that it runs around the stem and leaf as well.
Image PaintSkin(FruitKind fruit, BodyPartKind part, int widthPx, int heightPx, uint32_t seed,
                bool withFace) {
    // The margin comes off both sides here so that the finished picture has the asked size: 32 by
    // 32 leaves 30 by 30 to draw in. PaintBone does the same sum, which keeps both pictures
    // aligned.
    ArtCanvas canvas(std::max(1, widthPx - 2 * kOutlineMargin),
                     std::max(1, heightPx - 2 * kOutlineMargin), kOutlineMargin);
    const Rect area = canvas.Area();
    const Mask shape = CreaturePartShape(canvas, fruit, part);
    LightField light = canvas.NewLight();
    AddPartLight(light, shape, fruit, part, area, 2.2f);
    AddSkinTexture(light, shape, fruit, part, area, seed);
    // Limbs a shade deeper than the body, so an arm hanging in front of the torso stands out.
    MaterialPalette palette = SkinPalette(fruit);
    if (IsLimb(part)) {
        const FruitLook look = FruitLookOf(fruit);
        palette = MakePalette(Darken(look.skin, 0.05f));
        // Set after MakePalette, because the fruit's own shade replaces the shadow that the
        // palette was built with, just as SkinPalette does for the other parts.
        palette.shadow = Darken(look.skinDark, 0.03f);
    }
    canvas.PaintSurface(shape, light, palette, 0.25f);
    if (IsRoundPart(part)) {
        const FruitBodyFrame frame = BodyFrameOf(fruit, part, area);
        // Called for every round part; fruits without stem room return from it at once with
        // nothing painted.
        PaintFruitStem(canvas, fruit, frame, seed);
        if (withFace) PaintCreatureFace(canvas, frame, shape, fruit);
    }
    return canvas.TakeOutlined();
}

// The pale bone inside a part: a knobbed shaft in limbs, a skull in heads, spine and ribs in the
// upper body, a pelvis in the lower one.
Mask BoneShape(const ArtCanvas& canvas, FruitKind fruit, BodyPartKind part) {
    Mask bone = canvas.NewMask();
    const Rect area = canvas.Area();
    const Vec2 c = area.center();
    if (IsLimb(part)) {
        const bool upright = area.height >= area.width;
        const float length = upright ? area.height : area.width;
        const float thick = upright ? area.width : area.height;
        const float shaft = std::max(1.5f, thick * 0.32f);
        // The inset holds the shaft ends back from the tips so that the knobs fit inside the
        // flesh. A limb 10 thick and 30 long has an inset of 4.2, so the shaft runs 10.8 pixels
        // each way from the centre.
        const float inset = std::max(shaft, thick * 0.42f);
        const Vec2 axis = upright ? Vec2{0, 1} : Vec2{1, 0};
        const Vec2 side = upright ? Vec2{1, 0} : Vec2{0, 1};
        const Vec2 a = c - axis * (length * 0.5f - inset);
        const Vec2 b = c + axis * (length * 0.5f - inset);
        FillThickLine(bone, a, b, shaft);
        const float knob = std::max(1.0f, shaft * 0.55f);
        // Two circles side by side form each joint end. Their centres are 1.4 radii apart, less
        // than two, so they overlap into one knob with a notch.
        for (Vec2 end : {a, b}) {
            FillCircle(bone, end + side * (knob * 0.7f), knob);
            FillCircle(bone, end - side * (knob * 0.7f), knob);
        }
        return bone;
    }
    if (IsRoundPart(part)) {
        const FruitBodyFrame frame = BodyFrameOf(fruit, part, area);
        const Vec2 r = frame.radii;
        // The skull sits slightly toward +x, the way the creature faces.
        const Vec2 skull{frame.center.x + r.x * 0.06f, frame.center.y + r.y * 0.06f};
        FillEllipse(bone, skull, {r.x * 0.6f, r.y * 0.52f});
        // The jaw: y grows upward, so this box spans 0.68 to 0.28 of the vertical radius below the
        // skull's centre. The cranium ends at 0.52, which leaves the jaw sticking out by 0.16.
        FillRoundedRect(bone,
                        {skull.x - r.x * 0.32f, skull.y - r.y * 0.68f, r.x * 0.64f, r.y * 0.4f},
                        r.x * 0.12f);
        return bone;
    }
    if (part == BodyPartKind::UpperBody) {
        const float spine = std::max(1.5f, area.width * 0.14f);
        FillThickLine(bone, {c.x, area.y + 1}, {c.x, area.y + area.height - 1}, spine);
        // One rib pair for every 5 pixels of height, between 2 and 5: a part 18 pixels high gets
        // 3.
        const int ribs = std::clamp(static_cast<int>(area.height / 5), 2, 5);
        // The pairs are spaced evenly from 0.78 of the height down to 0.28, so three of them lie
        // at 0.78, 0.53 and 0.28. Each pair is shorter than the one above, and both halves slope
        // down away from the spine.
        for (int i = 0; i < ribs; ++i) {
            const float y =
                area.y + area.height * (0.78f - 0.5f * static_cast<float>(i) /
                                                    static_cast<float>(std::max(1, ribs - 1)));
            const float reach = area.width * (0.36f - 0.04f * static_cast<float>(i));
            FillThickLine(bone, {c.x - reach, y - 1}, {c.x, y + 0.5f}, 1.2f);
            FillThickLine(bone, {c.x, y + 0.5f}, {c.x + reach, y - 1}, 1.2f);
        }
        return bone;
    }
    // Lower body: a pelvis under the end of the spine.
    const float spine = std::max(1.5f, area.width * 0.14f);
    FillThickLine(bone, {c.x, c.y}, {c.x, area.y + area.height - 1}, spine);
    FillEllipse(bone, {c.x, c.y - area.height * 0.08f}, {area.width * 0.34f, area.height * 0.22f});
    // The opening is cut out after the pelvis is filled. Its top lies 0.03 of the height below the
    // part's centre, where the spine begins, so the spine still joins the pelvis above it.
    Mask hole = canvas.NewMask();
    FillEllipse(hole, {c.x, c.y - area.height * 0.12f}, {area.width * 0.12f, area.height * 0.09f});
    return bone.Subtract(hole);
}

// Paints from the outside in: flesh, rind, seeds, seam, bone, eye sockets. Later layers cover
// earlier ones, so a seed that falls under the bone disappears. The silhouette comes from the same
// CreaturePartShape call as the skin's, so a wound shows flesh exactly where skin was.
Image PaintBone(FruitKind fruit, BodyPartKind part, int widthPx, int heightPx, uint32_t seed) {
    ArtCanvas canvas(std::max(1, widthPx - 2 * kOutlineMargin),
                     std::max(1, heightPx - 2 * kOutlineMargin), kOutlineMargin);
    const Rect area = canvas.Area();
    const Mask shape = CreaturePartShape(canvas, fruit, part);
    LightField light = canvas.NewLight();
    AddPartLight(light, shape, fruit, part, area, 1.4f);
    AddSpeckle(light, shape, seed, {0.04f, 0.04f, 0.7f});
    canvas.PaintSurface(shape, light, FleshPalette(fruit), 0.25f);
    Painter painter = canvas.Paint();
    if (fruit == FruitKind::Watermelon) {
        // The pale rind between the green skin and the red flesh.
        painter.Fill(shape.InnerEdge(), FromHex(0xd8ecb0));
    }
    // Seeds in melon and grape flesh, pips in the apple: single dark pixels kept off the rim.
    if (fruit == FruitKind::Watermelon || fruit == FruitKind::Grape || fruit == FruitKind::Apple) {
        // Each seed marks a pixel and the one above it. Eroding by two keeps that upper pixel
        // inside the flesh as well.
        const Mask inner = shape.Eroded(2);
        const Color seedColor =
            fruit == FruitKind::Watermelon ? FromHex(0x2a1a1c) : FromHex(0x6b4a2a);
        // The hash depends only on seed and position, so the same part gets the same seeds every
        // time; roughly three in a hundred inner pixels start one.
        for (int y = 0; y < inner.height; ++y)
            for (int x = 0; x < inner.width; ++x)
                if (inner.Covers(x, y) && Hash01(seed ^ 0x9e3779b9u, x, y) < 0.03f) {
                    painter.Blend(x, y, seedColor);
                    painter.Blend(x, y + 1, seedColor);
                }
    }
    Mask bone = BoneShape(canvas, fruit, part);
    // The minimum thicknesses in BoneShape can outgrow a tiny part, so the bone is clipped to
    // leave at least a one-pixel rim of flesh.
    bone.Intersect(shape.Eroded(1));
    LightField boneLight = canvas.NewLight();
    AddBevel(boneLight, bone);
    // A soft dark seam of flesh around the bone so it reads as lying inside.
    Mask seam = bone.Dilated(1);
    // Taking the bone away from its dilated copy leaves a ring one pixel wide; the next step keeps
    // that ring off the part's rim.
    seam.Subtract(bone);
    seam.Intersect(shape.Eroded(1));
    painter.Fill(seam, Darken(FruitLookOf(fruit).flesh, 0.18f));
    canvas.PaintSurface(bone, boneLight, BonePalette(fruit));
    if (IsRoundPart(part)) {
        // Eye sockets where the face's eyes are.
        const FruitBodyFrame frame = BodyFrameOf(fruit, part, area);
        const float size = std::min(frame.radii.x, frame.radii.y);
        const float faceX = frame.center.x + frame.radii.x * 0.28f;
        // Sockets are at least 4 pixels apart, and their centres are rounded to whole pixels. With
        // a centre at 16 and a horizontal radius of 14, faceX is 19.92 and the gap 7, so they land
        // at 16 and 23.
        const float gap = std::max(4.0f, std::round(frame.radii.x * 0.5f));
        for (float s : {-0.5f, 0.5f}) {
            Mask socket = canvas.NewMask();
            FillEllipse(
                socket,
                {std::round(faceX + s * gap), std::round(frame.center.y + frame.radii.y * 0.12f)},
                {std::max(1.0f, size * 0.15f), std::max(1.2f, size * 0.18f)});
            // Keeps the dark socket colour on the bone, where a small skull would let it spill
            // onto the flesh.
            socket.Intersect(bone);
            painter.Fill(socket, BonePalette(fruit).outline);
        }
    }
    return canvas.TakeOutlined();
}

}  // namespace

CreaturePartArt PaintCreaturePart(FruitKind fruit, BodyPartKind part, int widthPx, int heightPx,
                                  uint32_t seed, bool withFace) {
    // Both sizes are raised before either painter runs, so skin and bone stay the same size. Three
    // pixels is the least that leaves one to draw in between the margins.
    widthPx = std::max(widthPx, 3);
    heightPx = std::max(heightPx, 3);
    return {PaintSkin(fruit, part, widthPx, heightPx, seed, withFace),
            PaintBone(fruit, part, widthPx, heightPx, seed)};
}

}  // namespace qb
