// DrawList: the geometry of one camera pass, built on the CPU and submitted in one upload.
// Renderers append triangles in drawing order; consecutive triangles with the same DrawState
// (texture, material, mask) merge into one batch, so a frame costs one draw call per change of
// state, not per sprite.
//
// Invariants: the texture, material and mask pointers in a DrawState are borrowed from the
// renderers for the frame being drawn; RenderWorld clears the list before it returns.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace qb {

class Texture;
class Material;

struct SpriteVertex {
    Vec2 position;  // world units
    Vec2 uv;        // main texture coordinates
    Color color;    // tint, unclamped
    Vec2 maskUv;    // mask texture coordinates (unused without a mask)
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// How one batch is clipped by a sprite mask.
struct MaskState {
    Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // the mask sprite's uv rectangle
    MaskInteraction interaction = MaskInteraction::None;
    float alphaCutoff = 0.5f;
    bool softEdge = false;
    float softness = 1.5f;  // mask texels
    bool operator==(const MaskState&) const = default;
};

struct DrawState {
    Texture* texture = nullptr;          // nullptr draws with the white texture
    const Material* material = nullptr;  // nullptr draws with Material::Default()
    MaskState mask;
    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
  public:
    void Clear();
    // Room for `vertexCount` vertices; the returned base index is what `AddTriangle` and the
    // quad helpers offset from. The pointer stays valid until the next Begin.
    SpriteVertex* Begin(const DrawState& state, uint32_t vertexCount, uint32_t& baseIndex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // The two triangles of a quad in sprite mesh order (TL, TR, BL, BR) starting at base.
    void AddQuad(uint32_t base) {
        AddTriangle(base, base + 1, base + 2);
        AddTriangle(base + 2, base + 1, base + 3);
    }

    // Appends a copy of the geometry from vertex `firstVertex` and index `firstIndex` to the
    // end, drawn with `state` (further material slots of one renderer).
    void Repeat(uint32_t firstVertex, uint32_t firstIndex, const DrawState& state);

    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    bool empty() const { return indices_.empty(); }

  private:
    std::vector<SpriteVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace qb
