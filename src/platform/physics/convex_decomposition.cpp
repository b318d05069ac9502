/*
 * Cuts an arbitrary outline into convex polygons small enough for Box2D. DecomposeConvex cleans
 * the points, makes them counter-clockwise and takes a shortcut for outlines that are already
 * convex or have almost no area. Other outlines pass through EarClip, which yields triangles of
 * indices into the cleaned points, and MergePieces, which joins them across shared edges. The
 * helpers rely on that counter-clockwise order, so the winding must be settled before they run.
 * Indices turn back into points only at the end, which lets shared edges be matched exactly.
 */
#include "platform/physics/convex_decomposition.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/physics/polygon_math.h"

namespace qb {
namespace {

using Piece = std::vector<int>;  // vertex indices, counter-clockwise

// Positive for a left turn at b, negative for a right turn, 0 when straight; the value is twice
// the triangle's signed area. For (0,0), (1,0), (1,1) it is 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Inside or on the boundary of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The boundary counts as inside, so a vertex that merely touches the new diagonal also blocks
    // the ear.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Needs at least 3 counter-clockwise points. Each round removes one vertex from the ring, so n
// points give at most n - 2 triangles.
std::vector<Piece> EarClip(const std::vector<Vec2>& pts) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    // Reads the ring by reference, so it follows every erase. Callers pass i + n - 1 for the
    // previous vertex because i - 1 would wrap at 0.
    auto at = [&](size_t i) { return pts[static_cast<size_t>(ring[i % ring.size()])]; };
    size_t start = 0;
    while (ring.size() > 3) {
        size_t n = ring.size();
        size_t ear = n;
        for (size_t step = 0; step < n && ear == n; ++step) {
            size_t i = (start + step) % n;
            Vec2 a = at(i + n - 1), b = at(i), c = at(i + 1);
            // Reflex and straight corners cannot be ears; clipping one would add area outside the
            // outline or none at all.
            if (Turn(a, b, c) <= 0) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                Vec2 p = at(j);
                if (p == a || p == b || p == c) continue;  // a pinch point shared with the ear
                blocked = InTriangle(p, a, b, c);
            }
            if (!blocked) ear = i;
        }
        if (ear == n) {
            // No clean ear: the outline crosses itself. Clip the sharpest left turn anyway
            // (or any vertex) so the loop always shrinks; pieces may then overlap.
            float best = 0;
            ear = 0;
            for (size_t i = 0; i < n; ++i) {
                float t = Turn(at(i + n - 1), at(i), at(i + 1));
                if (t > best) {
                    best = t;
                    ear = i;
                }
            }
        }
        Vec2 a = at(ear + n - 1), b = at(ear), c = at(ear + 1);
        // The fallback may pick a corner that does not turn left. It is then dropped from the ring
        // without a triangle, which keeps every piece counter-clockwise.
        if (Turn(a, b, c) > 0)
            triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
        // Clipping changes the angles of the two neighbours only, so the search resumes at the
        // previous one. After the erase it sits at ear - 1.
        start = ear == 0 ? 0 : ear - 1;
    }
    if (Turn(at(0), at(1), at(2)) > 0) triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

bool PieceIsConvex(const Piece& piece, const std::vector<Vec2>& pts) {
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[static_cast<size_t>(piece[i])],
             b = pts[static_cast<size_t>(piece[(i + 1) % n])],
             c = pts[static_cast<size_t>(piece[(i + 2) % n])];
        // The turn equals both edge lengths times the sine of the angle, so scaling by the lengths
        // makes this an angle tolerance, independent of size. Straight corners pass.
        if (Turn(a, b, c) < -1e-6f * (b - a).Length() * (c - b).Length()) return false;
    }
    return true;
}

uint64_t EdgeKey(int from, int to) {
    // Direction matters: 1 to 2 and 2 to 1 give different keys. Two counter-clockwise neighbours
    // run along their common edge in opposite directions, so one finds the other through the
    // reversed key.
    return (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to);
}

// Rotates a piece so that it starts at vertex `first`.
Piece StartingAt(const Piece& piece, int first) {
    // The vertex must be in the piece; otherwise the copy keeps its old start.
    auto it = std::find(piece.begin(), piece.end(), first);
    Piece out(it, piece.end());
    out.insert(out.end(), piece.begin(), it);
    return out;
}

