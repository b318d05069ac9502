// Part silhouettes, fruit ramps and stems of the creature art; see creature_art_shapes.h.
#include "content/art/creature_art_shapes.h"

#include <algorithm>
#include <cmath>

#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"

namespace qb {

bool IsLimb(BodyPartKind part) {
    return part == BodyPartKind::UpperArm || part == BodyPartKind::LowerArm ||
           part == BodyPartKind::UpperLeg || part == BodyPartKind::LowerLeg;
}

// A part that is neither round nor a limb is a torso piece; the painters handle those two as the
// remaining case.
bool IsRoundPart(BodyPartKind part) {
    return part == BodyPartKind::Head || part == BodyPartKind::Body;
}

FruitBodyFrame BodyFrameOf(FruitKind fruit, BodyPartKind part, Rect area) {
    FruitBodyFrame frame;
    // Heads of apples and grapes carry a stem; the single body of the grape too.
    const bool stem = IsRoundPart(part) && (fruit == FruitKind::Apple || fruit == FruitKind::Grape);
    // A fifth of the height in whole pixels, between 2 and 8: a 30-pixel area reserves 6, a
    // 50-pixel one is capped at 8. Other fruits keep the default of 0, which PaintFruitStem reads
    // as no stem.
    if (stem) frame.stemRoom = std::clamp(std::round(area.height * 0.2f), 2.0f, 8.0f);
    const float bodyHeight = area.height - frame.stemRoom;
    // The body rests on the bottom edge and the stem rows stay free above it, since y grows
    // upward. A 30 by 30 apple has 6 stem rows, radii of 15 and 12, and its centre 12 above the
    // bottom.
    frame.radii = {area.width * 0.5f, bodyHeight * 0.5f};
    frame.center = {area.x + frame.radii.x, area.y + frame.radii.y};
    return frame;
}

Mask CreaturePartShape(const ArtCanvas& canvas, FruitKind fruit, BodyPartKind part) {
    Mask shape = canvas.NewMask();
    const Rect area = canvas.Area();
    if (IsRoundPart(part)) {
        const FruitBodyFrame frame = BodyFrameOf(fruit, part, area);
        if (fruit == FruitKind::Apple) {
            // Two shoulders meeting in a dip at the top, narrowing a little toward the bottom.
            const Vec2 r = frame.radii;
            // The middle ellipse tops out at 0.88 of the vertical radius while the two side ones
            // reach 1.0, and that difference is the dip. The side ellipses also reach exactly 1.0
            // horizontally, so the apple fills its frame's width.
            FillEllipse(shape, {frame.center.x, frame.center.y - r.y * 0.06f}, {r.x, r.y * 0.94f});
            FillEllipse(shape, {frame.center.x - r.x * 0.42f, frame.center.y + r.y * 0.18f},
                        {r.x * 0.58f, r.y * 0.82f});
            FillEllipse(shape, {frame.center.x + r.x * 0.42f, frame.center.y + r.y * 0.18f},
                        {r.x * 0.58f, r.y * 0.82f});
            // Cuts off anything that rasterises above the body, so the silhouette stays out of the
            // stem rows.
            Mask box = canvas.NewMask();
            FillRect(box, {area.x, area.y, area.width, area.height - frame.stemRoom});
            shape.Intersect(box);
        } else if (fruit == FruitKind::Lemon) {
            // An oval with a small nub at each end of its long axis.
            const bool wide = frame.radii.x >= frame.radii.y;
            // The long axis is shortened to 0.88 so that the nubs stand out past the oval instead
            // of vanishing in it. A square frame counts as wide.
            const Vec2 body = wide ? Vec2{frame.radii.x * 0.88f, frame.radii.y}
                                   : Vec2{frame.radii.x, frame.radii.y * 0.88f};
            FillEllipse(shape, frame.center, body);
            const float nub = std::max(1.0f, std::min(frame.radii.x, frame.radii.y) * 0.22f);
            if (wide) {
                FillEllipse(shape, {frame.center.x - frame.radii.x + nub, frame.center.y},
                            {nub * 1.3f, nub});
                FillEllipse(shape, {frame.center.x + frame.radii.x - nub, frame.center.y},
                            {nub * 1.3f, nub});
            } else {
                FillEllipse(shape, {frame.center.x, frame.center.y - frame.radii.y + nub},
                            {nub, nub * 1.3f});
                FillEllipse(shape, {frame.center.x, frame.center.y + frame.radii.y - nub},
                            {nub, nub * 1.3f});
            }
        } else {
            FillEllipse(shape, frame.center, frame.radii);
        }
        return shape;
    }
    if (IsLimb(part)) {
        // A capsule: round ends so neighbouring parts overlap without corners sticking out.
        const float radius = std::min(area.width, area.height) * 0.5f;
        FillRoundedRect(shape, area, radius);
        return shape;
    }
    // Torso pieces: soft boxes, rounder toward the fruit's own curve.
    const float radius = std::min(area.width, area.height) * 0.42f;
    // At 0.42 of the shorter side the corners leave 0.16 of that side straight, where a limb's
    // radius of one half leaves none.
    FillRoundedRect(shape, area, radius);
    return shape;
}

// The shadow tone is replaced by the fruit's hand-picked shade; the other tones stay as
// MakePalette derives them from the skin.
MaterialPalette SkinPalette(FruitKind fruit) {
    const FruitLook look = FruitLookOf(fruit);
    MaterialPalette palette = MakePalette(look.skin);
    palette.shadow = look.skinDark;
    return palette;
}

MaterialPalette FleshPalette(FruitKind fruit) {
    return MakePalette(FruitLookOf(fruit).flesh, {0.08f, 0.06f, 0.14f, 0.30f});
}

MaterialPalette BonePalette(FruitKind fruit) {
    return MakePalette(FruitLookOf(fruit).bone, {0.10f, 0.04f, 0.08f, 0.36f});
}

Mask PaintFruitStem(ArtCanvas& canvas, FruitKind fruit, const FruitBodyFrame& frame,
                    uint32_t seed) {
    Mask stem = canvas.NewMask();
    // Nothing is painted for a fruit without stem room, and the caller gets an empty mask.
    if (frame.stemRoom <= 0) return stem;
    const float top = frame.center.y + frame.radii.y;
    const float height = frame.stemRoom;
    const float width = std::max(1.0f, std::round(frame.radii.x * 0.12f));
    const float x = frame.center.x - 0.5f;
    // The stalk leans a little; which way depends on the seed.
    const float lean = (seed & 1u) ? 1.0f : -0.5f;
    // The stalk starts two pixels below the body's top so that it is rooted in the apple's dip,
    // which is about 1.4 pixels deep at a vertical radius of 12. It ends one pixel short of the
    // reserved rows' top.
    FillThickLine(stem, {x, top - 2}, {x + lean, top + height - 1}, width + 0.6f);
    LightField stemLight = canvas.NewLight();
    AddBevel(stemLight, stem);
    canvas.PaintSurface(stem, stemLight, PaletteFor(Material::Soil));
    Mask leaf = canvas.NewMask();
    if (fruit == FruitKind::Apple || fruit == FruitKind::Grape) {
        // A leaf off the stalk toward the light side, tip up.
        const float length = std::max(3.0f, frame.radii.x * 0.55f);
        const Vec2 base{x + 1, top + height * 0.35f};
        const Vec2 tip{base.x + length, base.y + height * 0.6f};
        const Vec2 mid = (base + tip) * 0.5f;
        // The stalk-to-tip vector turned by a quarter, with the same length. Spread is therefore a
        // share of the leaf's length: a tip offset of (8, 4) gives (-4, 8), and the side corners
        // lie 1.12 and 2.24 pixels off the middle.
        const Vec2 across{-(tip.y - base.y), tip.x - base.x};
        const float spread = 0.28f;
        const Vec2 points[] = {base, mid + across * spread, tip, mid - across * spread};
        FillPolygon(leaf, points);
        // The stalk is already painted, so the leaf gives up the shared pixels and appears to grow
        // from behind it.
        leaf.Subtract(stem);
        LightField leafLight = canvas.NewLight();
        AddBevel(leafLight, leaf);
        canvas.PaintSurface(leaf, leafLight, PaletteFor(Material::Grass));
    }
    return stem.Unite(leaf);
}

}  // namespace qb
