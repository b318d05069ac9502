/*
 * Shifts a group of renderers by one common amount; the main one moves last because the others
 * measure their offset from its old order.
 */
#include "world/dynamic_layer_group.h"

namespace qb {

void DynamicLayerGroup::SetLayer(int newLayer) {
    SpriteRenderer* main = mainSpriteRenderer.Get();
    if (!main) return;
    for (auto& rendererRef : spriteRenderers) {
        SpriteRenderer* renderer = rendererRef.Get();
        if (!renderer || renderer == main) continue;
        // With the main renderer at 5 and this one at 7, a new layer of 20 gives 20 + (7 - 5) =
        // 22.
        renderer->sortingOrder = newLayer + (renderer->sortingOrder - main->sortingOrder);
    }
    main->sortingOrder = newLayer;
}

}  // namespace qb
