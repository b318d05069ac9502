// Blade and spike generators; see blade_art.h. Every model is drawn in whole pixels of its area
// (x to the right, y up) from the same few pieces: a wooden or wrapped grip, iron fittings and
// steel with a bright glint along its edge.
#include "content/art/blade_art.h"

#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// The areas of the models, pixels.
struct Layout {
    // The area leaves out the outline margin; the other positions here are measured from its lower
    // left corner.
    int width, height;
    Rect handle, blade;  // pixel rectangles of the grip and of the piercing part
    Vec2 tip, grip;      // pixels
    bool pointsUp;
};

// These numbers repeat by hand the shapes drawn in PaintBlade, and nothing ties the two together:
// change a shape there and its row here must follow. The knife's blade box, x 10 to 28 and y 1 to
// 5, is the extent of its blade polygon.
Layout LayoutOf(BladeModel model) {
    switch (model) {
        case BladeModel::Knife:
            return {28, 6, {0, 0, 10, 6}, {10, 1, 18, 4}, {28, 2.5f}, {5, 3}, false};
        case BladeModel::Sword:
            return {56, 12, {0, 3, 13, 6}, {13, 4, 43, 4}, {56, 6}, {6, 6}, false};
        case BladeModel::Spear:
            // The piercing box is slightly slimmer than the painted head, which spans y 0.5 to
            // 7.5.
            return {80, 8, {0, 2, 66, 4}, {66, 1, 14, 6}, {80, 4}, {28, 4}, false};
        case BladeModel::Axe:
            // The edge runs from x 26 to 40 along the top, so the tip is its middle, 33. The
            // handle box runs the full 40 pixels, under the head as well.
            return {40, 20, {0, 8, 40, 4}, {26, 14, 14, 6}, {33, 20}, {8, 10}, true};
        case BladeModel::Pitchfork:
            // One box holds all three tines and the gaps between them; the tip is the point of the
            // middle tine.
            return {72, 14, {0, 5, 57, 4}, {57, 1, 15, 12}, {72, 7}, {22, 7}, false};
        case BladeModel::ThrowingKnife:
            return {20, 5, {0, 0, 8, 5}, {8, 0.5f, 12, 4}, {20, 2.5f}, {4, 2.5f}, false};
        case BladeModel::SpikeStrip:
            return {64, 10, {0, 0, 64, 4}, {0, 4, 64, 6}, {32, 10}, {32, 2}, true};
        case BladeModel::BedOfNails:
            return {64, 14, {0, 0, 64, 6}, {0, 6, 64, 8}, {32, 14}, {32, 3}, true};
    }
    // Reached for a value outside the enum; PaintBlade then matches no case and paints no piece.
    return {16, 4, {0, 0, 8, 4}, {8, 0, 8, 4}, {16, 2}, {4, 2}, false};
}

// Paints one piece of steel with a bevel and a glint from a to b.
void PaintSteel(ArtCanvas& canvas, const Mask& shape, Vec2 a, Vec2 b, uint32_t seed) {
    // Bevel, streaks and glint gather in one light field before any colour is laid, so a piece
    // made of several shapes should be united into one mask first.
    LightField light = canvas.NewLight();
    AddBevel(light, shape, 1, 2, 1.0f);
    AddBrushedStreaks(light, shape, seed);
    AddGlint(light, shape, a, b);
    canvas.PaintSurface(shape, light, PaletteFor(Material::Metal));
}

// Bottom and top are picture pixels, not area pixels, and should be the shape's own lower and
// upper limits, because the rounding of the light is spread between them. Callers therefore add
// the area's origin.
void PaintWood(ArtCanvas& canvas, const Mask& shape, float bottom, float top, uint32_t seed,
               Material material = Material::Wood) {
    LightField light = canvas.NewLight();
    AddLyingCylinderLight(light, shape, bottom, top);
    AddBevel(light, shape, 1, 0, 1.0f);
    AddWoodGrain(light, shape, seed);
    canvas.PaintSurface(shape, light, PaletteFor(material));
}

// Takes no seed, so iron fittings look the same on every copy of a model.
void PaintIron(ArtCanvas& canvas, const Mask& shape) {
    LightField light = canvas.NewLight();
    AddBevel(light, shape, 1, 1, 0.7f);
    canvas.PaintSurface(shape, light, PaletteFor(Material::Iron));
}

// A grip wrapped in cord or leather: dark bands across it.
void PaintWrap(ArtCanvas& canvas, const Mask& shape, float bottom, float top, int bandEvery) {
    LightField light = canvas.NewLight();
    AddLyingCylinderLight(light, shape, bottom, top);
    // Pixels with equal x + y lie on a diagonal, so the bands slant down to the right: with
    // bandEvery 3, (0, 3), (1, 2) and (2, 1) share one. Each goes one light level darker than the
    // rounding beneath it. bandEvery must not be zero.
    for (int y = 0; y < light.height; ++y)
        for (int x = 0; x < light.width; ++x)
            if (shape.Covers(x, y) && (x + y) % bandEvery == 0) light.Add(x, y, -1);
    canvas.PaintSurface(shape, light, PaletteFor(Material::Cloth));
}

