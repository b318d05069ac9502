/*
 * A function-local static makes the one atlas on the first CreatureAtlas call;
 * DrawFromCreatureAtlas adds only textures without an atlas.
 */
#include "content/creatures/creature_atlas.h"

namespace qb {

const std::shared_ptr<TextureAtlas>& CreatureAtlas() {
    static const std::shared_ptr<TextureAtlas> atlas = TextureAtlas::Create();
    return atlas;
}

void DrawFromCreatureAtlas(const TexturePtr& texture) {
    if (texture && !texture->atlas()) texture->JoinAtlas(CreatureAtlas());
}

}  // namespace qb
