// Masks and shape rasterisation: the pixel-centre rule gives exact, gap-free coverage, curves
// cover their area, and mask edges and morphology pick the right pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/art/mask.h"
#include "content/art/shape_raster.h"

namespace qb {
namespace {

// Counts the pixels covered in both masks. The loops use the size of the first mask, so both are
// expected to be equally large.
int Overlap(const Mask& a, const Mask& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += a.Covers(x, y) && b.Covers(x, y);
    return n;
}

TEST(ArtPolygon, KnownShapesCoverTheirArea) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        int pixels;
    };
    // A pixel counts when its centre is inside. The triangle has area 50 but covers 45 pixels,
    // because the ten centres on its slanted edge are left out. The L is 8 x 4 + 4 x 4 = 48, and
    // the last square is clipped to the 4 x 4 pixels inside the mask.
    const Case cases[] = {
        {"rectangle", {{2, 3}, {12, 3}, {12, 9}, {2, 9}}, 60},
        {"concave L", {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}}, 48},
        {"right triangle", {{0, 0}, {10, 0}, {0, 10}}, 45},
        {"clockwise rectangle", {{2, 9}, {12, 9}, {12, 3}, {2, 3}}, 60},
        {"two points", {{0, 0}, {10, 10}}, 0},
        {"partly outside", {{-5, -5}, {4, -5}, {4, 4}, {-5, 4}}, 16},
    };
    for (const Case& c : cases) {
        Mask mask(16, 16);
        FillPolygon(mask, c.points);
        EXPECT_EQ(mask.CoveredCount(), c.pixels) << c.name;
    }
}

TEST(ArtPolygon, NeighboursSharingAnEdgeNeitherOverlapNorLeaveGaps) {
    const std::vector<Vec2> lower{{1.3f, 1.1f}, {14.6f, 2.2f}, {3.7f, 13.9f}};
    const std::vector<Vec2> upper{{14.6f, 2.2f}, {13.2f, 14.4f}, {3.7f, 13.9f}};
    // The quad is the two triangles joined, with their shared edge as its diagonal. With no
    // overlap, equal pixel counts mean that no pixel along that edge was lost.
    const std::vector<Vec2> quad{{1.3f, 1.1f}, {14.6f, 2.2f}, {13.2f, 14.4f}, {3.7f, 13.9f}};
    Mask a(16, 16), b(16, 16), whole(16, 16);
    FillPolygon(a, lower);
    FillPolygon(b, upper);
    FillPolygon(whole, quad);
    EXPECT_EQ(Overlap(a, b), 0);
    EXPECT_EQ(a.CoveredCount() + b.CoveredCount(), whole.CoveredCount());
}

TEST(ArtShapes, CirclesAndRingsCoverTheirAreaSymmetrically) {
    Mask circle(40, 40);
    FillCircle(circle, {20, 20}, 12);
    EXPECT_NEAR(circle.CoveredCount(), kPi * 144, 12);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The centre (20, 20) is a corner between pixels, so column x mirrors to 39 - x, not
            // 40 - x.
            EXPECT_EQ(circle.Covers(x, y), circle.Covers(39 - x, y));
            EXPECT_EQ(circle.Covers(x, y), circle.Covers(x, 39 - y));
        }

    Mask ring(40, 40);
    FillRing(ring, {20, 20}, 12, 8);
    EXPECT_NEAR(ring.CoveredCount(), kPi * (144 - 64), 12);
    EXPECT_FALSE(ring.Covers(20, 20));
    EXPECT_FALSE(ring.Covers(26, 20));  // centre 6.5 px out: inside the hole
    EXPECT_TRUE(ring.Covers(29, 20));   // 9.5 px out: on the band

    Mask ellipse(40, 40);
    FillEllipse(ellipse, {20, 20}, {15, 5});
    EXPECT_NEAR(ellipse.CoveredCount(), kPi * 75, 10);
    EXPECT_TRUE(ellipse.Covers(34, 20));
    EXPECT_FALSE(ellipse.Covers(20, 26));
}