// Hertel–Mehlhorn: remove diagonals greedily while the merged piece stays convex and small.
std::vector<Piece> MergePieces(std::vector<Piece> pieces, const std::vector<Vec2>& pts,
                               size_t maxVertices) {
    std::vector<bool> alive(pieces.size(), true);
    // Maps each directed edge to the piece that holds it. Entries must follow every merge, or a
    // lookup would lead to a piece that is gone.
    std::unordered_map<uint64_t, size_t> owner;
    for (size_t p = 0; p < pieces.size(); ++p)
        for (size_t i = 0; i < pieces[p].size(); ++i)
            owner[EdgeKey(pieces[p][i], pieces[p][(i + 1) % pieces[p].size()])] = p;

    for (size_t p = 0; p < pieces.size(); ++p) {
        if (!alive[p]) continue;
        for (size_t i = 0; i < pieces[p].size(); ++i) {
            int u = pieces[p][i], v = pieces[p][(i + 1) % pieces[p].size()];
            auto it = owner.find(EdgeKey(v, u));
            if (it == owner.end() || it->second == p || !alive[it->second]) continue;
            size_t q = it->second;
            // Both pieces contain u and v, which the union holds once: 3 + 3 - 2 = 4, while 5 + 6
            // - 2 = 9 is too many for a limit of 8.
            if (pieces[p].size() + pieces[q].size() - 2 > maxVertices) continue;
            Piece merged = StartingAt(pieces[p], v);  // v ... u
            Piece other = StartingAt(pieces[q], u);   // u ... v
            // Skips u and v, already in merged. With {0,1,2} and {0,2,3}, u is 2 and v is 0:
            // {0,1,2} gains 3 and becomes {0,1,2,3}.
            merged.insert(merged.end(), other.begin() + 1, other.end() - 1);
            if (!PieceIsConvex(merged, pts)) continue;
            owner.erase(EdgeKey(u, v));
            owner.erase(EdgeKey(v, u));
            pieces[p] = std::move(merged);
            alive[q] = false;
            for (size_t k = 0; k < pieces[p].size(); ++k)
                owner[EdgeKey(pieces[p][k], pieces[p][(k + 1) % pieces[p].size()])] = p;
            // The loop's ++i wraps this to 0.
            i = static_cast<size_t>(-1);  // the piece changed: look at all its edges again
        }
    }
    std::vector<Piece> out;
    for (size_t p = 0; p < pieces.size(); ++p)
        if (alive[p]) out.push_back(std::move(pieces[p]));
    return out;
}

float Extent(const std::vector<Vec2>& pts) {
    Bounds b;
    for (Vec2 p : pts) b.Encapsulate(p);
    return std::max(b.size().x, b.size().y);
}

}  // namespace

ConvexPieces SplitConvex(std::span<const Vec2> convex, int maxVertices) {
    size_t max = static_cast<size_t>(std::clamp(maxVertices, 3, kMaxPolygonVertices));
    size_t n = convex.size();
    if (n < 3) return {};
    if (n <= max) return {std::vector<Vec2>(convex.begin(), convex.end())};
    ConvexPieces pieces;
    // Each fan starts at vertex 0 and shares a diagonal with the next. Ten points with a limit of
    // 8 give 0..7, then 0,7,8,9. The limit is at least 3, so last always moves past first.
    for (size_t first = 1; first < n - 1;) {
        size_t last = std::min(first + max - 2, n - 1);
        std::vector<Vec2> piece{convex[0]};
        piece.insert(piece.end(), convex.begin() + static_cast<std::ptrdiff_t>(first),
                     convex.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        pieces.push_back(std::move(piece));
        first = last;
    }
    return pieces;
}

ConvexPieces DecomposeConvex(std::span<const Vec2> polygon, int maxVertices) {
    std::vector<Vec2> finite = WeldPoints(polygon, 0, true);
    float extent = Extent(finite);
    // Written as !(extent > 0) so that NaN is refused too; the finite check catches coordinates so
    // far apart that their difference overflows.
    if (finite.size() < 3 || !(extent > 0) || !std::isfinite(extent)) return {};
    // Tolerances grow with the outline: one 10 units wide is welded at 0.0001. Cleaning can remove
    // points, hence the second count check.
    std::vector<Vec2> pts = RemoveCollinear(WeldPoints(finite, extent * 1e-5f, true), 1e-6f);
    if (pts.size() < 3) return {};

    float area = SignedArea(pts);
    float tinyArea = extent * extent * 1e-7f;
    if (std::fabs(area) <= tinyArea) {
        // Lobes that cancel out (a figure of eight) or a sliver: the hull is the safe shape.
        std::vector<Vec2> hull = ConvexHull(pts);
        if (hull.empty() || SignedArea(hull) <= tinyArea) return {};
        Log::Warning("A polygon without area was replaced by its convex hull");
        return SplitConvex(hull, maxVertices);
    }
    // Ear clipping and the convexity test both take a left turn as convex, so a clockwise outline
    // has to be reversed first.
    if (area < 0) std::reverse(pts.begin(), pts.end());
    if (IsConvexCounterClockwise(pts)) return SplitConvex(pts, maxVertices);

    size_t max = static_cast<size_t>(std::clamp(maxVertices, 3, kMaxPolygonVertices));
    ConvexPieces out;
    for (const Piece& piece : MergePieces(EarClip(pts), pts, max)) {
        std::vector<Vec2> points;
        for (int i : piece) points.push_back(pts[static_cast<size_t>(i)]);
        if (SignedArea(points) > tinyArea) out.push_back(std::move(points));
    }
    return out;
}

}  // namespace qb
