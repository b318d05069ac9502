/*
 * Keeps the given paths and the convex pieces cut from them in step. Each change of the paths runs
 * Decompose first and ShapeChanged second, so the pieces are already new when the change is
 * announced. BuildShapes reads only the pieces and the offset, which is added there and not stored
 * in the pieces.
 */
#include "platform/physics/polygon_collider.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/convex_decomposition.h"
#include "platform/physics/fixture_builder.h"

namespace qb {

PolygonCollider::PolygonCollider()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {
    Decompose();
}

const std::vector<Vec2>& PolygonCollider::GetPath(int index) const {
    static const std::vector<Vec2> none;
    return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : none;
}

void PolygonCollider::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) {
        Log::Warning("PolygonCollider: path index " + std::to_string(index) + " ignored");
        return;
    }
    // A gap is filled with empty paths, which Decompose skips: with one path, index 3 makes four,
    // and paths 1 and 2 stay empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    Decompose();
    ShapeChanged();
}

void PolygonCollider::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    Decompose();
    ShapeChanged();
}

void PolygonCollider::SetPaths(std::vector<std::vector<Vec2>> paths) {
    paths_ = std::move(paths);
    Decompose();
    ShapeChanged();
}

void PolygonCollider::SetPathsFromImage(const Image& image, const OutlineOptions& options) {
    SetPaths(TraceAlphaOutline(image, options));
}

// Each path is cut on its own and its pieces join one flat list, so a path inside another adds
// pieces and cuts no hole.
void PolygonCollider::Decompose() {
    pieces_.clear();
    for (const auto& path : paths_) {
        if (path.empty()) continue;
        ConvexPieces pieces = DecomposeConvex(path);
        if (pieces.empty())
            Log::Warning("PolygonCollider: a path of " + std::to_string(path.size()) +
                         " points has no area and was left out");
        for (auto& piece : pieces) pieces_.push_back(std::move(piece));
    }
}

void PolygonCollider::BuildShapes(FixtureBuilder& builder) const {
    Vec2 shift = offset();
    std::vector<Vec2> moved;
    for (const auto& piece : pieces_) {
        moved.assign(piece.begin(), piece.end());
        for (Vec2& p : moved) p += shift;
        builder.AddPolygon(moved);
    }
}

}  // namespace qb
