// Polygon geometry: convex decomposition of any outline into Box2D-sized convex pieces that
// cover it exactly, and outline tracing of a picture's opaque pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_test_scene.h"
#include "platform/physics/convex_decomposition.h"
#include "platform/physics/outline_tracer.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/polygon_math.h"

namespace qb::testing {
namespace {

// Results are judged mostly by properties rather than by fixed vertex lists, so the decomposition
// may cut elsewhere and the tracer may start at another point and still pass. Decomposed pieces
// are compared with their source outline by total area and by sampled points. Traced paths are
// compared with the painted picture by count, area, extent and distance. Small helpers build the
// outlines and pictures and measure points against them. The last test joins both stages, from
// picture to collider shapes to point queries.
std::vector<Vec2> RegularPolygon(int n, float radius, float innerRadius = 0) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        // Odd indices take the inner radius when one is given, so n counts outer and inner points
        // together: RegularPolygon(10, 2, 0.8f) is a five-pointed star with a corner every 36
        // degrees. With two radii n must be even, or two outer points meet where the loop closes.
        float r = innerRadius > 0 && i % 2 ? innerRadius : radius;
        p.push_back(Rotate({r, 0}, 360.0f * static_cast<float>(i) / static_cast<float>(n)));
    }
    return p;
}

bool InsideAny(const ConvexPieces& pieces, Vec2 p) {
    for (auto& piece : pieces)
        if (PointInPolygon(p, piece)) return true;
    return false;
}

// The points form a closed loop, with the modulo joining the last one to the first. An empty
// outline gives infinity.
float DistanceToOutline(Vec2 p, const std::vector<Vec2>& poly) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()], ab = b - a;
        // t is where p projects onto the edge, as a fraction of its length. Clamping makes a point
        // past an end measure to that end: for a = (0, 0), b = (3, 0) and p = (4, 1), t is 12/9,
        // clamped to 1, so the distance runs to (3, 0) and is about 1.41.
        float t = Clamp01(Dot(p - a, ab) / ab.LengthSquared());
        best = std::min(best, Distance(p, a + ab * t));
    }
    return best;
}

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverThePolygonExactly) {
    std::vector<Vec2> clockwiseL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
    };
    const Case cases[] = {
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"clockwise L", clockwiseL},
        {"star", RegularPolygon(10, 2, 0.8f)},
        {"convex 20-gon", RegularPolygon(20, 2)},
        {"comb",
         {{0, 0},
          {1, 0},
          {1, 2},
          {2, 2},
          {2, 0},
          {3, 0},
          {3, 2},
          {4, 2},
          {4, 0},
          {5, 0},
          {5, 2},
          {6, 2},
          {6, 0},
          {7, 0},
          {7, 3},
          {0, 3}}},
        {"spiral-ish",
         {{0, 0},
          {6, 0},
          {6, 6},
          {1, 6},
          {1, 2},
          {4, 2},
          {4, 4},
          {3, 4},
          {3, 3},
          {2, 3},
          {2, 5},
          {5, 5},
          {5, 1},
          {0, 1}}},
        {"duplicates and collinear points",
         {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConvexPieces pieces = DecomposeConvex(c.polygon);
        ASSERT_FALSE(pieces.empty());
        float area = 0;
        for (auto& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<size_t>(kMaxPolygonVertices));
            EXPECT_TRUE(IsConvexCounterClockwise(piece));
            area += SignedArea(piece);
        }
        // The outline's area needs the absolute value because a clockwise one is negative: the
        // clockwise L gives -5, while its counter-clockwise pieces must add up to +5. An overlap
        // could still balance a gap of the same size, so the grid below checks the points
        // themselves.
        EXPECT_NEAR(area, std::fabs(SignedArea(c.polygon)), 1e-4f);  // no overlap, no gap
        Bounds b;
        for (Vec2 p : c.polygon) b.Encapsulate(p);
        for (float x = b.min().x; x <= b.max().x; x += 0.13f) {
            for (float y = b.min().y; y <= b.max().y; y += 0.17f) {
                Vec2 p{x, y};
                // Rounding can put a border point on either side, so such points are not compared.
                // The grid starts at the bounds' minimum, and for the L its whole first column, x
                // = 0, lies on the outline.
                if (DistanceToOutline(p, c.polygon) < 1e-3f) continue;
                EXPECT_EQ(InsideAny(pieces, p), PointInPolygon(p, c.polygon)) << x << "," << y;
            }
        }
    }
}

