#include "content/scenes/sandbox_scene.h"

#include "common/audio_manager.h"
#include "common/dialogue_manager.h"
#include "common/settings.h"
#include "common/statistics_manager.h"
#include "content/art/ui_icon_art.h"
#include "content/creatures/creature_icons.h"
#include "content/items/item_sounds.h"
#include "content/scenes/art_sprites.h"
#include "content/scenes/sandbox_hud.h"
#include "content/scenes/scene_parts.h"
#include "creatures/creature_services.h"
#include "machines/color_picker_manager.h"
#include "machines/wire_tool.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "tools/selection_services.h"
#include "tools/tool_services.h"
#include "world/time_manager.h"
#include "world/world_floor.h"
#include "world/world_services.h"

namespace qb {

namespace {
SpritePtr GlyphSprite(UiGlyph glyph) {
    return ArtSprite("ui glyph " + std::to_string(static_cast<int>(glyph)),
                     [glyph] { return PaintUiGlyph(glyph); });
}

// The valley floor runs across the camera's bounds; past each end the land rises in two steps
// to a plateau wide enough to reach past the widest zoomed-out view. Soil fills the view's
// whole depth below, and anything that still falls off the far ends is removed at the floor.
constexpr float kValleyHalfWidth = 60;
constexpr float kLandHalfWidth = 224;
constexpr float kGroundBottom = -6;
constexpr float kFloorDepth = -50;  // below the lowest view (camera y -2, half-height 30)
struct Terrace {
    float inner, outer, top;  // distance from the middle of the map; height of the surface
};
constexpr Terrace kTerraces[] = {{60, 63, 2.0f}, {63, 66, 4.5f}, {66, kLandHalfWidth, 8.0f}};

void BuildSandboxLand(Scene& scene) {
    BuildGrassGround(scene, {.top = 0.0f, .width = kValleyHalfWidth * 2, .depth = -kGroundBottom});
    for (float side : {-1.0f, 1.0f})
        for (const Terrace& t : kTerraces)
            BuildGrassGround(scene, {.top = t.top,
                                     .width = t.outer - t.inner,
                                     .depth = t.top - kGroundBottom,
                                     .centerX = side * (t.inner + t.outer) * 0.5f});
    BuildDeepSoil(scene, {-kLandHalfWidth, kFloorDepth + 6},
                  {kLandHalfWidth, kGroundBottom + 0.5f});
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

// The interface's sounds, from the sound library: variation 0 each, since a control should
// sound the same every time it is pressed.
void AssignInterfaceSounds(AudioManager& audio) {
    auto first = [](std::string_view name) {
        const auto& clips = NamedSounds(name);
        return clips.empty() ? AudioClip() : clips.front();
    };
    audio.clickSound = first("ui_tap");
    auto set = [&](InterfaceSound sound, std::string_view name) {
        audio.interfaceSounds[static_cast<size_t>(sound)] = first(name);
    };
    set(InterfaceSound::Confirm, "ui_confirm");
    set(InterfaceSound::Cancel, "ui_cancel");
    set(InterfaceSound::MenuOpen, "ui_menu_open");
    set(InterfaceSound::MenuClose, "ui_menu_close");
    set(InterfaceSound::Page, "ui_page_flip");
    set(InterfaceSound::Spawn, "spawn_pop");
}

}  // namespace

void BuildSandboxScene(Scene& scene) {
    // Services first: everything spawned later finds them through their Instance. The
    // scene is built inside one build scope, so they all wake once everything exists.
    GameObject& frontend = scene.CreateObject("Frontend Services");
    frontend.AddComponent<Settings>();
    AssignInterfaceSounds(frontend.AddComponent<AudioManager>());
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
    GameObject& camera = BuildMainCamera(scene, 7.0f, {0, 2.6f});
    CreateToolServices(scene);  // camera controls, pointer ray, drag tool, tool switch
    CreateWireToolService(scene);
    services.AddComponent<ColorPickerManager>();
    GameObject& sky = BuildSkyBackdrop(scene, {0, 6.0f}, kLandHalfWidth * 2);
    // Above the strip the sky goes on in its top colour.
    camera.GetComponent<Camera>()->backgroundColor = SkyTopColor(sky);
    BuildSandboxLand(scene);
    services.AddComponent<WorldFloor>().depth = kFloorDepth;
}

}  // namespace qb
