// Picture and icon caches; see item_picture.h.
#include "content/items/item_picture.h"

#include <map>
#include <memory>

#include "content/art/art_units.h"
#include "content/art/item_icon_art.h"
#include "platform/render/texture.h"

namespace qb {
namespace {

// One process-wide map holds the pictures, and icons go through it as ordinary entries. A miss
// paints the image, makes its sprite and stores both; a hit returns the stored pair without
// calling the painter.
SpritePtr SpriteOf(const Image& image, const std::string& name) {
    SpritePtr sprite =
        Sprite::Create(Texture::FromImage(image), {0.5f, 0.5f}, static_cast<float>(kPixelsPerUnit));
    if (sprite) sprite->name = name;
    return sprite;
}

}  // namespace

const ItemPicture& CachedPicture(const std::string& key, const std::function<Image()>& paint) {
    // Node-based: references stay valid as the cache grows.
    static std::map<std::string, std::unique_ptr<ItemPicture>, std::less<>> cache;
    // The key alone decides: a different painter passed under a used key is ignored.
    if (auto it = cache.find(key); it != cache.end()) return *it->second;
    auto picture = std::make_unique<ItemPicture>();
    picture->image = paint();
    picture->sprite = SpriteOf(picture->image, key);
    return *cache.emplace(key, std::move(picture)).first->second;
}

SpritePtr CachedIcon(const std::string& key, const std::function<Image()>& paintShown) {
    // The prefix keeps an icon from taking the entry of the item's own picture.
    return CachedPicture("icon/" + key, [&] { return PaintItemIcon(paintShown()); }).sprite;
}

}  // namespace qb