// Works on its own copy of the points, so shapes can be written in area pixels and moved to
// picture pixels at the call.
std::vector<Vec2> Offset(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& p : points) p = p + by;
    return points;
}

}  // namespace

BladePoints BladePointsOf(BladeModel model) {
    const Layout l = LayoutOf(model);
    const float ppu = static_cast<float>(kPixelsPerUnit);
    const Vec2 half{static_cast<float>(l.width) * 0.5f, static_cast<float>(l.height) * 0.5f};
    // Moves the origin from the lower left corner to the centre, then scales to units. The sword's
    // tip at (56, 6) in a 56 by 12 area becomes (28, 0) pixels, straight right of the centre,
    // before the division.
    auto units = [&](Vec2 px) { return (px - half) / ppu; };
    BladePoints p;
    p.size = Vec2{static_cast<float>(l.width), static_cast<float>(l.height)} / ppu;
    p.handleMin = units(l.handle.min());
    p.handleMax = units(l.handle.max());
    p.bladeMin = units(l.blade.min());
    p.bladeMax = units(l.blade.max());
    p.tip = units(l.tip);
    p.grip = units(l.grip);
    p.pointsUp = l.pointsUp;
    return p;
}

Image PaintBlade(uint32_t seed, BladeModel model) {
    const Layout l = LayoutOf(model);
    ArtCanvas canvas(l.width, l.height, kOutlineMargin);
    // Each case draws its texture seeds from here in painting order, so an extra draw in a case
    // changes the texture of the pieces after it.
    Random random(seed);
    const Vec2 o = canvas.Area().min();  // area pixels to picture pixels
    // Moves the corner and keeps the size.
    auto rect = [&](Rect r) { return Rect{r.x + o.x, r.y + o.y, r.width, r.height}; };
    auto at = [&](float x, float y) { return Vec2{x + o.x, y + o.y}; };

    switch (model) {
        case BladeModel::Knife: {
            Mask handle = canvas.NewMask();
            FillRoundedRect(handle, rect({0, 0, 9, 6}), 1.5f);
            PaintWood(canvas, handle, o.y, o.y + 6, random.NextU32(), Material::Wood);
            // Overlaps the blade by half a pixel, from 10 to 10.5, so no gap opens between handle
            // and steel; the blade is painted later and lies on top.
            Mask bolster = canvas.NewMask();
            FillRect(bolster, rect({9, 0.5f, 1.5f, 5}));
            PaintIron(canvas, bolster);
            Mask blade = canvas.NewMask();
            const std::vector<Vec2> edge = {{10, 1}, {10, 5}, {22, 5}, {28, 2.5f}, {21, 1}};
            FillPolygon(blade, Offset(edge, o));
            PaintSteel(canvas, blade, at(11, 4.5f), at(21, 4.5f), random.NextU32());
            // Two bright pixels at mid-height of the handle, put on after the wood, which would
            // otherwise cover them.
            Painter paint = canvas.Paint();
            for (float x : {3.0f, 6.5f})
                paint.Blend(RoundToInt(o.x + x), RoundToInt(o.y + 3),
                            PaletteFor(Material::Metal).highlight);
            break;
        }
        case BladeModel::Sword: {
            // The grip runs from x 3 to 11, under both the pommel, which reaches 5, and the guard,
            // which starts at 10.5. Painting the iron afterwards hides the ends of the wrapping.
            Mask grip = canvas.NewMask();
            FillRect(grip, rect({3, 4, 8, 4}));
            PaintWrap(canvas, grip, o.y + 4, o.y + 8, 3);
            Mask pommel = canvas.NewMask();
            FillCircle(pommel, at(2.5f, 6), 2.5f);
            Mask guard = canvas.NewMask();
            FillRoundedRect(guard, rect({10.5f, 0, 3, 12}), 1);
            // Pommel and guard do not touch, so one mask and one iron pass serve both.
            pommel.Unite(guard);
            PaintIron(canvas, pommel);
            Mask blade = canvas.NewMask();
            FillPolygon(blade, Offset({{13.5f, 4}, {13.5f, 8}, {50, 8}, {56, 6}, {50, 4}}, o));
            PaintSteel(canvas, blade, at(15, 6), at(50, 6), random.NextU32());
            break;
        }
        case BladeModel::Spear: {
            Mask shaft = canvas.NewMask();
            FillRoundedRect(shaft, rect({0, 2.5f, 64, 3}), 1);
            PaintWood(canvas, shaft, o.y + 2.5f, o.y + 5.5f, random.NextU32());
            // Spans x 62 to 66, hiding the shaft's end at 64 and meeting the head at 66.
            Mask binding = canvas.NewMask();
            FillRect(binding, rect({62, 2, 4, 4}));
            PaintIron(canvas, binding);
            Mask head = canvas.NewMask();
            FillPolygon(head, Offset({{66, 2.5f}, {66, 5.5f}, {71, 7.5f}, {80, 4}, {71, 0.5f}}, o));
            PaintSteel(canvas, head, at(67, 4.5f), at(78, 4.2f), random.NextU32());
            break;
        }
        case BladeModel::Axe: {
            Mask handle = canvas.NewMask();
            FillRoundedRect(handle, rect({0, 8, 38, 4}), 1.5f);
            PaintWood(canvas, handle, o.y + 8, o.y + 12, random.NextU32());
            Mask head = canvas.NewMask();
            FillPolygon(
                head,
                Offset(
                    {{29, 4}, {37, 4}, {37, 13}, {40, 17}, {40, 20}, {26, 20}, {26, 17}, {29, 13}},
                    o));
            PaintIron(canvas, head);
            // The ground edge: a band of bright steel along the top.
            Mask edge = canvas.NewMask();
            FillRect(edge, rect({26, 17, 14, 3}));
            // Keeps the steel inside the head if the head's outline is changed; with these numbers
            // both have the same top three rows.
            edge.Intersect(head);
            PaintSteel(canvas, edge, at(27, 19), at(39, 19), random.NextU32());
            break;
        }
        case BladeModel::Pitchfork: {
            Mask shaft = canvas.NewMask();
            FillRoundedRect(shaft, rect({0, 5.5f, 56, 3}), 1);
            PaintWood(canvas, shaft, o.y + 5.5f, o.y + 8.5f, random.NextU32());
            // Crossbar and tines share a mask, so the bevel follows their joint outline and draws
            // no seam where they meet. The crossbar also covers the end of the shaft at x 56.
            Mask tines = canvas.NewMask();
            FillRoundedRect(tines, rect({54, 1, 4, 12}), 1);
            // Each tine is 2 pixels thick and tapers from x 69 to a point at 72, giving points at
            // y 2, 7 and 12.
            for (float y : {1.0f, 6.0f, 11.0f})
                FillPolygon(tines,
                            Offset({{57, y}, {57, y + 2}, {69, y + 2}, {72, y + 1}, {69, y}}, o));
            PaintSteel(canvas, tines, at(58, 12.5f), at(70, 12.5f), random.NextU32());
            break;
        }
        case BladeModel::ThrowingKnife: {
            Mask knife = canvas.NewMask();
            FillRoundedRect(knife, rect({0, 0.5f, 9, 4}), 1.5f);
            FillPolygon(knife,
                        Offset({{8, 0.5f}, {8, 4.5f}, {15, 4.5f}, {20, 2.5f}, {15, 0.5f}}, o));
            Mask hole = canvas.NewMask();
            FillCircle(hole, at(2.5f, 2.5f), 1.1f);
            // Cut before the steel is lit, so the bevel runs round the hole as well.
            knife.Subtract(hole);
            PaintSteel(canvas, knife, at(9, 4), at(17, 3.5f), random.NextU32());
            Mask cord = canvas.NewMask();
            FillRect(cord, rect({4.5f, 0.5f, 3, 4}));
            // The cord is painted over the steel and must not spill past its outline.
            cord.Intersect(knife);
            PaintWrap(canvas, cord, o.y + 0.5f, o.y + 4.5f, 2);
            break;
        }
        case BladeModel::SpikeStrip: {
            Mask base = canvas.NewMask();
            FillRoundedRect(base, rect({0, 0, 64, 4}), 1);
            LightField light = canvas.NewLight();
            AddBevel(light, base, 1, 1, 0.7f);
            AddSpeckle(light, base, random.NextU32());
            canvas.PaintSurface(base, light, PaletteFor(Material::Rubber));
            Mask spikes = canvas.NewMask();
            // Each spike is 5 pixels wide with a 1 pixel gap. Starts run 1, 7, up to 55, ten
            // spikes in all; the next, at 61, would end at 66, past the strip's 64.
            for (float x = 1; x + 5 <= 64; x += 6)
                FillPolygon(spikes, Offset({{x, 4}, {x + 5, 4}, {x + 2.5f, 10}}, o));
            PaintSteel(canvas, spikes, at(1, 5), at(63, 5), random.NextU32());
            break;
        }
        case BladeModel::BedOfNails: {
            Mask board = canvas.NewMask();
            FillRect(board, rect({0, 0, 64, 6}));
            PaintWood(canvas, board, o.y, o.y + 6, random.NextU32());
            Mask nails = canvas.NewMask();
            // Nails one pixel wide with two pixels between them, at x 2, 5, up to 62: twenty-one
            // in all, standing on the board's top at y 6.
            for (float x = 2; x < 63; x += 3) FillRect(nails, rect({x, 6, 1, 8}));
            PaintSteel(canvas, nails, at(0, 13.5f), at(64, 13.5f), random.NextU32());
            break;
        }
    }
    return canvas.TakeOutlined();
}

}  // namespace qb
