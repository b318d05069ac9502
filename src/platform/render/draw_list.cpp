/*
 * Collects vertices and indices for a pass and cuts them into batches wherever the draw state
 * changes. Begin must come before AddTriangle, which extends the last batch and takes indices
 * counted from the start of the whole list.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace qb {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

SpriteVertex* DrawList::Begin(const DrawState& state, uint32_t vertexCount, uint32_t& baseIndex) {
    if (batches_.empty() || !(batches_.back().state == state))
        batches_.push_back({state, static_cast<uint32_t>(indices_.size()), 0});
    baseIndex = static_cast<uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + vertexCount);
    return vertices_.data() + baseIndex;
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    batches_.back().indexCount += 3;
}

void DrawList::Repeat(uint32_t firstVertex, uint32_t firstIndex, const DrawState& state) {
    uint32_t vertexEnd = static_cast<uint32_t>(vertices_.size());
    uint32_t indexEnd = static_cast<uint32_t>(indices_.size());
    if (firstVertex >= vertexEnd || firstIndex >= indexEnd) return;
    uint32_t base = 0;
    Begin(state, vertexEnd - firstVertex, base);
    // Iterators are taken after Begin, whose resize may move the vertices.
    std::copy(vertices_.begin() + firstVertex, vertices_.begin() + vertexEnd,
              vertices_.begin() + base);
    // Copying vertices 4..7 to 8..11 gives a shift of 4, so index 5 becomes 9. indexEnd was read
    // before the loop, so the appended triangles aren't copied again.
    uint32_t shift = base - firstVertex;
    for (uint32_t i = firstIndex; i < indexEnd; i += 3)
        AddTriangle(indices_[i] + shift, indices_[i + 1] + shift, indices_[i + 2] + shift);
}

}  // namespace qb
