// Firearm generators; see firearm_art.h. Every gun is laid out in whole pixels of its body
// area (x to the muzzle, y up), parts painted back to front: grip and stock first, then the
// receiver, the barrel and the small parts on top. Steel is brushed, wood has grain along the
// gun, polymer a faint speckle; barrels and tubes are shaded as lying cylinders, everything
// else as bevelled flat faces, all lit from the upper left like every other item.
#include "content/art/firearm_art.h"

#include <algorithm>
#include <array>
#include <initializer_list>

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

// Draws six guns from a shared set of part painters. A layout table gives each gun's canvas size
// and attachment points; GunPainter shifts layout pixels onto the canvas, and a function for each
// gun stacks masks, each painted in one of these finishes. The finish decides both the palette and
// the surface texture. The attachment points are read from the same table but the shapes are
// written out separately, so moving a part means moving its point too. One random stream runs
// through all parts of a gun, which makes the painting order part of what a seed produces.
enum class Finish { Steel, Silver, Polymer, Tan, Walnut, LightWood, Olive };

// The three palettes made here are built once and live for the whole program, so handing out
// references is fine; the other finishes borrow shared palettes. A new finish needs a case here
// and in GunPainter::Texture.
const MaterialPalette& PaletteOf(Finish finish) {
    static const RampSteps metallic{0.12f, 0.10f, 0.24f, 0.30f};
    static const MaterialPalette steel = MakePalette(FromHex(0x4c5563), metallic);
    static const MaterialPalette tan = MakePalette(FromHex(0xb49c6c), {0.11f, 0.08f, 0.16f, 0.30f});
    static const MaterialPalette olive =
        MakePalette(FromHex(0x66713f), {0.10f, 0.08f, 0.16f, 0.28f});
    switch (finish) {
        case Finish::Steel:
            return steel;
        case Finish::Silver:
            return PaletteFor(Material::Metal);
        case Finish::Polymer:
            return PaletteFor(ItemTone::BlackPlastic);
        case Finish::Tan:
            return tan;
        case Finish::Walnut:
            return PaletteFor(Material::DarkWood);
        case Finish::LightWood:
            return PaletteFor(Material::Wood);
        case Finish::Olive:
            return olive;
    }
    return steel;
}

// One layout per gun, in pixels of the body area: its size and the points the template uses.
struct GunLayout {
    // The body alone, without the outline margin that the canvas adds.
    int width, height;
    // Continuous coordinates, not pixel indices: x = 20 is the right edge of a gun 20 pixels wide,
    // and 9.5 is the middle of row 9. GunPointsOf converts them to units from the centre.
    Vec2 muzzle, ejectionPort, grip, sightRail, underRail, magazine;
};

// Rows are picked by the enum's numeric value, so they must stay in the order of GunModel, and a
// new model needs its row at the matching place as well as a larger array.
const GunLayout& LayoutOf(GunModel model) {
    // clang-format off
    static const std::array<GunLayout, 6> layouts = {{
        //  size      muzzle        port          grip          sight         under         magazine
        {20, 12, {20, 9.5f},  {12.5f, 12}, {5.5f, 3.5f},{9, 12},      {16.5f, 4}, {4.75f, 7}},
        {24, 12, {24, 9.5f},  {14, 11},    {4.5f, 4},    {17, 11},     {18, 7},    {3.75f, 7}},
        {52, 12, {52, 8.5f},  {21, 10},    {13.5f, 5.5f},{20, 10},     {44, 4},    {7, 8.5f}},
        {48, 16, {48, 9.5f},  {22, 13},    {14.5f, 5.5f},{20, 15},     {34, 8},    {27, 0}},
        {60, 16, {60, 8},     {27, 9},     {15, 5},      {29, 13},     {38, 5},    {28, 3}},
        {28, 16, {28, 10.5f}, {14, 13},    {9.5f, 5.5f}, {11, 13},     {24, 9},    {18, 0}},
    }};
    // clang-format on
    return layouts[static_cast<size_t>(model)];
}

// Paints parts in layout pixels onto one canvas.
class GunPainter {
  public:
    // The origin is read from the canvas, which works because canvas_ is declared before origin_
    // and members are initialised in that order.
    GunPainter(const GunLayout& layout, uint32_t seed)
        : canvas_(layout.width, layout.height, kOutlineMargin),
          random_(seed),
          origin_(canvas_.Area().min()) {}

