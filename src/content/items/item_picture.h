// ItemPicture: an item's painted picture kept together with the sprite made from it. Templates
// need both: the sprite to draw, the picture to trace a collision outline from and to fit into
// an icon. Pictures are painted once per process and shared by every copy of the item, which
// also keeps them in one draw batch; painting is deterministic, so a cached picture is the one
// a fresh paint would give.
#pragma once

#include <functional>
#include <string>

#include "platform/core/image.h"
#include "platform/render/sprite.h"

namespace qb {

struct ItemPicture {
    Image image;
    SpritePtr sprite;  // centre pivot, the art's pixels per unit
};

// The picture cached under `key`, painted by `paint` the first time. The reference lives for
// the rest of the run.
const ItemPicture& CachedPicture(const std::string& key, const std::function<Image()>& paint);

// The inventory icon of `key`: the picture `paintShown` gives, fitted into the icon frame.
SpritePtr CachedIcon(const std::string& key, const std::function<Image()>& paintShown);

}  // namespace qb
