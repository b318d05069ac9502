// The creature atlas: one shared texture atlas for every picture a fruit creature is drawn
// with (skin, bone, faces, juice splats) and the painted copies its wounds make of them. Parts
// of many creatures then draw from the same page and batch together, whatever order they sort
// in.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/render/texture_atlas.h"

namespace qb {

// The atlas, made on first use and kept for the whole run.
const std::shared_ptr<TextureAtlas>& CreatureAtlas();
// Lets the texture draw from the creature atlas; a texture already in an atlas stays where it
// is. Null is ignored.
void DrawFromCreatureAtlas(const TexturePtr& texture);

}  // namespace qb