TEST(ConvexDecomposition, FewerPiecesThanTriangles) {
    // Hertel–Mehlhorn merging: an L needs two convex pieces, not four triangles.
    EXPECT_EQ(
        DecomposeConvex(std::vector<Vec2>{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}).size(),
        2u);
    EXPECT_EQ(DecomposeConvex(RegularPolygon(8, 1)).size(), 1u);
    // A single cut gives its two end points to both halves, so 14 corners become 16, exactly two
    // pieces at Box2D's default limit of 8. A fifteenth corner would need a third piece.
    EXPECT_EQ(DecomposeConvex(RegularPolygon(14, 1)).size(), 2u);
}

TEST(ConvexDecomposition, DegenerateOutlinesGiveNothingOrSomethingSafe) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(DecomposeConvex(std::vector<Vec2>{}).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vec2>{{1, 1}, {1, 1}, {1, 1}}).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vec2>{{nan, 0}, {1, nan}, {nan, nan}}).empty());
    // Non-finite points are dropped; the rest still makes a triangle.
    EXPECT_EQ(DecomposeConvex(std::vector<Vec2>{{0, 0}, {nan, 5}, {1, 0}, {0, 1}}).size(), 1u);
    // A figure of eight: lobes of opposite winding.
    WarningCounter warnings;
    // The edges cross at (1, 1), and the lobes' areas of +1 and -1 cancel to a signed area of 0.
    // An area comparison would tell nothing here, so the test asks for valid pieces and one
    // warning.
    ConvexPieces bowtie = DecomposeConvex(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_FALSE(bowtie.empty());
    for (auto& piece : bowtie) EXPECT_TRUE(IsConvexCounterClockwise(piece));
    EXPECT_EQ(warnings.count, 1);
}

// Rectangles are {x, y, width, height} in pixels with the far edges excluded: {6, 11, 20, 10}
// fills columns 6 to 25 and rows 11 to 20.
Image Picture(int w, int h, std::initializer_list<std::array<int, 4>> opaqueRects) {
    Image image(w, h);
    for (auto& r : opaqueRects)
        for (int y = r[1]; y < r[1] + r[3]; ++y)
            for (int x = r[0]; x < r[0] + r[2]; ++x) image.Set(x, y, {255, 255, 255, 255});
    return image;
}

