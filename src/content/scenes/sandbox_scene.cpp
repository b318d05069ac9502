#include "content/scenes/sandbox_scene.h"

#include "common/audio_manager.h"
#include "common/dialogue_manager.h"
#include "common/settings.h"
#include "common/statistics_manager.h"
#include "content/art/ui_icon_art.h"
#include "content/creatures/creature_icons.h"
#include "content/scenes/art_sprites.h"
#include "content/scenes/sandbox_hud.h"
#include "content/scenes/scene_parts.h"
#include "creatures/creature_services.h"
#include "platform/core/scene.h"
#include "tools/selection_services.h"
#include "tools/tool_services.h"
#include "world/time_manager.h"
#include "world/world_services.h"

namespace qb {

namespace {
SpritePtr GlyphSprite(UiGlyph glyph) {
    return ArtSprite("ui glyph " + std::to_string(static_cast<int>(glyph)),
                     [glyph] { return PaintUiGlyph(glyph); });
}

// The creature kinds whose kills the statistics screen counts, and the boss. Creatures carry
// these ids; the boss's is 4.
std::vector<StatisticData> SandboxStatistics() {
    return {
        {StatisticType::DestroyedCount, "Apple", 1, false},
        {StatisticType::DestroyedCount, "Orange", 2, false},
        {StatisticType::DestroyedCount, "Lemon", 3, false},
        {StatisticType::DestroyedCount, "Watermelon", 5, false},
        {StatisticType::DestroyedCount, "Grape", 6, false},
        {StatisticType::DefeatedBoss, "Shadow Keeper", 4, false},
    };
}
}  // namespace

void BuildSandboxScene(Scene& scene) {
    // Services first: everything spawned later finds them through their Instance. The
    // scene is built inside one build scope, so they all wake once everything exists.
    GameObject& frontend = scene.CreateObject("Frontend Services");
    frontend.AddComponent<Settings>();
    frontend.AddComponent<AudioManager>();
    frontend.AddComponent<DialogueManager>();
    frontend.AddComponent<StatisticsManager>().statistics = SandboxStatistics();

    GameObject& services = CreateWorldServices(scene);
    auto& clock = *services.GetComponent<TimeManager>();
    // The pause button shows "pause" while the world runs and "play" while it is paused.
    clock.resumedSprite = GlyphSprite(UiGlyph::Pause);
    clock.pausedImage = clock.resumedSprite;
    clock.pausedSprite = GlyphSprite(UiGlyph::Play);
    services.AddComponent<SandboxHud>();
    CreateSelectionServices(scene);
    CreateCreatureServices(scene);  // player control of a creature, creature menu rows
    RegisterCreatureStatisticIcons();

    // The ground line sits a third up the screen, clear of the inventory panel.
    BuildMainCamera(scene, 7.0f, {0, 2.6f});
    CreateToolServices(scene);  // camera controls, pointer ray, drag tool, tool switch
    BuildSkyBackdrop(scene, {0, 6.0f});
    BuildGrassGround(scene, {.top = 0.0f, .width = 120.0f, .depth = 6.0f});
}

}  // namespace qb
