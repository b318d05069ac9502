// ItemData: one record of the built-in catalogue, a read-only asset the content registers at
// start-up. `prefab` names the template that is instantiated; `name` is the asset's own name,
// which the inventory search matches (the shown `itemName` may differ from it).
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "world/item_category.h"

namespace qb {

struct ItemData {
    std::string name;             // asset name, matched by the inventory search
    std::string prefab;           // template to instantiate
    std::string itemName;         // shown in the cell
    std::string itemDescriprion;  // shown while the cell is dragged
    SpritePtr itemIcon;           // cell image
    SpritePtr dragIcon;           // preview while dragging; itemIcon when null
    int itemId = -1;              // catalogue id, stable forever (docs/catalogue.md)
    ItemCategory itemCategory = ItemCategory::Prop;
    Vec3 prefabScale{1, 1, 1};  // the template root's local scale, given to the drag preview

    const SpritePtr& previewSprite() const { return dragIcon ? dragIcon : itemIcon; }
};

}  // namespace qb