    // R and P turn layout coordinates into canvas coordinates. Raster functions called directly
    // need them, whereas Box, Shape, Line, Dot and the marks apply the shift themselves.
    Rect R(float x, float y, float w, float h) const {
        return {origin_.x + x, origin_.y + y, w, h};
    }
    Vec2 P(float x, float y) const { return {origin_.x + x, origin_.y + y}; }
    Mask New() const { return canvas_.NewMask(); }
    Mask Box(float x, float y, float w, float h, float round = 0) const {
        Mask m = New();
        if (round > 0)
            FillRoundedRect(m, R(x, y, w, h), round);
        else
            FillRect(m, R(x, y, w, h));
        return m;
    }
    // Points are joined in the order given, so list them around the outline.
    Mask Shape(std::initializer_list<Vec2> points) const {
        std::vector<Vec2> moved;
        for (Vec2 p : points) moved.push_back(P(p.x, p.y));
        Mask m = New();
        FillPolygon(m, moved);
        return m;
    }
    Mask Line(std::initializer_list<Vec2> points, float width) const {
        Mask m = New();
        // Points into the argument list, which outlives the call. The first point only sets the
        // start, so n points give n - 1 segments and a single point gives an empty mask.
        const Vec2* last = nullptr;
        for (const Vec2& p : points) {
            if (last) FillThickLine(m, P(last->x, last->y), P(p.x, p.y), width);
            last = &p;
        }
        return m;
    }

    // A flat part: bevelled, with its finish's texture. `marks` are pixels (layout
    // coordinates) pressed a level darker: serrations, vents, grooves, flutes.
    void Flat(const Mask& shape, Finish finish, std::initializer_list<PixelPoint> marks = {}) {
        // Each part starts from a fresh light field, so bevels and marks never carry over from one
        // part to the next. Bevel, texture and marks add up in the field before the palette turns
        // it into colour.
        LightField light = canvas_.NewLight();
        AddBevel(light, shape);
        Texture(light, shape, finish);
        Press(light, marks);
        canvas_.PaintSurface(shape, light, PaletteOf(finish));
    }
    // A round part lying along the gun between layout rows `bottom` and `top`.
    void Tube(const Mask& shape, Finish finish, float bottom, float top,
              std::initializer_list<PixelPoint> marks = {}) {
        LightField light = canvas_.NewLight();
        // The shading spans the given rows, not the mask's own bounds, so callers pass the same
        // bottom and top as the box they drew.
        AddLyingCylinderLight(light, shape, origin_.y + bottom, origin_.y + top, {1.8f, 0.0f});
        Texture(light, shape, finish);
        Press(light, marks);
        canvas_.PaintSurface(shape, light, PaletteOf(finish));
    }
    // Single pixels of a fixed colour (sights, lenses, the dark mouth of the barrel).
    void Dot(float x, float y, Color color) {
        // Goes straight onto the paint, past light and palette, so a dot must come after the part
        // it sits on or that part would cover it.
        canvas_.Paint().Blend(static_cast<int>(origin_.x + x), static_cast<int>(origin_.y + y),
                              color);
    }

    Image Take() { return canvas_.TakeOutlined(); }

  private:
    // Each case draws exactly one number from the stream. Adding, removing or reordering parts
    // therefore changes the texture of every part painted afterwards for the same seed.
    void Texture(LightField& light, const Mask& shape, Finish finish) {
        switch (finish) {
            case Finish::Steel:
            case Finish::Silver:
                AddBrushedStreaks(light, shape, random_.NextU32(), false, 0.5f);
                break;
            case Finish::Walnut:
            case Finish::LightWood: {
                WoodGrain grain;
                grain.spacing = 3;
                grain.depth = 0.7f;
                AddWoodGrain(light, shape, random_.NextU32(), grain);
                break;
            }
            case Finish::Polymer:
            case Finish::Tan:
            case Finish::Olive:
                AddSpeckle(light, shape, random_.NextU32(), {0.04f, 0.02f, 0.8f});
                break;
        }
    }
    // Marks are added to whatever light is already there, so a pixel listed twice is darkened
    // twice.
    void Press(LightField& light, std::initializer_list<PixelPoint> marks) const {
        for (PixelPoint m : marks)
            light.Add(static_cast<int>(origin_.x) + m.x, static_cast<int>(origin_.y) + m.y, -1.2f);
    }

