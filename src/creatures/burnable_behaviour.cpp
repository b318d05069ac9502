/*
 * Burns a sprite away in place: PrepareToBurn layers the burnt picture beneath it once and raises
 * isBurning, then Update lowers dissolveAmount until the swap can finish.
 */
#include "creatures/burnable_behaviour.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

void BurnableBehaviour::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
}

void BurnableBehaviour::PrepareToBurn() {
    if (isPreparedToBurn) return;
    isPreparedToBurn = true;
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer) {
        // The burnt picture waits under the sprite and shows where it dissolves away.
        GameObject& burnt = scene().CreateObject("Burnt", &transform());
        burnt.transform().SetLocalPosition({0, 0});
        burnt.transform().SetLocalRotation(0);
        burnt.transform().SetLocalScale({1, 1, 1});
        auto& under = burnt.AddComponent<SpriteRenderer>(burnedSprite);
        under.SetSortingLayerId(renderer->sortingLayerId());
        // Order 5 puts the burnt picture at 4, hidden until the sprite above dissolves.
        under.sortingOrder = renderer->sortingOrder - 1;
        under.flipX = renderer->flipX;
        under.flipY = renderer->flipY;
        MaterialPtr material = burnMaterial ? burnMaterial : Material::Create(kDissolveShader);
        renderer->SetSharedMaterial(material);
        renderer->material().SetFloat(kDissolveProperty, dissolveAmount);
    }
    // Set even without a renderer, so the countdown still runs and ends.
    isBurning = true;
}

void BurnableBehaviour::Update() {
    if (!isBurning) return;
    // The clamp lands the last step on exactly 0: 0.003 left minus 0.005 gives 0.
    dissolveAmount = std::max(0.0f, dissolveAmount - burnSpeed * scene().time().deltaTime());
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer) renderer->material().SetFloat(kDissolveProperty, dissolveAmount);
    if (dissolveAmount > 0) return;
    isBurning = false;
    if (renderer) {
        renderer->sprite = burnedSprite;
        // The dissolve material must go too, since its fade of 0 would hide the new sprite.
        renderer->SetSharedMaterial(nullptr);
    }
}

}  // namespace qb
