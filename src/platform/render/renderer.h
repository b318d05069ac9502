// Renderer: the base of every component that draws (sprites, lines, particles). It holds what
// all of them share: sorting layer and order, the material slots, and how a sprite mask clips
// it. A renderer joins its scene's RenderWorld while enabled and active and leaves it when
// disabled; subclasses that override OnEnable/OnDisable must call these.
//
// Drawing order: sorting layer rank, then sortingOrder, then the order renderers joined.
// Materials: slot 0 is the main material; each further slot draws the same geometry again
// with that material, on top. material() gives a per-instance copy of the shared one.
// Masks: with an interaction other than None, the renderer is clipped by `mask` or, when that
// is empty, by the nearest SpriteMask on its own object or a parent (decals parented to the
// object they mark). Without an enabled mask, "inside" shows nothing and "outside" everything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace qb {

class SpriteMask;

// What a renderer gets to emit its geometry for one camera.
struct EmitContext {
    Bounds view;                             // world rectangle the camera sees
    const Affine2* worldToMaskUv = nullptr;  // set when masked: fill SpriteVertex::maskUv with it
    bool Visible(const Bounds& b) const {
        return !b.empty && b.min().x <= view.max().x && b.max().x >= view.min().x &&
               b.min().y <= view.max().y && b.max().y >= view.min().y;
    }
    void SetMaskUv(SpriteVertex* v, size_t count) const {
        if (!worldToMaskUv) return;
        for (size_t i = 0; i < count; ++i) v[i].maskUv = worldToMaskUv->Apply(v[i].position);
    }
};

class Renderer : public Component {
  public:
    Renderer();

    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Ref<SpriteMask> mask;  // empty: the nearest SpriteMask on this object or a parent

    int sortingLayerId() const { return sortingLayerId_; }
    const std::string& sortingLayerName() const;
    // Unknown names fall back to "Default" with a log line.
    void SetSortingLayer(std::string_view name);
    void SetSortingLayerId(int id) { sortingLayerId_ = id; }

    // --- Materials ---------------------------------------------------------------------
    const MaterialPtr& sharedMaterial() const { return materials_[0]; }
    // nullptr restores the default sprite material.
    void SetSharedMaterial(MaterialPtr material);
    // A copy of the shared material that only this renderer uses, made on the first call.
    Material& material() { return InstanceMaterial(0); }
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    // Slot 0 must be present; null slots fall back to the default material.
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    Material& InstanceMaterial(size_t slot);

    // World-space bounds of what this renderer draws (empty when it draws nothing).
    virtual Bounds bounds() const = 0;
    // The same at the pose drawn this frame (bodies interpolated between physics steps): what
    // cameras cull with. Renderers that draw from the interpolated pose override it.
    virtual Bounds drawnBounds() const { return bounds(); }

    void OnEnable() override;
    void OnDisable() override;

    // --- Engine use --------------------------------------------------------------------
    // Emits this renderer into the list for one camera: masks resolved, every material slot.
    void Draw(DrawList& list, const EmitContext& context);
    uint64_t joinSerial() const { return joinSerial_; }

  protected:
    Renderer(const Renderer& other);  // shares the materials; instances stay with the original
    // Writes the geometry for material slot 0 with `state` (the subclass sets the texture);
    // false when nothing was emitted (culled or empty).
    virtual bool EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) = 0;

  private:
    friend class RenderWorld;
    // The mask to clip with; false when an "inside" renderer must not draw at all.
    bool ResolveMask(MaskState& state, Affine2& worldToMaskUv) const;

    std::vector<MaterialPtr> materials_;
    std::vector<bool> ownsInstance_;
    int sortingLayerId_;
    RegistrySlot worldSlot_;
    uint64_t joinSerial_ = 0;
};

}  // namespace qb