    // Keep this ahead of origin_, whose initialiser reads the canvas area.
    ArtCanvas canvas_;
    Random random_;
    Vec2 origin_;
};

const Color kBore = FromHex(0x15161b);
const Color kBrassBead = FromHex(0xe8c25a);

Image PaintPistol(GunPainter& g) {
    g.Flat(g.Shape({{4, 7}, {10.5f, 7}, {8, 0}, {1.5f, 0}}), Finish::Polymer,
           {{4, 4}, {5, 2}, {6, 4}, {3, 2}});
    Mask frame = g.Box(3, 4, 15, 3);
    // The guard is a rounded box with a smaller box cut out, joined to the frame before painting
    // so that the bevel follows the combined outline. The hole spans x 10 to 14 and y 2 to 4, and
    // the trigger stands in it.
    frame.Unite(g.Box(9, 1, 6, 4, 1.5f).Subtract(g.Box(10, 2, 4, 2)));
    g.Flat(frame, Finish::Polymer);
    g.Flat(g.Box(11, 2, 1, 2), Finish::Steel);  // trigger
    // The slide is painted after the grip and frame and meets them at y = 7. Its marks at x 11 to
    // 13 on the top row centre on 12.5, the x of the ejection port in the layout.
    g.Flat(g.Box(2, 7, 18, 5, 0.5f), Finish::Steel,
           {{3, 8}, {3, 9}, {3, 10}, {5, 8}, {5, 9}, {5, 10}, {11, 11}, {12, 11}, {13, 11}});
    g.Dot(19, 9, kBore);
    return g.Take();
}

Image PaintRevolver(GunPainter& g) {
    g.Flat(g.Shape({{4, 8}, {9, 8}, {6.5f, 0}, {1, 0}, {0.5f, 2.5f}}), Finish::Walnut);
    Mask frame = g.Shape({{3, 7}, {12, 7}, {12, 11}, {6, 11}, {3, 9}});
    frame.Unite(g.Box(8, 3, 5, 5, 1.5f).Subtract(g.Box(9, 4, 3, 2)));
    g.Flat(frame, Finish::Silver);
    g.Flat(g.Shape({{1, 11.5f}, {3.5f, 11.5f}, {5, 9.5f}, {3, 9.5f}}), Finish::Steel);  // hammer
    // Painted over the frame so the cylinder hides the middle of it. It ends at x = 14, where the
    // ejector rod and barrel begin.
    g.Tube(g.Box(8, 6, 6, 6, 1.5f), Finish::Silver, 6, 12, {{9, 8}, {9, 9}, {12, 8}, {12, 9}});
    g.Flat(g.Box(14, 7, 7, 1), Finish::Steel);  // ejector rod
    g.Tube(g.Box(14, 8, 10, 3), Finish::Silver, 8, 11);
    g.Flat(g.Box(21, 11, 2, 1), Finish::Steel);  // front sight
    // Column 23, row 9 has its middle at (23.5, 9.5), level with the layout's muzzle at y = 9.5;
    // the two must move together.
    g.Dot(23, 9, kBore);
    return g.Take();
}

Image PaintPumpShotgun(GunPainter& g) {
    g.Flat(g.Shape({{0, 0}, {3, 0}, {11, 4}, {16, 4}, {16, 9.5f}, {0, 10}}), Finish::LightWood);
    g.Flat(g.Box(17, 1, 5, 4, 1.5f).Subtract(g.Box(18, 2, 3, 2)), Finish::Steel);
    g.Flat(g.Box(15, 4, 10, 6, 0.5f), Finish::Steel, {{19, 8}, {20, 8}, {21, 8}});
    // The barrel and the shorter tube under it share the edge y = 7 but are shaded separately, so
    // they read as two cylinders.
    g.Tube(g.Box(25, 7, 27, 3), Finish::Steel, 7, 10);
    g.Tube(g.Box(25, 4, 22, 3), Finish::Steel, 4, 7);
    // Has to follow both tubes: it covers rows 3 to 7, leaving the barrel's top two rows visible.
    // It stops at x = 41, so the lower tube is bare around the light's clamp point at x = 44.
    g.Flat(g.Box(29, 3, 12, 5, 1), Finish::LightWood,
           {{31, 4}, {31, 5}, {31, 6}, {34, 4}, {34, 5}, {34, 6}, {37, 4}, {37, 5}, {37, 6}});
    g.Dot(50, 10, kBrassBead);
    g.Dot(51, 8, kBore);
    return g.Take();
}

