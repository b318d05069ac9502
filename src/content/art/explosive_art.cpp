// Explosive item generators; see explosive_art.h.
#include "content/art/explosive_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Each palette getter here builds its ramp from one base colour on the first call and keeps it in
// a function-local static, so the returned reference stays valid until the program exits and later
// calls do no work.
const MaterialPalette& OliveDrab() {
    static const MaterialPalette palette = MakePalette(FromHex(0x56663a));
    return palette;
}
const MaterialPalette& StickRed() {
    static const MaterialPalette palette = MakePalette(FromHex(0xc23b2c));
    return palette;
}
const MaterialPalette& BarrelRed() {
    static const MaterialPalette palette = MakePalette(FromHex(0xb8281f));
    return palette;
}
const MaterialPalette& CordTan() {
    static const MaterialPalette palette = MakePalette(FromHex(0xc9a66b));
    return palette;
}
const MaterialPalette& DisplayGlass() {
    static const MaterialPalette palette = MakePalette(FromHex(0x1c2a22));
    return palette;
}

// A single dynamite stick standing in `rect`: a red paper tube with darker crimped ends.
void PaintStick(ArtCanvas& canvas, Rect rect, Random& random) {
    // The mask stays local to this call, so a caller that needs the stick's outline again has to
    // rebuild the same rounded rectangle. Each call takes one number from the shared generator,
    // which gives neighbouring sticks different streaks.
    Mask stick = canvas.NewMask();
    FillRoundedRect(stick, rect, 1.5f);
    LightField light = canvas.NewLight();
    AddCylinderLight(light, stick, rect.x, rect.x + rect.width, {2.0f, 0.04f});
    AddBrushedStreaks(light, stick, random.NextU32(), true, 0.3f);
    // The dark crimps lie one pixel inside each end, not on the edge row. A stick with rect.y 2
    // and height 10 covers rows 2 to 11, and rows 3 and 10 are darkened. The loop may touch the
    // cut-off corner columns, because only light under the stick mask gets painted.
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
        light.Add(x, static_cast<int>(rect.y + rect.height) - 2, -1);
        light.Add(x, static_cast<int>(rect.y) + 1, -1);
    }
    canvas.PaintSurface(stick, light, StickRed());
}

}  // namespace

