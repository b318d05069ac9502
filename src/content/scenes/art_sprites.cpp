/*
 * Looks sprites up by key alone and paints only on a miss, so two pictures given the same key
 * would both show the first.
 */
#include "content/scenes/art_sprites.h"

#include <map>

#include "content/art/art_units.h"
#include "platform/render/texture.h"

namespace qb {

SpritePtr ArtSprite(const std::string& key, const std::function<Image()>& paint) {
    static std::map<std::string, SpritePtr, std::less<>> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SpritePtr sprite = Sprite::Create(Texture::FromImage(paint()), {0.5f, 0.5f},
                                      static_cast<float>(kPixelsPerUnit));
    if (sprite) sprite->name = key;
    // A null sprite is stored too, and not tried again.
    cache[key] = sprite;
    return sprite;
}

}  // namespace qb
