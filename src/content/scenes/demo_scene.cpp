/*
 * Registers two crate templates and builds a small world that drops fifteen crates on the grass.
 * The scene asks for its crates by template name, so some registration under those names has to
 * come before BuildDemoScene. Both templates share MakeCrate and differ in name, picture and mass.
 */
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
        return MakeCrate(s, "Wooden Crate",
                         ArtSprite("wooden crate", [] { return PaintWoodenCrate(11); }), 8.0f);
    });
    Templates::Register("Metal Crate", [](Scene& s) -> GameObject& {
        return MakeCrate(s, "Metal Crate",
                         ArtSprite("metal crate", [] { return PaintMetalCrate(5); }), 20.0f);
    });
}

void BuildDemoScene(Scene& scene) {
    BuildMainCamera(scene, 6.0f, {0, 4.5f});
    BuildSkyBackdrop(scene, {0, 5.5f});
    BuildGrassGround(scene, {.top = kGroundTop});
    // Three leaning towers dropped onto the ground: each box sits further out than the one
    // below, so the towers topple, the crates tumble into each other and come to rest side
    // by side on the grass.
    const char* kinds[] = {"Wooden Crate", "Metal Crate"};
    int n = 0;
    for (int tower = 0; tower < 3; ++tower) {
        for (int level = 0; level < 5; ++level, ++n) {
            // Each level moves out 0.42, so the four upper crates centre about 1.05 beyond the
            // lowest, well past its edge at 0.5. Levels rise by 1.02, leaving a gap of 0.02
            // between boxes one unit high.
            float x = -9.5f + static_cast<float>(tower) * 6.0f + static_cast<float>(level) * 0.42f;
            float y = kGroundTop + 1.0f + static_cast<float>(level) * 1.02f;
            // The count runs on across towers, so crates 3, 7 and 11 are metal, one per tower and
            // each a level lower.
            scene.Instantiate(kinds[n % 4 == 3 ? 1 : 0], {x, y}, 0.0f);
        }
    }
}

}  // namespace qb