// Works from back to front: body, fuze head, lever, ring, each painted over what came before. The
// seed affects only the speckle on the body; the shapes are the same for every seed.
Image PaintGrenade(uint32_t seed) {
    const int width = UnitsToPixels(kGrenadeSizeUnits.x);
    const int height = UnitsToPixels(kGrenadeSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    // The canvas keeps an outline margin around the item, so positions are measured from this
    // area's corner and not from pixel zero.
    const Rect area = canvas.Area();
    const float cx = area.x + area.width * 0.5f;

    // The egg-shaped body, cut into the pineapple's squares by grooves.
    const float bodyTop = area.y + area.height * 0.72f;
    // The centre and vertical radius are both half of the body's height, so the ellipse runs
    // exactly from the area's bottom to bodyTop. With an area 20 high, bodyTop is 14.4 up and the
    // radius 7.2.
    const Vec2 bodyCenter{cx, area.y + (bodyTop - area.y) * 0.5f};
    const Vec2 radii{area.width * 0.5f - 0.5f, (bodyTop - area.y) * 0.5f};
    Mask body = canvas.NewMask();
    FillEllipse(body, bodyCenter, radii);
    Mask grooves = canvas.NewMask();
    // A step of 3.5 floored to whole columns makes the spacing alternate between 3 and 4 pixels:
    // 5, 8.5, 12, 15.5 become 5, 8, 12, 15. The squares between the one-pixel grooves are
    // therefore 2 or 3 wide.
    for (float gx = bodyCenter.x - radii.x + 3; gx < bodyCenter.x + radii.x; gx += 3.5f)
        FillRect(grooves, {std::floor(gx), area.y, 1, bodyTop - area.y});
    for (float gy = area.y + 3; gy < bodyTop; gy += 3.5f)
        FillRect(grooves, {area.x, std::floor(gy), area.width, 1});
    // The groove lines were drawn across the whole box, so they must be clipped before they are
    // painted or they would show outside the egg. After this, squares and grooves share no pixel
    // and together make up the body.
    grooves.Intersect(body);
    Mask squares = body;
    squares.Subtract(grooves);
    LightField light = canvas.NewLight();
    // The round shading covers the whole body so that it runs on unbroken through the grooves,
    // while the speckle is meant for the squares alone.
    AddSphereLight(light, body, bodyCenter, radii, {2.2f, 0.05f});
    AddSpeckle(light, squares, random.NextU32());
    // Copied once the shading is complete, so a groove keeps the light of its place on the egg and
    // is just one step darker than that.
    LightField grooveLight = light;
    for (int y = 0; y < grooves.height; ++y)
        for (int x = 0; x < grooves.width; ++x)
            if (grooves.Covers(x, y)) grooveLight.Add(x, y, -1);
    canvas.PaintSurface(squares, light, OliveDrab());
    canvas.PaintSurface(grooves, grooveLight, OliveDrab());

    // The fuze head on top, the lever down the right side and the ring of the pin on the left.
    const MaterialPalette& metal = PaletteFor(Material::Metal);
    Mask head = canvas.NewMask();
    // The head starts one pixel below bodyTop, so it overlaps the curved top of the body and
    // leaves no gap.
    FillRect(head, {cx - 3, bodyTop - 1, 6, 4});
    LightField headLight = canvas.NewLight();
    AddCylinderLight(headLight, head, cx - 3, cx + 3);
    canvas.PaintSurface(head, headLight, metal);
    Mask lever = canvas.NewMask();
    // The lever begins at the head's top edge, bodyTop + 3, goes out to the right in a short piece
    // and then bends down to the body's right side. Both pieces share the point at cx + 4, which
    // keeps the bend closed.
    FillThickLine(lever, {cx + 1, bodyTop + 3}, {cx + 4, bodyTop + 2}, 1.6f);
    FillThickLine(lever, {cx + 4, bodyTop + 2}, {cx + radii.x - 0.5f, bodyCenter.y + 2}, 1.4f);
    LightField leverLight = canvas.NewLight();
    AddBevel(leverLight, lever);
    canvas.PaintSurface(lever, leverLight, metal);
    Mask ring = canvas.NewMask();
    // With radius 2.6 the ring's right side reaches cx - 1.9, past the head's left edge at cx - 3,
    // so it looks hooked onto the head.
    FillRing(ring, {cx - 4.5f, bodyTop + 2.5f}, 2.6f, 1.3f);
    LightField ringLight = canvas.NewLight();
    AddBevel(ringLight, ring);
    canvas.PaintSurface(ring, ringLight, PaletteFor(ItemTone::Brass));
    return canvas.TakeOutlined();
}

// The sticks draw from the generator first and the speckle of the case last. Adding or moving a
// draw changes the texture of everything after it for the same seed.
Image PaintTimerBomb(uint32_t seed) {
    const int width = UnitsToPixels(kTimerBombSizeUnits.x);
    const int height = UnitsToPixels(kTimerBombSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();

    // Three sticks lying side by side, seen end-on as tall tubes behind the case.
    const float stickWidth = std::floor(area.width / 3.2f);
    for (int i = 0; i < 3; ++i) {
        const float x = area.x + 1 + static_cast<float>(i) * (stickWidth + 0.5f);
        // Flooring puts each tube on a whole column. In an area 20 wide the sticks are 6 wide and
        // start 1, 7 and 14 pixels in.
        PaintStick(canvas, {std::floor(x), area.y, stickWidth, area.height - 2}, random);
    }
    // Black tape around the middle.
    Mask tape = canvas.NewMask();
    FillRect(tape, {area.x, area.y + 2, area.width, 3});
    LightField tapeLight = canvas.NewLight();
    AddBevel(tapeLight, tape);
    canvas.PaintSurface(tape, tapeLight, PaletteFor(ItemTone::BlackPlastic));

    // The case with its display window and two wires to the sticks.
    const Vec2 center{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // Only the vertical part of the display offset is used; the display is always centred
    // sideways. The case, its window and the upper ends of the wires all hang from this point, so
    // changing the constant moves them together.
    const Vec2 displayCenter{center.x, center.y + kTimerDisplayOffsetUnits.y * kPixelsPerUnit};
    const Rect box{displayCenter.x - area.width * 0.33f, displayCenter.y - 5, area.width * 0.66f,
                   10};
    Mask caseMask = canvas.NewMask();
    FillRoundedRect(caseMask, box, 1.5f);
    LightField caseLight = canvas.NewLight();
    AddBevel(caseLight, caseMask, 1, 1, 1);
    AddSpeckle(caseLight, caseMask, random.NextU32());
    canvas.PaintSurface(caseMask, caseLight, PaletteFor(ItemTone::BlackPlastic));
    Mask window = canvas.NewMask();
    FillRect(window, {box.x + 2, box.y + 2, box.width - 4, box.height - 4});
    LightField windowLight = canvas.NewLight();
    AddBevel(windowLight, window, 1, 1, -1);
    canvas.PaintSurface(window, windowLight, DisplayGlass());
    Mask wires = canvas.NewMask();
    FillThickLine(wires, {box.x + 1, box.y}, {box.x - 2, area.y + 5}, 1);
    FillThickLine(wires, {box.x + box.width - 1, box.y}, {box.x + box.width + 2, area.y + 5}, 1);
    // The wires are painted after the case, so the part that overlaps it is removed here;
    // otherwise they would run across its front instead of coming out from behind.
    wires.Subtract(caseMask);
    LightField wireLight = canvas.NewLight();
    canvas.PaintSurface(wires, wireLight, PaletteFor(ItemTone::YellowPlastic));
    return canvas.TakeOutlined();
}

Image PaintContactBomb(uint32_t seed) {
    const int size = UnitsToPixels(kContactBombDiameterUnits);
    ArtCanvas canvas(size, size, kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const Vec2 center{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // Leaves three pixels around the ball for the horns.
    const float r = area.width * 0.5f - 3;

    // Fuze horns all round, drawn first so the ball covers their roots.
    const MaterialPalette& brass = PaletteFor(ItemTone::Brass);
    Mask horns = canvas.NewMask();
    for (int i = 0; i < 8; ++i) {
        // The 0.39 radians are about 22 degrees, half of the 45 degree step, so the horns sit at
        // about 22, 67, 112 and so on, and none points straight up, down or sideways.
        const float a = static_cast<float>(i) * 45.0f * kDegToRad + 0.39f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // Each horn starts one pixel inside the ball's edge, so no gap can open between them once
        // the ball is painted over the roots.
        FillThickLine(horns, center + dir * (r - 1), center + dir * (r + 2), 2.2f);
        FillCircle(horns, center + dir * (r + 2), 1.4f);
    }
    LightField hornLight = canvas.NewLight();
    AddDomeLight(hornLight, horns, 1.5f);
    canvas.PaintSurface(horns, hornLight, brass);

    Mask ball = canvas.NewMask();
    FillCircle(ball, center, r);
    LightField light = canvas.NewLight();
    AddSphereLight(light, ball, center, {r, r}, {2.2f, 0.06f});
    AddSpeckle(light, ball, random.NextU32());
    Mask seam = canvas.NewMask();
    FillRect(seam, {area.x, std::floor(center.y), area.width, 1});
    seam.Intersect(ball);
    // The seam is never painted as a surface of its own. Its shadow and its darker row go into the
    // ball's light, so both must be added before the ball is painted.
    AddCastShadow(light, ball, seam, 1, 1);
    for (int y = 0; y < seam.height; ++y)
        for (int x = 0; x < seam.width; ++x)
            if (seam.Covers(x, y)) light.Add(x, y, -1);
    canvas.PaintSurface(ball, light, PaletteFor(Material::Iron));
    // A yellow warning band across the top half.
    Mask band = canvas.NewMask();
    FillRect(band, {area.x, std::floor(center.y + r * 0.35f), area.width, 2});
    band.Intersect(ball);
    // Reusing the ball's finished light makes the yellow band curve and speckle like the iron
    // under it.
    LightField bandLight = light;
    canvas.PaintSurface(band, bandLight, PaletteFor(ItemTone::YellowPlastic));
    return canvas.TakeOutlined();
}

Image PaintDynamite(uint32_t seed) {
    const int width = UnitsToPixels(kDynamiteSizeUnits.x);
    const int height = UnitsToPixels(kDynamiteSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float cordHeight = 5;
    // The top five pixels are kept free for the cord, whatever the height of the item.
    PaintStick(canvas, {area.x, area.y, area.width, area.height - cordHeight}, random);
    // A paper label round the middle.
    Mask label = canvas.NewMask();
    FillRect(label, {area.x, area.y + area.height * 0.38f, area.width, 4});
    Mask stick = canvas.NewMask();
    // Repeats the rectangle and corner radius used for the stick above, to trim the label to its
    // outline. Change both together, or the label can stick out past the tube.
    FillRoundedRect(stick, {area.x, area.y, area.width, area.height - cordHeight}, 1.5f);
    label.Intersect(stick);
    LightField labelLight = canvas.NewLight();
    // The light spans the full width of the tube, as it does for the stick, so the label appears
    // wrapped around it.
    AddCylinderLight(labelLight, label, area.x, area.x + area.width);
    canvas.PaintSurface(label, labelLight, PaletteFor(ItemTone::PageEdge));
    // The cord, curling up out of the top.
    const float cx = area.x + area.width * 0.5f;
    const float top = area.y + area.height - cordHeight;
    Mask cord = canvas.NewMask();
    // Starts one pixel inside the stick so the cord is joined to it. The second piece ends half a
    // pixel below the top of the area.
    FillThickLine(cord, {cx, top - 1}, {cx, top + 2}, 1.2f);
    FillThickLine(cord, {cx, top + 2}, {cx + 1.5f, top + cordHeight - 0.5f}, 1.2f);
    LightField cordLight = canvas.NewLight();
    canvas.PaintSurface(cord, cordLight, CordTan());
    return canvas.TakeOutlined();
}

Image PaintExplosiveBarrel(uint32_t seed) {
    const int width = UnitsToPixels(kExplosiveBarrelSizeUnits.x);
    const int height = UnitsToPixels(kExplosiveBarrelSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, right = body.x + body.width, bottom = body.y,
                top = body.y + body.height;

    Mask drum = canvas.NewMask();
    FillRoundedRect(drum, body, 2.0f);
    Mask ridges = canvas.NewMask();
    // Two end rims of three rows and two hoops of two rows. On a body 40 high the hoops take rows
    // 9 to 10 and 29 to 30, counted from the bottom.
    FillRect(ridges, {left, top - 3, body.width, 3});
    FillRect(ridges, {left, bottom, body.width, 3});
    for (float at : {0.25f, 0.75f})
        FillRect(ridges, {left, std::floor(bottom + body.height * at) - 1, body.width, 2});
    ridges.Intersect(drum);
    Mask paint = drum;
    // Paint and ridges split the drum between them, so streaks and ridge shadows can go on the
    // flat paint alone while both share one cylinder shading.
    paint.Subtract(ridges);
    LightField light = canvas.NewLight();
    AddCylinderLight(light, drum, left, right, {2.0f, 0.0f});
    AddBrushedStreaks(light, paint, random.NextU32(), true, 0.5f);
    AddCastShadow(light, paint, ridges, 1, 1);
    canvas.PaintSurface(paint, light, BarrelRed());
    LightField ridgeLight = light;
    for (int y = 0; y < ridges.height; ++y)
        for (int x = 0; x < ridges.width; ++x) {
            if (!ridges.Covers(x, y)) continue;
            // The ridges have the same red as the drum, so these steps are what lifts them out:
            // the top row is a step lighter and the bottom row a step darker. In a rim of three
            // rows the middle one stays as it was.
            if (!ridges.Covers(x, y + 1)) ridgeLight.Add(x, y, 1);
            if (!ridges.Covers(x, y - 1)) ridgeLight.Add(x, y, -1);
        }
    canvas.PaintSurface(ridges, ridgeLight, BarrelRed());

    // A white diamond with a black flame between the middle hoops.
    const Vec2 c{std::floor(body.center().x) + 0.5f, std::floor(body.center().y) + 0.5f};
    // A fifth of the height on either side of the middle spans 30 to 70 percent, which keeps the
    // diamond clear of the hoops at 25 and 75 percent. A body of 28 by 40 gives min(8.4, 8) = 8.
    const float r = std::min(body.width * 0.3f, body.height * 0.2f);
    const Vec2 diamond[] = {{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}};
    Mask sign = canvas.NewMask();
    FillPolygon(sign, diamond);
    LightField signLight = canvas.NewLight();
    // Lit across the drum's full width, not the sign's, so the sign follows the curve of the
    // barrel.
    AddCylinderLight(signLight, sign, left, right, {1.2f, 0.0f});
    canvas.PaintSurface(sign, signLight, PaletteFor(ItemTone::WhitePlastic));
    const Vec2 flame[] = {{c.x - 2.5f, c.y - r * 0.45f}, {c.x + 2.5f, c.y - r * 0.45f},
                          {c.x + 2.0f, c.y + 0.5f},      {c.x + 0.5f, c.y + r * 0.55f},
                          {c.x - 0.5f, c.y + 1.0f},      {c.x - 2.0f, c.y + r * 0.3f}};
    Mask mark = canvas.NewMask();
    FillPolygon(mark, flame);
    // The flame's width is fixed in pixels while the diamond scales. With r = 4 the diamond is
    // only 2.2 wide to each side at the flame's base, less than the flame's 2.5, so the excess is
    // cut off.
    mark.Intersect(sign);
    LightField markLight = canvas.NewLight();
    canvas.PaintSurface(mark, markLight, PaletteFor(ItemTone::BlackPlastic));
    return canvas.TakeOutlined();
}

// The same seed and diameter give the same mark. Grain is drawn only for pixels inside the rim, in
// scan order, so a change to the rim's shape also shifts the grain of the pixels that follow.
Image PaintScorch(uint32_t seed, int diameter) {
    Image out(diameter, diameter);
    Random random(seed);
    const float r = static_cast<float>(diameter) * 0.5f;
    // The rim wobbles with a few slow waves, so marks do not look stamped.
    const float phase1 = random.Range(0.0f, 6.28f), phase2 = random.Range(0.0f, 6.28f);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r,
                        dy = static_cast<float>(y) + 0.5f - r;
            const float angle = std::atan2(dy, dx);
            // The rim stays between 0.66 and 0.98 of r, so the mark never reaches the picture's
            // edge. The angle must be multiplied by whole numbers: only then do the waves meet
            // where atan2 jumps from pi to -pi, and a fraction would leave a notch on the left.
            const float rim = r * (0.82f + 0.1f * std::sin(3 * angle + phase1) +
                                   0.06f * std::sin(7 * angle + phase2));
            // Distance as a share of the rim in this direction, so the soot bands wobble along
            // with the outline.
            const float d = std::sqrt(dx * dx + dy * dy) / rim;
            if (d >= 1) continue;
            // Dense soot at the centre in flat bands, thinning out to the rim, with grain.
            const float band = d < 0.45f ? 0.85f : d < 0.75f ? 0.6f : 0.35f;
            const float grain = random.Range(-0.12f, 0.12f);
            // With the present bands and grain, alpha runs from 0.23 to 0.97; the clamp matters
            // only if those numbers grow.
            const float alpha = std::clamp(band + grain, 0.0f, 1.0f);
            out.Set(x, y, Rgba8::From(Color(0.09f, 0.07f, 0.06f, alpha)));
        }
    return out;
}

}  // namespace qb