Image PaintAssaultRifle(GunPainter& g) {
    Mask stock = g.Shape({{0, 4.5f}, {2.5f, 4.5f}, {12, 8.5f}, {12, 13}, {0, 13}});
    g.Flat(stock, Finish::Tan);
    // Works on a copy of the stock, cut to its first two columns, so the butt plate follows the
    // stock's outline exactly.
    g.Flat(Mask(stock).Intersect(g.Box(0, 0, 2, 16)), Finish::Polymer);
    g.Flat(g.Shape({{13.5f, 8.5f}, {17.5f, 8.5f}, {16, 3}, {12, 3}}), Finish::Tan);
    // The magazine's top edge at 8.2 reaches slightly above the receiver's bottom at 8; the
    // receiver is painted later and hides the joint.
    g.Flat(g.Shape({{21, 8.2f}, {26, 8.2f}, {27, 5}, {29, 0.5f}, {25, 0}, {23.2f, 4}}),
           Finish::Polymer, {{24, 6}, {25, 4}, {26, 2}});
    g.Flat(g.Box(16, 6, 5, 1), Finish::Polymer);  // trigger guard
    g.Flat(g.Box(18, 7, 1, 1), Finish::Steel);    // trigger
    g.Flat(g.Box(12, 8, 17, 5, 0.5f), Finish::Polymer, {{21, 11}, {22, 11}, {23, 11}});
    Mask rail = g.Box(13, 13, 14, 1);
    // Teeth on every other column from 13 to 25, seven in all. Their tops lie at y = 15, the
    // height of the layout's sight rail.
    for (int x = 13; x < 27; x += 2) rail.Unite(g.Box(static_cast<float>(x), 14, 1, 1));
    g.Flat(rail, Finish::Steel);
    g.Flat(g.Box(29, 8, 10, 4, 1), Finish::Tan, {{31, 10}, {33, 10}, {35, 10}, {37, 10}});
    g.Flat(g.Shape({{36, 12}, {38, 12}, {37.5f, 15}, {36.5f, 15}}), Finish::Polymer);
    g.Tube(g.Box(39, 9, 6, 2), Finish::Steel, 9, 11);
    g.Flat(g.Box(45, 8, 3, 3), Finish::Steel, {{46, 9}});
    g.Dot(47, 9, kBore);
    return g.Take();
}

Image PaintSniperRifle(GunPainter& g) {
    Mask stock = g.Shape({{0, 0},
                          {3, 0},
                          {11, 3},
                          {17, 3},
                          {19, 5},
                          {44, 5},
                          {44, 7},
                          {30, 8},
                          {19, 9},
                          {12, 9},
                          {0, 10}});
    g.Flat(stock, Finish::Olive);
    g.Flat(g.Line({{15, 3}, {15.5f, 1}, {20, 1}, {20, 4}}, 1), Finish::Steel);  // trigger guard
    g.Flat(g.Box(26, 3, 4, 2), Finish::Polymer);                                // magazine
    g.Flat(g.Box(18, 6, 14, 3), Finish::Steel);
    g.Tube(g.Box(32, 7, 25, 2), Finish::Steel, 7, 9);
    g.Flat(g.Box(56, 6, 4, 4, 0.5f), Finish::Steel, {{57, 7}, {57, 8}});
    Mask bolt = g.Line({{24, 7}, {22, 4.5f}}, 1.2f);
    // FillCircle takes canvas coordinates, so the knob's centre goes through P. It is merged with
    // the handle so that both get one bevel.
    FillCircle(bolt, g.P(22, 4), 1.2f);
    g.Flat(bolt, Finish::Steel);
    // The rings fill y 9 to 11, from the receiver's top to the underside of the scope tube, so
    // changing either height means changing these too.
    g.Flat(g.Box(23, 9, 2, 2), Finish::Steel);  // scope rings
    g.Flat(g.Box(31, 9, 2, 2), Finish::Steel);
    g.Tube(g.Box(20, 11, 18, 2), Finish::Polymer, 11, 13);
    g.Flat(g.Shape({{36, 10}, {41, 9.5f}, {41, 14.5f}, {36, 14}}), Finish::Polymer);
    g.Flat(g.Box(18, 10, 3, 4, 1), Finish::Polymer);  // eyepiece
    for (float y : {10.0f, 11.0f, 12.0f, 13.0f}) g.Dot(40, y, FromHex(0x5d8fd0));
    // Repeats the topmost lens pixel in a paler blue as a highlight, so it must follow the loop.
    g.Dot(40, 13, FromHex(0xd6ecff));
    return g.Take();
}

