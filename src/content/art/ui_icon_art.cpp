/*
 * Draws button symbols from simple geometry at any square size. PaintUiGlyph asks GlyphMask for a
 * one-colour shape, grows a copy of it into a rim, and fills the rim dark and translucent and the
 * shape near white. GlyphMask builds each symbol by adding primitives to one mask and cutting
 * holes with a second, so within a case a cut affects only what was filled before it. Nothing is
 * kept between calls, and the same glyph and size give the same picture.
 */
#include "content/art/ui_icon_art.h"

#include <array>

#include "content/art/mask.h"
#include "content/art/painter.h"
#include "content/art/shape_raster.h"

namespace qb {

namespace {
// Shapes are laid out on a 48-unit grid and scaled to the picture.
Mask GlyphMask(UiGlyph glyph, int size) {
    Mask m(size, size);
    // One grid unit in pixels: 1 at size 48 and 0.5 at size 24, where P(14, 9) becomes (7, 4.5).
    // The grid's y grows upwards, so larger values are nearer the top of the icon.
    float u = static_cast<float>(size) / 48.0f;
    auto P = [u](float x, float y) { return Vec2{x * u, y * u}; };
    auto R = [u](float x, float y, float w, float h) { return Rect{x * u, y * u, w * u, h * u}; };
    switch (glyph) {
        case UiGlyph::Pause:
            FillRoundedRect(m, R(12, 10, 9, 28), 2 * u);
            FillRoundedRect(m, R(27, 10, 9, 28), 2 * u);
            break;
        case UiGlyph::Play: {
            std::array<Vec2, 3> tri{P(14, 9), P(38, 24), P(14, 39)};
            FillPolygon(m, tri);
            break;
        }
        case UiGlyph::Undo: {
            FillArc(m, P(26, 22), 14 * u, 8 * u, -90, 150);
            // The arrow head sits on the arc's upper end and points back along it.
            std::array<Vec2, 3> head{P(3, 29), P(19, 33), P(13, 43)};
            FillPolygon(m, head);
            break;
        }
        case UiGlyph::Trash:
            FillRoundedRect(m, R(13, 7, 22, 27), 3 * u);
            FillRoundedRect(m, R(9, 35, 30, 5), 2 * u);
            FillRoundedRect(m, R(19, 39, 10, 4), 1.5f * u);
            {
                // The slots are cut before the rim is made, so the rim grows into them. At size 48
                // they are 3 pixels wide and the rim 2, so they show as dark lines and not as
                // clear holes.
                Mask slots(size, size);
                FillRect(slots, R(18, 12, 3, 18));
                FillRect(slots, R(27, 12, 3, 18));
                m.Subtract(slots);
            }
            break;
        case UiGlyph::Snail:
            FillRing(m, P(27, 24), 13 * u, 5 * u);
            FillCircle(m, P(27, 24), 2.5f * u);
            FillRoundedRect(m, R(6, 9, 36, 6), 3 * u);
            FillThickLine(m, P(9, 14), P(6, 24), 3 * u);
            FillThickLine(m, P(12, 14), P(12, 25), 3 * u);
            break;
        case UiGlyph::Flip: {
            std::array<Vec2, 3> left{P(22, 8), P(22, 40), P(5, 24)};
            std::array<Vec2, 3> right{P(26, 8), P(43, 24), P(26, 40)};
            FillPolygon(m, left);
            FillPolygon(m, right);
            Mask hollow(size, size);
            // Hollows the right-hand triangle into an outline, so the two halves read as a solid
            // shape and its mirror image.
            std::array<Vec2, 3> inner{P(38, 24), P(29, 15), P(29, 33)};
            FillPolygon(hollow, inner);
            m.Subtract(hollow);
            break;
        }
        case UiGlyph::Gear:
            FillRing(m, P(24, 24), 14 * u, 6 * u);
            for (int i = 0; i < 8; ++i) {
                Vec2 dir = Rotate({1, 0}, 45.0f * static_cast<float>(i));
                // The teeth start at radius 12, inside the ring's outer radius of 14, so they join
                // it without a seam, and they end at 19.
                FillThickLine(m, P(24, 24) + dir * (12 * u), P(24, 24) + dir * (19 * u), 6 * u);
            }
            break;
        case UiGlyph::Chart:
            FillRoundedRect(m, R(9, 8, 7, 14), 1.5f * u);
            FillRoundedRect(m, R(20, 8, 7, 24), 1.5f * u);
            FillRoundedRect(m, R(31, 8, 7, 32), 1.5f * u);
            break;
        case UiGlyph::Move: {
            FillThickLine(m, P(24, 9), P(24, 39), 5 * u);
            FillThickLine(m, P(9, 24), P(39, 24), 5 * u);
            // Each head's base lies 3 units inside the end of its shaft, which hides the shaft's
            // end and joins the two.
            std::array<Vec2, 3> up{P(24, 45), P(16, 36), P(32, 36)};
            std::array<Vec2, 3> down{P(24, 3), P(32, 12), P(16, 12)};
            std::array<Vec2, 3> left{P(3, 24), P(12, 16), P(12, 32)};
            std::array<Vec2, 3> right{P(45, 24), P(36, 32), P(36, 16)};
            for (auto* head : {&up, &down, &left, &right}) FillPolygon(m, *head);
            break;
        }
        case UiGlyph::Tap:
            FillCircle(m, P(24, 24), 7 * u);
            FillRing(m, P(24, 24), 17 * u, 12.5f * u);
            break;
        case UiGlyph::Pin:
        case UiGlyph::LockedPin: {
            FillCircle(m, P(24, 34), 9 * u);
            FillRoundedRect(m, R(17, 24, 14, 5), 2 * u);
            std::array<Vec2, 3> needle{P(21.5f, 25), P(26.5f, 25), P(24, 5)};
            FillPolygon(m, needle);
            if (glyph == UiGlyph::LockedPin) {
                // A small padlock beside the pin: it never breaks.
                FillRing(m, P(37, 17), 6 * u, 3.5f * u);
                // The padlock's body covers the lower half of the ring, so only the upper half is
                // left as the shackle.
                FillRoundedRect(m, R(29, 4, 16, 12), 2 * u);
                Mask hole(size, size);
                FillCircle(hole, P(37, 10), 1.8f * u);
                m.Subtract(hole);
            }
            break;
        }
        case UiGlyph::Wire:
        case UiGlyph::WireCut: {
            // A cable in a lazy S between two plugs.
            std::array<Vec2, 7> cable{P(11, 12), P(17, 9),  P(24, 14), P(24, 24),
                                      P(24, 34), P(31, 39), P(37, 36)};
            // Joins neighbouring points, 6 strokes for 7 points; the i + 1 test keeps the last
            // stroke inside the array. Both ends of the cable lie within the plugs drawn below.
            for (size_t i = 0; i + 1 < cable.size(); ++i)
                FillThickLine(m, cable[i], cable[i + 1], 4 * u);
            FillRoundedRect(m, R(3, 7, 10, 10), 2 * u);
            FillRoundedRect(m, R(35, 31, 10, 10), 2 * u);
            FillThickLine(m, P(5, 12), P(1, 12), 2 * u);
            FillThickLine(m, P(43, 36), P(47, 36), 2 * u);
            if (glyph == UiGlyph::WireCut) {
                Mask gap(size, size);
                // Clears a diagonal strip 10 units wide and then draws a slash 4 wide along its
                // middle, leaving about 3 units clear on each side. The slash must come after the
                // cut, which would otherwise erase it.
                FillThickLine(gap, P(8, 44), P(40, 4), 10 * u);
                m.Subtract(gap);
                FillThickLine(m, P(10, 41), P(38, 7), 4 * u);
            }
            break;
        }
        case UiGlyph::Grid:
            // Four lines spread evenly from 8 to 40, 32 / 3 or about 10.7 units apart.
            for (float at : {8.0f, 18.7f, 29.3f, 40.0f}) {
                FillThickLine(m, P(at, 6), P(at, 42), 3 * u);
                FillThickLine(m, P(6, at), P(42, at), 3 * u);
            }
            break;
        case UiGlyph::Bolt: {
            std::array<Vec2, 6> bolt{P(28, 45), P(12, 22), P(23, 22),
                                     P(18, 3),  P(36, 28), P(25, 28)};
            FillPolygon(m, bolt);
            break;
        }
        case UiGlyph::Repeat: {
            // The arc leaves a 60 degree gap on the right, and the arrow head sits on its end at
            // 30 degrees.
            FillArc(m, P(24, 24), 16 * u, 10.5f * u, 30, 330);
            std::array<Vec2, 3> head{P(33, 38), P(45, 32), P(34, 24)};
            FillPolygon(m, head);
            break;
        }
    }
    return m;
}
}  // namespace

Image PaintUiGlyph(UiGlyph glyph, int size) {
    Image image(size, size);
    Mask shape = GlyphMask(glyph, size);
    Painter painter(image);
    // The rim is 2 pixels at size 48 and 1 at size 32, as the division rounds down; below 24 it
    // would be 0 without the minimum.
    Mask rim = shape.Dilated(std::max(1, size / 24));
    // Leaves only the ring around the shape, so the translucent dark does not lie under the
    // symbol.
    rim.Subtract(shape);
    painter.Fill(rim, Color(0.05f, 0.07f, 0.12f, 0.55f));
    painter.Fill(shape, Color(0.97f, 0.98f, 1.0f, 1.0f));
    return image;
}

}  // namespace qb
