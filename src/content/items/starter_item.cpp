// Starter item registration; see starter_item.h.
#include "content/items/starter_item.h"

#include "content/items/item_picture.h"
#include "platform/core/game_object.h"
#include "world/item_catalogue.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"

namespace qb {

void RegisterStarterItem(const StarterItem& item) {
    // The template outlives the item passed in, so the builder and id are copied into it. It is
    // registered on every call, even when the record below is already known.
    Templates::Register(item.name, [build = item.build, id = item.id](Scene& scene) -> GameObject& {
        GameObject& root = build(scene);
        PhysicalBehaviour* physical = root.GetComponent<PhysicalBehaviour>();
        // A root without a body of its own is reached through its mediator: for the string lights
        // the id lands on the left hook. With neither component the object is still returned, just
        // unstamped.
        if (!physical)
            if (auto* mediator = root.GetComponent<ObjectMediator>())
                physical = mediator->mainObject.Get();
        if (physical) physical->itemID = id;
        return root;
    });
    // Registering again (another scene, another test) keeps the record already there.
    if (const ItemData* known = ItemCatalogue::Find(item.id); known && known->name == item.name)
        return;
    // Reached when the id is unknown or is held under another name.
    const ItemPicture& shown = CachedPicture(ItemPictureKey(item.name), item.picture);
    ItemData data;
    data.name = item.name;
    data.prefab = item.name;
    data.itemName = item.name;
    data.itemDescriprion = item.description;
    data.itemIcon = CachedIcon(item.name, [&] { return shown.image; });
    data.dragIcon = shown.sprite;
    data.itemId = item.id;
    data.itemCategory = item.category;
    ItemCatalogue::Register(std::move(data));
}

StarterItem PictureStarterItem(int id, const std::string& name, const std::string& description,
                               ItemCategory category, std::function<Image()> paint,
                               PictureItemBuilder build) {
    StarterItem item;
    item.id = id;
    item.name = name;
    item.description = description;
    item.category = category;
    item.picture = std::move(paint);
    // Captures item.picture because paint was moved from above. The key matches the one used at
    // registration, so the item and its icon share one cached picture.
    item.build = [picture = item.picture, key = ItemPictureKey(name),
                  build](Scene& scene) -> GameObject& {
        return build(scene, CachedPicture(key, picture));
    };
    return item;
}

}  // namespace qb