TEST(OutlineTracer, TracesOpaqueRegionsInWorldUnits) {
    OutlineOptions options;
    options.pixelsPerUnit = 10;
    options.tolerance = 0.1f;  // keep the traced border as it is
    struct Case {
        const char* name;
        Image image;
        size_t paths;
        // Enclosed pixels divided by 10 x 10, so 200 pixels make 2.0. The ring has 256 opaque
        // pixels, but its outer border encloses 20 x 20, hence 4.0 and not 2.56.
        float area;  // in square units
    };
    const Case cases[] = {
        {"rectangle", Picture(32, 32, {{6, 11, 20, 10}}), 1, 2.0f},
        {"two blobs", Picture(32, 32, {{2, 2, 5, 5}, {20, 20, 8, 4}}), 2, 0.25f + 0.32f},
        {"ring: the hole is filled",
         Picture(32, 32, {{4, 4, 20, 4}, {4, 20, 20, 4}, {4, 8, 4, 12}, {20, 8, 4, 12}}), 1, 4.0f},
        {"diagonal touch joins", Picture(16, 16, {{2, 2, 4, 4}, {6, 6, 4, 4}}), 1, 0.32f},
        {"empty picture", Picture(8, 8, {}), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto paths = TraceAlphaOutline(c.image, options);
        ASSERT_EQ(paths.size(), c.paths);
        float area = 0;
        for (auto& path : paths) {
            EXPECT_GT(SignedArea(path), 0);  // counter-clockwise
            area += SignedArea(path);
        }
        EXPECT_NEAR(area, c.area, 0.01f * c.area + 0.01f);  // corners are cut by half a pixel
    }
    // The loop above has already asserted that this picture gives one path, and a failed ASSERT
    // leaves the test, so index 0 exists here.
    auto rect = TraceAlphaOutline(Picture(32, 32, {{6, 11, 20, 10}}), options)[0];
    Bounds b;
    for (Vec2 p : rect) b.Encapsulate(p);
    EXPECT_NEAR(b.min().x, -1.0f, 1e-4f);  // pixel 6 of 32 at 10 px per unit, centre pivot
    EXPECT_NEAR(b.max().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.min().y, -0.5f, 1e-4f);
    EXPECT_LE(rect.size(), 8u);  // straight runs hold no points
}

TEST(OutlineTracer, SimplifiedOutlineStaysWithinTheTolerance) {
    // A disc: a stair-stepped border of many points.
    Image disc(64, 64);
    // Pixels are tested at their centres. The disc covers columns 7 to 56, which leaves a
    // transparent margin on each side of the picture. It is black, so its alpha is what sets it
    // apart.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {32, 32}) <
                25)
                disc.Set(x, y, {0, 0, 0, 255});
    OutlineOptions exact;
    exact.pixelsPerUnit = 1;
    exact.tolerance = 0;
    OutlineOptions simple = exact;
    simple.tolerance = 1.5f;
    auto full = TraceAlphaOutline(disc, exact);
    auto reduced = TraceAlphaOutline(disc, simple);
    ASSERT_EQ(full.size(), 1u);
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_LT(reduced[0].size(), full[0].size() / 4);
    // Measured from the full outline to the reduced one, because the points that were dropped are
    // the ones that could lie too far away.
    for (Vec2 p : full[0]) EXPECT_LE(DistanceToOutline(p, reduced[0]), 1.5f + 1e-4f);
}

TEST(OutlineTracer, InvalidInputGivesNoPaths) {
    WarningCounter warnings;
    OutlineOptions bad;
    bad.pixelsPerUnit = 0;
    EXPECT_TRUE(TraceAlphaOutline(Picture(8, 8, {{1, 1, 4, 4}}), bad).empty());
    Image broken;
    broken.width = 4;
    broken.height = 4;  // no pixels
    EXPECT_TRUE(TraceAlphaOutline(broken).empty());
    EXPECT_EQ(warnings.count, 2);
}

using PolygonColliders = PhysicsScene;

TEST_F(PolygonColliders, ATracedOutlineBecomesASolidCollider) {
    // An L-shaped sprite: concave, so it takes more than one convex fixture.
    GameObject& o = scene.CreateObject("sprite");
    auto& polygon = o.AddComponent<PolygonCollider>();
    OutlineOptions options;
    options.pixelsPerUnit = 10;
    // Row 0 is the bottom of the picture. With 20 pixels at 10 per unit around a centre pivot, the
    // foot spans y from -1 to -0.4 and the stem spans x from -1 to -0.4, which leaves (0.5, 0.5)
    // in the notch.
    polygon.SetPathsFromImage(Picture(20, 20, {{0, 0, 20, 6}, {0, 6, 6, 14}}), options);
    EXPECT_EQ(polygon.pathCount(), 1);
    EXPECT_GE(polygon.shapeCount(), 2);
    EXPECT_TRUE(polygon.OverlapPoint({-0.8f, 0.8f}));  // up the L's stem
    EXPECT_FALSE(polygon.OverlapPoint({0.5f, 0.5f}));  // in the notch
    EXPECT_TRUE(polygon.OverlapPoint({0.8f, -0.8f}));  // along its foot
}

}  // namespace
}  // namespace qb::testing
