// StarterItem: one entry of the starter catalogue as written by its item file: the stable id,
// the shown name and description, the template builder and the picture that shows the whole
// item (for its inventory icon and the preview that follows the finger while it is dragged).
// RegisterStarterItem registers the template under the item's name and the catalogue record
// that points at it.
#pragma once

#include <functional>
#include <string>

#include "platform/core/image.h"
#include "platform/core/templates.h"
#include "world/item_category.h"

namespace qb {

struct StarterItem {
    int id = -1;              // docs/catalogue.md; stable forever
    std::string name;         // template, asset and shown name
    std::string description;  // one line, shown while the cell is dragged
    ItemCategory category = ItemCategory::Prop;
    TemplateBuilder build;           // the item's object tree
    std::function<Image()> picture;  // the whole item as one picture, at world scale
};

// The key the whole-item picture is cached under (item_picture.h): item files whose sprite is
// that very picture draw it from the same cache entry.
inline std::string ItemPictureKey(const std::string& name) {
    return "item/" + name;
}

// Registers the template (which also stamps the id into the item's PhysicalBehaviour, so an
// item made by other means than the inventory, a gift's content for instance, still knows
// what it is) and the catalogue record, unless the catalogue already holds this item's record.
void RegisterStarterItem(const StarterItem& item);

struct ItemPicture;
// An item whose template is built around its own whole-item picture: `paint` draws the picture
// (cached under ItemPictureKey), and `build` makes the object tree that shows it.
using PictureItemBuilder = GameObject& (*)(Scene&, const ItemPicture&);
StarterItem PictureStarterItem(int id, const std::string& name, const std::string& description,
                               ItemCategory category, std::function<Image()> paint,
                               PictureItemBuilder build);

}  // namespace qb
