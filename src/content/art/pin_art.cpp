// Pin and resize-handle pictures; see pin_art.h.
#include "content/art/pin_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/palette.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"

namespace qb {

namespace {
// Draws round pictures by filling circle masks and cutting a smaller one out of a larger one to
// get a rim. PaintPin shades its masks with one sphere light, using the palettes that Brass and
// RedCap hold, while PaintResizeHandle uses flat fills, with AxisColor for the disc and a white
// arrow on top. Both take the outlined picture as their last step.
const MaterialPalette& Brass() {
    static const MaterialPalette brass = MakePalette(Color{0.80f, 0.62f, 0.24f});
    return brass;
}
const MaterialPalette& RedCap() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const MaterialPalette red =
        MakePalette(Color{0.82f, 0.16f, 0.14f}, {0.12f, 0.09f, 0.22f, 0.30f});
    return red;
}

// Any axis other than 0 or 1, negative values included, gets the last colour, just as it gets the
// diagonal arrow in PaintResizeHandle.
Color AxisColor(int axis) {
    if (axis == 0) return Color{0.90f, 0.33f, 0.29f, 1};
    if (axis == 1) return Color{0.30f, 0.72f, 0.36f, 1};
    return Color{0.96f, 0.76f, 0.22f, 1};
}
}  // namespace

Image PaintPin(bool unbreakable) {
    const int side = UnitsToPixels(kPinHeadUnits);
    ArtCanvas canvas(side, side, kOutlineMargin);
    const Vec2 center = canvas.Area().center();
    const float radius = static_cast<float>(side) * 0.5f;
    Mask head = canvas.NewMask();
    FillCircle(head, center, radius);
    LightField light = canvas.NewLight();
    // The light covers the whole head before it is split, so the shading flows on from rim to cap.
    AddSphereLight(light, head, center, {radius, radius});
    if (!unbreakable) {
        canvas.PaintSurface(head, light, Brass());
        return canvas.TakeOutlined();
    }
    Mask cap = canvas.NewMask();
    // Leaves a brass ring 1.5 pixels wide: a head 10 pixels across has radius 5 and a cap of
    // radius 3.5.
    FillCircle(cap, center, radius - 1.5f);
    Mask rim = head;
    rim.Subtract(cap);
    canvas.PaintSurface(rim, light, Brass());
    canvas.PaintSurface(cap, light, RedCap());
    return canvas.TakeOutlined();
}

Image PaintResizeHandle(int axis) {
    const int side = UnitsToPixels(kResizeHandleUnits);
    ArtCanvas canvas(side, side, kOutlineMargin);
    const Vec2 center = canvas.Area().center();
    const float radius = static_cast<float>(side) * 0.5f;
    Painter painter = canvas.Paint();

    Mask disc = canvas.NewMask();
    FillCircle(disc, center, radius);
    Mask fill = canvas.NewMask();
    FillCircle(fill, center, radius - 2);
    Mask rim = disc;
    rim.Subtract(fill);
    painter.Fill(fill, AxisColor(axis));
    painter.Fill(rim, Color{1, 1, 1, 1});

    // The double arrow: a shaft with a head at each end, along the handle's direction.
    Vec2 along = axis == 0 ? Vec2{1, 0} : axis == 1 ? Vec2{0, 1} : Vec2{0.7071f, 0.7071f};
    // A quarter turn of the arrow's direction. Both vectors have unit length, which keeps the
    // arrow the same size on the diagonal.
    Vec2 across{-along.y, along.x};
    // The tips reach 1.5 pixels past the shaft and must stay inside the coloured fill. With a
    // radius of 12 the shaft ends at 7, the tips at 8.5 and the fill at 10.
    const float reach = radius - 5;
    Mask arrow = canvas.NewMask();
    FillThickLine(arrow, center - along * reach, center + along * reach, 2);
    for (float end : {-1.0f, 1.0f}) {
        Vec2 tip = center + along * (reach + 1.5f) * end;
        Vec2 back = tip - along * 4.5f * end;
        Vec2 head[] = {tip, back + across * 3.5f, back - across * 3.5f};
        FillPolygon(arrow, head);
    }
    painter.Fill(arrow, Color{1, 1, 1, 1});
    return canvas.TakeOutlined();
}

}  // namespace qb