TEST(ArtShapes, ArcCoversOnlyItsSweep) {
    Mask arc(40, 40);
    // Angles are in degrees, with 0 pointing right and 90 pointing up, so this sweep fills only
    // the upper-right quadrant.
    FillArc(arc, {20, 20}, 12, 6, 0, 90);
    int quadrant = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (arc.Covers(x, y)) {
                EXPECT_TRUE(x >= 20 && y >= 20) << x << "," << y;
                ++quadrant;
            }
    EXPECT_NEAR(quadrant, kPi * (144 - 36) / 4, 8);
    Mask empty(40, 40);
    // Equal start and end angles mean an empty sweep, not a full ring.
    FillArc(empty, {20, 20}, 12, 6, 90, 90);
    EXPECT_EQ(empty.CoveredCount(), 0);
}

TEST(ArtShapes, ThickLinesAndRectangles) {
    Mask line(16, 16);
    FillThickLine(line, {2.5f, 5.5f}, {11.5f, 5.5f}, 1);
    EXPECT_EQ(line.CoveredCount(), 10);
    for (int x = 2; x <= 11; ++x) EXPECT_TRUE(line.Covers(x, 5));

    // A one-pixel diagonal stays connected: one pixel per column, no doubling.
    Mask diagonal(16, 16);
    FillThickLine(diagonal, {0.5f, 0.5f}, {15.5f, 15.5f}, 1);
    EXPECT_EQ(diagonal.CoveredCount(), 16);

    Mask rect(16, 16), rounded(16, 16);
    FillRect(rect, {2, 2, 10, 8});
    FillRoundedRect(rounded, {2, 2, 10, 8}, 0);
    EXPECT_EQ(rect.values, rounded.values);
    EXPECT_EQ(rect.CoveredCount(), 80);
    Mask soft(16, 16);
    FillRoundedRect(soft, {2, 2, 10, 8}, 3);
    // The corner's arc is centred at (5, 5). This pixel's centre at (2.5, 2.5) is about 3.54 away,
    // beyond the radius of 3, while the next two pixels lie on straight sides.
    EXPECT_FALSE(soft.Covers(2, 2));
    EXPECT_TRUE(soft.Covers(6, 2));
    EXPECT_TRUE(soft.Covers(2, 6));

    FillRect(rect, {4, 4, 2, 2}, 0);  // value 0 carves a hole
    EXPECT_EQ(rect.CoveredCount(), 76);
}

TEST(ArtMask, EdgesMorphologyAndCombinations) {
    Mask square(9, 9);
    FillRect(square, {2, 2, 5, 5});
    // The square has 25 pixels. Removing its rim of 16 leaves 3 x 3, and growing it gives a full 7
    // x 7, so dilation fills the diagonal corners too.
    EXPECT_EQ(square.InnerEdge().CoveredCount(), 16);
    EXPECT_EQ(square.Eroded().CoveredCount(), 9);
    EXPECT_EQ(square.Dilated().CoveredCount(), 49);

    Mask shifted = square.Shifted(3, -1);
    EXPECT_TRUE(shifted.Covers(8, 1));
    EXPECT_FALSE(shifted.Covers(2, 2));
    EXPECT_EQ(shifted.CoveredCount(), 20);  // one column moved past the right edge

    Mask cut = square;
    cut.Subtract(shifted);
    Mask both = square;
    both.Intersect(shifted);
    // The shifted square overlaps the original in columns 5 and 6, rows 2 to 5, which is 8 pixels.
    // That splits the 25 into 17 cut and 8 shared, and the union below is 25 + 20 - 8 = 37.
    EXPECT_EQ(cut.CoveredCount() + both.CoveredCount(), square.CoveredCount());
    Mask all = square;
    all.Unite(shifted);
    EXPECT_EQ(all.CoveredCount(),
              square.CoveredCount() + shifted.CoveredCount() - both.CoveredCount());

    // A plus shape: the centre has only diagonal gaps, so it is rim only in 8-connected mode.
    Mask plus(5, 5);
    FillRect(plus, {1, 2, 3, 1});
    FillRect(plus, {2, 1, 1, 3});
    EXPECT_FALSE(plus.InnerEdge().Covers(2, 2));
    EXPECT_TRUE(plus.InnerEdge(true).Covers(2, 2));
}

}  // namespace
}  // namespace qb
