#include "content/scenes/demo_scene.h"

#include "content/art/metal_crate_art.h"
#include "content/art/wooden_crate_art.h"
#include "content/scenes/art_sprites.h"
#include "content/scenes/scene_parts.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

namespace {
constexpr float kGroundTop = 0.0f;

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
    BuildMainCamera(scene, 6.0f, {0, 4.5f});
    BuildSkyBackdrop(scene, {0, 5.5f});
    BuildGrassGround(scene, {.top = kGroundTop});
    // A pyramid dropped from above the ground: the rows fall onto each other and settle.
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
