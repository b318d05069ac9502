// Sprites of the game's procedural art, painted once per process and shared. Painting is
// deterministic, so a cached picture is the same one a fresh paint would give; every crate of a
// kind shares one texture, which also keeps them in one draw batch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/image.h"
#include "platform/render/sprite.h"

namespace qb {

// The sprite cached under `key`, painted by `paint` the first time. The pivot is the centre;
// pixels per unit is the art's fixed scale.
SpritePtr ArtSprite(const std::string& key, const std::function<Image()>& paint);

}  // namespace qb
