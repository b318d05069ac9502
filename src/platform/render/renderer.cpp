/*
 * Holds the drawing state renderers share and turns it into batches. Draw resolves the mask first,
 * has the subclass emit the geometry for slot 0, then repeats that geometry for each further
 * material slot. materials_ and ownsInstance_ are parallel arrays with at least one entry, so a
 * change to the size of one must be made to the other.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/render_world.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_mask.h"

namespace qb {

Renderer::Renderer()
    : materials_{Material::Default()},
      ownsInstance_{false},
      sortingLayerId_(SortingLayers::kDefaultId) {}

// The cleared ownership flags make the copy clone a material before handing it out for editing.
// worldSlot_ and joinSerial_ are left out, so the copy starts with no place in the RenderWorld.
Renderer::Renderer(const Renderer& o)
    : Component(o),
      sortingOrder(o.sortingOrder),
      maskInteraction(o.maskInteraction),
      mask(o.mask),
      materials_(o.materials_),
      ownsInstance_(o.materials_.size(), false),
      sortingLayerId_(o.sortingLayerId_) {}

const std::string& Renderer::sortingLayerName() const {
    return SortingLayers::NameOf(sortingLayerId_);
}

void Renderer::SetSortingLayer(std::string_view name) {
    sortingLayerId_ = SortingLayers::IdOf(name);
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    materials_[0] = m ? std::move(m) : Material::Default();
    ownsInstance_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    if (materials.empty()) materials.push_back(nullptr);
    for (auto& m : materials)
        if (!m) m = Material::Default();
    materials_ = std::move(materials);
    ownsInstance_.assign(materials_.size(), false);
}

Material& Renderer::InstanceMaterial(size_t slot) {
    // Asking for slot 2 of a one-slot renderer grows both arrays to three, and Draw then repeats
    // the geometry for each added slot.
    if (slot >= materials_.size()) {
        materials_.resize(slot + 1, Material::Default());
        ownsInstance_.resize(slot + 1, false);
    }
    if (!ownsInstance_[slot]) {
        materials_[slot] = materials_[slot]->Clone();
        ownsInstance_[slot] = true;
    }
    return *materials_[slot];
}

void Renderer::OnEnable() {
    scene().System<RenderWorld>().Add(*this);
}
void Renderer::OnDisable() {
    scene().System<RenderWorld>().Remove(*this);
}

bool Renderer::ResolveMask(MaskState& state, Affine2& worldToMaskUv) const {
    const SpriteMask* m =
        mask.IsNull() ? gameObject().GetComponentInParent<SpriteMask>() : mask.Get();
    const Sprite* shape = m && m->isActiveAndEnabled() ? m->EffectiveSprite() : nullptr;
    bool usable = shape && m->WorldToMaskUv(worldToMaskUv);
    // Without a usable mask, state stays untouched and only an "inside" renderer is told not to
    // draw.
    if (!usable) return maskInteraction != MaskInteraction::VisibleInsideMask;
    const auto& uv = shape->uv();
    state.texture = shape->texture().get();
    // Corner 2 is the sprite's bottom left and corner 1 its top right, as Sprite::Create orders
    // them.
    state.u0 = uv[2].x;
    state.v0 = uv[2].y;
    state.u1 = uv[1].x;
    state.v1 = uv[1].y;
    state.interaction = maskInteraction;
    state.alphaCutoff = m->alphaCutoff;
    state.softEdge = m->softEdge;
    state.softness = m->softness;
    return true;
}

void Renderer::Draw(DrawList& list, const EmitContext& context) {
    EmitContext local = context;
    DrawState state;
    state.material = materials_[0].get();
    Affine2 worldToMaskUv;
    if (maskInteraction != MaskInteraction::None) {
        if (!ResolveMask(state.mask, worldToMaskUv)) return;
        // This points at a local of Draw, so EmitGeometry must not keep the pointer.
        if (state.mask.interaction != MaskInteraction::None) local.worldToMaskUv = &worldToMaskUv;
    }
    auto firstVertex = static_cast<uint32_t>(list.vertices().size());
    auto firstIndex = static_cast<uint32_t>(list.indices().size());
    if (!EmitGeometry(list, state, local)) return;
    for (size_t slot = 1; slot < materials_.size(); ++slot) {
        // Starting from the last batch's state keeps the texture the subclass chose; only the
        // material differs.
        DrawState again = list.batches().back().state;
        again.material = materials_[slot].get();
        list.Repeat(firstVertex, firstIndex, again);
    }
}

}  // namespace qb
