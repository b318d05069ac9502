#include "content/scenes/scene_parts.h"

#include <algorithm>
#include <cmath>

#include "content/art/ground_tile_art.h"
#include "content/art/sky_backdrop_art.h"
#include "content/scenes/art_sprites.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "weapons/gun_effects.h"
#include "world/hit_particle.h"

namespace qb {

GameObject& BuildMainCamera(Scene& scene, float orthographicSize, Vec2 position) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = Color::FromRGBA8(150, 200, 235);
    cameraObject.transform().SetPosition(position);
    return cameraObject;
}

GameObject& BuildSkyBackdrop(Scene& scene, Vec2 center, float width) {
    GameObject& sky = scene.CreateObject("Sky");
    auto& renderer = sky.AddComponent<SpriteRenderer>(ArtSprite(
        "sky", [] { return PaintSkyBackdrop(7, {.width = 512, .height = 256, .repeats = 1}); }));
    renderer.SetSortingLayer("Background");
    renderer.drawMode = SpriteDrawMode::Tiled;
    constexpr float kScale = 1.6f;
    renderer.size = {width / kScale, 8.0f};
    sky.transform().SetPosition(center);
    sky.transform().SetLocalScale({kScale, kScale, 1});
    return sky;
}

Color SkyTopColor(const GameObject& sky) {
    const auto* renderer = sky.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return Color::FromRGBA8(150, 200, 235);
    const Texture& texture = *renderer->sprite->texture();
    // The sky is blue at its top and green hills at its bottom, whichever way rows run.
    Rgba8 first = texture.GetPixel(0, 0), last = texture.GetPixel(0, texture.height() - 1);
    return (first.b - first.g > last.b - last.g ? first : last).ToColor();
}

GameObject& BuildGrassGround(Scene& scene, const GroundLayout& layout) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.layer =
        PhysicsLayers::kMapSolid;  // objects with collision switched off still land on it
    ground.transform().SetPosition({layout.centerX, layout.top - layout.depth * 0.5f});
    ground.AddComponent<BoxCollider>().SetSize({layout.width, layout.depth});
    ground.AddComponent<HitParticle>().particle = kGroundHitTemplate;  // shots kick up dust

    // Grass along the top, soil below it, both tiled across the whole width. Local y runs from
    // -depth/2 (the collider's bottom) to +depth/2 (the walking surface).
    GameObject& grass = scene.CreateObject("Grass", &ground.transform());
    auto& grassRenderer =
        grass.AddComponent<SpriteRenderer>(ArtSprite("grass", [] { return PaintGrassTile(3, 1); }));
    grassRenderer.drawMode = SpriteDrawMode::Tiled;
    float grassHeight = grassRenderer.sprite ? grassRenderer.sprite->size().y : 1.0f;
    grassRenderer.size = {layout.width, grassHeight};
    grassRenderer.sortingOrder = 2;
    // The tufts stand a quarter unit above the surface, so items sit in the grass.
    const float grassTop = layout.depth * 0.5f + 0.25f;
    const float grassBottom = grassTop - grassHeight;
    grass.transform().SetLocalPosition({0, grassTop - grassHeight * 0.5f});

    // The soil's top edge is the grass's bottom edge: any gap shows the sky through the ground.
    // Tiles are laid from the sprite's bottom and the last row is cut, so the soil is a whole
    // number of tiles tall; its top row then continues the soil painted in the grass tile, and
    // what is left over hangs below the collider's bottom, where nothing stands.
    GameObject& soil = scene.CreateObject("Soil", &ground.transform());
    auto& soilRenderer =
        soil.AddComponent<SpriteRenderer>(ArtSprite("soil", [] { return PaintSoilTile(3, 1, 1); }));
    soilRenderer.drawMode = SpriteDrawMode::Tiled;
    const float soilTile = soilRenderer.sprite ? soilRenderer.sprite->size().y : 1.0f;
    const float soilNeeded = grassBottom + layout.depth * 0.5f;
    const float soilHeight = std::max(1.0f, std::ceil(soilNeeded / soilTile - 1e-4f)) * soilTile;
    soilRenderer.size = {layout.width, soilHeight};
    soilRenderer.sortingOrder = 1;
    soil.transform().SetLocalPosition({0, grassBottom - soilHeight * 0.5f});
    return ground;
}

GameObject& BuildDeepSoil(Scene& scene, Vec2 min, Vec2 max) {
    GameObject& deep = scene.CreateObject("Deep Soil");
    // Big tiles keep a wide fill to a few hundred quads.
    auto& renderer = deep.AddComponent<SpriteRenderer>(
        ArtSprite("deep soil", [] { return PaintSoilTile(5, 8, 8); }));
    renderer.drawMode = SpriteDrawMode::Tiled;
    renderer.size = max - min;
    renderer.sortingOrder = 0;  // behind the strips' soil and grass
    deep.transform().SetPosition((min + max) * 0.5f);
    return deep;
}

}  // namespace qb