Image PaintSubmachineGun(GunPainter& g) {
    Mask stock = g.Line({{0.5f, 12}, {7, 12}}, 1);
    // The two wires and the butt are merged before painting, so the joints show no bevel between
    // them.
    stock.Unite(g.Line({{0.5f, 8.5f}, {7, 9.5f}}, 1));
    stock.Unite(g.Box(0, 8, 1.5f, 5));
    g.Flat(stock, Finish::Steel);
    g.Flat(g.Shape({{8, 8.5f}, {12, 8.5f}, {11, 3}, {7, 3}}), Finish::Polymer, {{9, 6}, {9, 4}});
    // Centred on x = 18 and reaching y = 0, which is where the layout puts the magazine point.
    g.Flat(g.Box(16, 0, 4, 8), Finish::Polymer, {{17, 6}, {17, 4}, {17, 2}});
    g.Flat(g.Box(11, 6, 5, 1), Finish::Polymer);
    g.Flat(g.Box(13, 7, 1, 1), Finish::Steel);
    g.Flat(g.Box(6, 8, 16, 5, 0.5f), Finish::Steel, {{13, 12}, {14, 12}, {15, 12}});
    g.Flat(g.Box(18, 13, 2, 1), Finish::Polymer);  // cocking knob
    g.Tube(g.Box(22, 9, 4, 3), Finish::Steel, 9, 12, {{23, 10}, {25, 10}});
    g.Flat(g.Box(24, 12, 1, 2), Finish::Steel);
    g.Tube(g.Box(26, 10, 2, 1), Finish::Steel, 10, 11);
    return g.Take();
}

// Subtracting half the size moves the origin from the lower left corner to the centre. The
// pistol's muzzle (20, 9.5) on a 20 by 12 body becomes (10, 3.5) pixels, then is divided by the
// pixels per unit.
Vec2 ToUnits(const GunLayout& layout, Vec2 pixel) {
    const float ppu = static_cast<float>(kPixelsPerUnit);
    return {(pixel.x - static_cast<float>(layout.width) * 0.5f) / ppu,
            (pixel.y - static_cast<float>(layout.height) * 0.5f) / ppu};
}

}  // namespace

Vec2 GunSizeUnits(GunModel model) {
    const GunLayout& layout = LayoutOf(model);
    const float ppu = static_cast<float>(kPixelsPerUnit);
    return {static_cast<float>(layout.width) / ppu, static_cast<float>(layout.height) / ppu};
}

GunPoints GunPointsOf(GunModel model) {
    const GunLayout& l = LayoutOf(model);
    // Values are matched by position, so this order must follow the fields of GunPoints.
    return {ToUnits(l, l.muzzle),    ToUnits(l, l.ejectionPort), ToUnits(l, l.grip),
            ToUnits(l, l.sightRail), ToUnits(l, l.underRail),    ToUnits(l, l.magazine)};
}

Image PaintGun(uint32_t seed, GunModel model) {
    // A new painter for each call restarts the random stream, so a model and seed give the same
    // picture every time.
    GunPainter painter(LayoutOf(model), seed);
    switch (model) {
        case GunModel::Pistol:
            return PaintPistol(painter);
        case GunModel::Revolver:
            return PaintRevolver(painter);
        case GunModel::PumpShotgun:
            return PaintPumpShotgun(painter);
        case GunModel::AssaultRifle:
            return PaintAssaultRifle(painter);
        case GunModel::SniperRifle:
            return PaintSniperRifle(painter);
        case GunModel::SubmachineGun:
            return PaintSubmachineGun(painter);
    }
    return painter.Take();
}

}  // namespace qb
