#include "content/scenes/demo_scene.h"

#include "content/art/art_units.h"
#include "content/art/ground_tile_art.h"
#include "content/art/metal_crate_art.h"
#include "content/art/sky_backdrop_art.h"
#include "content/art/wooden_crate_art.h"
#include "content/scenes/art_sprites.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

namespace {
constexpr float kGroundTop = 0.0f;
constexpr float kGroundWidth = 60.0f;
constexpr float kGroundDepth = 4.0f;

GameObject& MakeCrate(Scene& scene, const char* name, SpritePtr sprite, float mass) {
    GameObject& crate = scene.CreateObject(name);
    auto& renderer = crate.AddComponent<SpriteRenderer>(std::move(sprite));
    renderer.sortingOrder = 10;
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetMass(mass);
    auto& collider = crate.AddComponent<BoxCollider>();
    collider.SetSize({1.0f, 1.0f});
    return crate;
}

void BuildBackdrop(Scene& scene) {
    GameObject& sky = scene.CreateObject("Sky");
    auto& renderer = sky.AddComponent<SpriteRenderer>(
        ArtSprite("sky", [] { return PaintSkyBackdrop(7, {.width = 512, .height = 256, .repeats = 1}); }));
    renderer.SetSortingLayer("Background");
    renderer.drawMode = SpriteDrawMode::Tiled;
    renderer.size = {16.0f * 8, 8.0f};
    sky.transform().SetPosition({0, 5.5f});
    sky.transform().SetLocalScale({1.6f, 1.6f, 1});
}

void BuildGround(Scene& scene) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, kGroundTop - kGroundDepth * 0.5f});
    auto& collider = ground.AddComponent<BoxCollider>();
    collider.SetSize({kGroundWidth, kGroundDepth});

    // Grass along the top, soil below it, both tiled across the whole width.
    GameObject& grass = scene.CreateObject("Grass", &ground.transform());
    auto& grassRenderer = grass.AddComponent<SpriteRenderer>(ArtSprite("grass", [] { return PaintGrassTile(3, 1); }));
    grassRenderer.drawMode = SpriteDrawMode::Tiled;
    float grassHeight = grassRenderer.sprite ? grassRenderer.sprite->size().y : 1.0f;
    grassRenderer.size = {kGroundWidth, grassHeight};
    grassRenderer.sortingOrder = 2;
    grass.transform().SetLocalPosition({0, kGroundDepth * 0.5f - grassHeight * 0.5f + 0.25f});

    GameObject& soil = scene.CreateObject("Soil", &ground.transform());
    auto& soilRenderer = soil.AddComponent<SpriteRenderer>(ArtSprite("soil", [] { return PaintSoilTile(3, 1, 1); }));
    soilRenderer.drawMode = SpriteDrawMode::Tiled;
    soilRenderer.size = {kGroundWidth, kGroundDepth - grassHeight + 0.25f};
    soilRenderer.sortingOrder = 1;
    soil.transform().SetLocalPosition({0, -grassHeight * 0.5f});
}

void BuildCamera(Scene& scene, float orthographicSize, Vec2 position) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = Color::FromRGBA8(150, 200, 235);
    cameraObject.transform().SetPosition(position);
}
}  // namespace

void RegisterDemoTemplates() {
    Templates::Register("Wooden Crate", [](Scene& s) -> GameObject& {
        return MakeCrate(s, "Wooden Crate", ArtSprite("wooden crate", [] { return PaintWoodenCrate(11); }), 8.0f);
    });
    Templates::Register("Metal Crate", [](Scene& s) -> GameObject& {
        return MakeCrate(s, "Metal Crate", ArtSprite("metal crate", [] { return PaintMetalCrate(5); }), 20.0f);
    });
}

void BuildDemoScene(Scene& scene) {
    RegisterDemoTemplates();
    BuildCamera(scene, 6.0f, {0, 4.5f});
    BuildBackdrop(scene);
    BuildGround(scene);
    // A leaning stack: each row sits a little off the one below, so it topples and settles.
    const char* kinds[] = {"Wooden Crate", "Metal Crate"};
    int n = 0;
    for (int row = 0; row < 5; ++row) {
        int across = 5 - row;
        for (int i = 0; i < across; ++i, ++n) {
            float x = -2.0f + static_cast<float>(i) * 1.02f + static_cast<float>(row) * 0.62f;
            float y = kGroundTop + 2.5f + static_cast<float>(row) * 1.3f;
            scene.Instantiate(kinds[n % 3 == 2 ? 1 : 0], {x, y}, row == 4 ? 8.0f : 0.0f);
        }
    }
}

}  // namespace qb
