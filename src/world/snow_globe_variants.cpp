/*
 * Swaps one object for another and changes the sprite, skipping whichever references are unset;
 * nothing here switches back.
 */
#include "world/snow_globe_variants.h"

namespace qb {

void SnowGlobeVariants::SetSecondVariant() {
    if (GameObject* first = firstVariantGameObject.Get()) first->SetActive(false);
    if (GameObject* second = secondVariantGameObject.Get()) second->SetActive(true);
    if (SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->sprite = secondVariantTexture;
}

}  // namespace qb
