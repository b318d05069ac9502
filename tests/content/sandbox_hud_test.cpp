// The sandbox HUD on a real offscreen window at a desktop size and two phone sizes: the panel
// that stops following stands clear of Undo and Clear, the desktop HUD's panels never cover one
// another, and the player-control sticks stand clear of the creature they steer. Where
// things are is read back the way scripted play finds them: the button locator and the
// rectangles the panels reserved in the UI layout.
#include "content/scenes/sandbox_hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/settings_store.h"
#include "common/statistics_manager.h"
#include "content/creatures/creature_catalogue.h"
#include "content/creatures/creature_variants.h"
#include "content/creatures/fruit_humanoid.h"
#include "content/scenes/register_content.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/harness/scene_builders.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_window.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "tools/context_menu_view.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

// The sandbox scene running with a UI on a window of one size.
class SandboxOnScreen {
  public:
    // `dpi` 0: the offscreen driver's (none), sized from the height alone as on a desktop.
    explicit SandboxOnScreen(PixelSize size, float dpi = 0) {
        window_ = GlWindow::Create({.size = size, .highDpi = false});
        if (!window_) return;
        UiContextDef def;
        def.displayDpi = dpi;
        ui_ = UiContext::Create(*window_, def);
        SetCurrentUi(ui_.get());
        SetCurrentInput(&input_);
        RegisterContent();
        scene = std::make_unique<Scene>("sandbox", 1);
        SceneBuilders::Build("sandbox", *scene);
    }
    ~SandboxOnScreen() {
        scene.reset();
        SetCurrentInput(nullptr);
        SetCurrentUi(nullptr);
        ui_.reset();  // before the window whose context it draws with
        window_.reset();
    }
    SandboxOnScreen(const SandboxOnScreen&) = delete;
    SandboxOnScreen& operator=(const SandboxOnScreen&) = delete;

    bool IsOpen() const { return ui_ && scene; }
    UiLayout& Layout() { return ui_->Layout(); }  // the last frame's reservations
    Vec2 ToScreen(Vec2 uiPoint) const { return ui_->ToScreen({uiPoint.x, uiPoint.y}); }
    // A world point in UI points (y down from the top-left corner).
    Vec2 ToUi(Vec2 world) const {
        const Camera* camera = scene->FindObjectOfType<Camera>();
        const ImVec2 p = ui_->ToUi(camera->WorldToScreenPoint(world));
        return {p.x, p.y};
    }

    // Whole game frames; auto-sized panels take their size in the first two.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            input_.EndFrame();
            input_.BeginFrame();
            ui_->NewFrame(input_, 1.0f / 60);
            scene->Frame(1.0f / 60);
            ui_->Render();
        }
    }

    std::unique_ptr<Scene> scene;

  private:
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<UiContext> ui_;
    Input input_;
};

std::string Describe(const UiRect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") - (" +
           std::to_string(r.max.x) + ", " + std::to_string(r.max.y) + ")";
}

TEST(SandboxHud, StopFollowingStandsClearOfUndoAndClear) {
    for (PixelSize size : {PixelSize{1280, 720}, PixelSize{844, 390}, PixelSize{390, 844}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        SandboxOnScreen sandbox(size);
        ASSERT_TRUE(sandbox.IsOpen()) << "no GL 3.3 context on the offscreen driver";
        sandbox.Frames(2);
        ASSERT_TRUE(ContextActions::Instance);
        ContextActions::Instance->isStopFollowingShown = true;  // what following an object shows
        sandbox.Frames(3);

        const std::optional<UiRect> panel = sandbox.Layout().Find(kStopButtonsPanel);
        const std::optional<UiRect> stop = ButtonLocator::RectOf("Stop following");
        ASSERT_TRUE(panel && stop);
        for (const char* label : {"Undo", "Clear"}) {
            const std::optional<UiRect> button = ButtonLocator::RectOf(label);
            ASSERT_TRUE(button) << label;
            EXPECT_FALSE(panel->Intersects(*button))
                << label << " " << Describe(*button) << " under the panel " << Describe(*panel);
        }
        const std::optional<UiRect> topBar = sandbox.Layout().Find(SandboxHud::kTopBarPanel);
        ASSERT_TRUE(topBar);
        EXPECT_FALSE(panel->Intersects(*topBar)) << Describe(*panel) << " on " << Describe(*topBar);
        const UiRect display = sandbox.Layout().Display();
        EXPECT_GE(stop->min.x, display.min.x);
        EXPECT_LE(stop->max.x, display.max.x);
    }
}

// The player control of an apple standing on the ground: the HUD's panels never cover one
// another, and the sticks stand where the hands using them reach without covering the
// creature: on a desktop window in the top corners, above the creature's head; on a phone on
// the inventory, beside the tool column, where the thumbs rest.
TEST(SandboxHud, PlayerControlsStandClearOfPanelsAndOfTheCreature) {
    struct Case {
        PixelSize size;
        float dpi;
        bool thumbs;
    };
    for (const Case& c : {Case{{1280, 720}, 0, false}, Case{{1280, 720}, 96, false},
                          Case{{2400, 1080}, 405, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width << " x " << c.size.height << " @ " << c.dpi);
        SandboxOnScreen sandbox(c.size, c.dpi);
        ASSERT_TRUE(sandbox.IsOpen()) << "no GL 3.3 context on the offscreen driver";
        Ref<HumanoidBehaviour> apple;
        {
            Scene::BuildScope build(*sandbox.scene);
            GameObject& root = BuildFruitHumanoid(*sandbox.scene, ApplePlan());
            root.transform().SetPosition({0, 1});
            apple = Ref<HumanoidBehaviour>(root.GetComponentInChildren<HumanoidBehaviour>(true));
        }
        sandbox.Frames(2);
        ASSERT_TRUE(apple.Get());
        apple.Get()->SetHumanoidControl();
        ContextActions::Instance->isStopFollowingShown = true;
        sandbox.Frames(3);

        const UiLayout& layout = sandbox.Layout();
        for (const char* id : {"top bar", "tool column", "inventory", "control panel",
                               "walk joystick", "arm joystick", "control actions", "stop buttons"})
            EXPECT_TRUE(layout.Find(id)) << id << " was not drawn";
        const auto& reserved = layout.Reserved();
        for (size_t i = 0; i < reserved.size(); ++i)
            for (size_t j = i + 1; j < reserved.size(); ++j)
                EXPECT_FALSE(reserved[i].rect.Intersects(reserved[j].rect))
                    << reserved[i].id << " " << Describe(reserved[i].rect) << " and "
                    << reserved[j].id << " " << Describe(reserved[j].rect);

        const UiRect inventory = *layout.Find("inventory"), tools = *layout.Find("tool column");
        const UiRect walk = *layout.Find("walk joystick"), arm = *layout.Find("arm joystick");
        const float near = sandbox.Layout().Display().max.y * 0.05f;
        EXPECT_GT(walk.min.x, tools.max.x);
        EXPECT_LT(walk.min.x, tools.max.x + near);
        if (c.thumbs) {
            EXPECT_LT(walk.max.y, inventory.min.y);
            EXPECT_GT(walk.max.y, inventory.min.y - near);
            continue;
        }
        // Creatures stand on the ground (y = 0) and are at most 2.2 units tall: wherever one
        // stands in view, the sticks and the buttons beside them leave it in view.
        const float head = sandbox.ToUi({0, 2.2f}).y, ground = sandbox.ToUi({0, 0}).y;
        for (const char* id : {"walk joystick", "arm joystick", "control actions"}) {
            const UiRect r = *layout.Find(id);
            EXPECT_TRUE(r.max.y < head || r.min.y > ground)
                << id << " " << Describe(r) << " over the creatures, between y = " << head
                << " and " << ground;
        }
        EXPECT_LT(arm.max.y, inventory.min.y);
    }
}

// The context menu of a creature and its "More Poses >" panel stand beside the creature, inside
// the window, never over it, on a desktop window and on a phone; "Delete" stands in the same
// place on a creature's menu as on a crate's.
TEST(SandboxHud, ContextMenuStandsBesideItsObject) {
    for (const auto& [size, dpi] :
         {std::pair{PixelSize{1280, 720}, 0.0f}, std::pair{PixelSize{2400, 1080}, 405.0f}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        SandboxOnScreen sandbox(size, dpi);
        ASSERT_TRUE(sandbox.IsOpen()) << "no GL 3.3 context on the offscreen driver";
        GameObject* body = nullptr;
        GameObject* crate = nullptr;
        {
            Scene::BuildScope build(*sandbox.scene);
            GameObject& root = BuildFruitHumanoid(*sandbox.scene, ApplePlan());
            root.transform().SetPosition({0, 1});
            body = &root.GetComponentInChildren<HumanoidBehaviour>(true)->gameObject();
            crate = sandbox.scene->Instantiate("Wooden Crate", {3, 0.5f});
        }
        ASSERT_TRUE(crate);
        sandbox.Frames(3);
        // Opens the menu for `object` as a press on it would, the sub-panel too when asked.
        auto open = [&](GameObject& object, bool poses) {
            ContextMenu& menu = *ContextMenu::Instance;
            menu.hitObject = Ref<GameObject>(object);
            menu.hitObjectBehaviour =
                Ref<PhysicalBehaviour>(object.GetComponent<PhysicalBehaviour>());
            const Vec2 at = sandbox.ToUi(object.transform().position());
            menu.menuPosition = sandbox.ToScreen(at);
            ContextMenu::isContextOpened = true;
            menu.ManageButtons();
            sandbox.Frames(2);
            if (poses) {
                ASSERT_TRUE(ContextButton::Instance->PressLabel("More Poses >"));
            }
            sandbox.Frames(2);
        };
        open(*body, true);
        const UiLayout& layout = sandbox.Layout();
        const std::optional<UiRect> menu = layout.Find(kContextMenuPanel);
        const std::optional<UiRect> poses = layout.Find(kContextExtraFieldPanel);
        const std::optional<UiRect> creatureDelete = ButtonLocator::RectOf("Delete");
        ASSERT_TRUE(menu && poses && creatureDelete);
        // The apple as drawn: the pictures of all its living parts (the only creature here).
        std::vector<LivingPart*> parts;
        sandbox.scene->FindObjectsOfType(parts);
        ASSERT_FALSE(parts.empty());
        Bounds drawn;
        for (const LivingPart* part : parts)
            if (const auto* picture = part->gameObject().GetComponent<SpriteRenderer>())
                drawn.Encapsulate(picture->bounds());
        const Vec2 a = sandbox.ToUi(drawn.min()), b = sandbox.ToUi(drawn.max());
        const UiRect appleRect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                               {std::max(a.x, b.x), std::max(a.y, b.y)}};
        const UiRect display = layout.Display();
        for (const UiRect& panel : {*menu, *poses}) {
            EXPECT_FALSE(panel.Intersects(appleRect))
                << Describe(panel) << " over " << Describe(appleRect);
            EXPECT_GE(panel.min.x, display.min.x);
            EXPECT_GE(panel.min.y, display.min.y);
            EXPECT_LE(panel.max.x, display.max.x);
            EXPECT_LE(panel.max.y, display.max.y);
        }
        EXPECT_FALSE(menu->Intersects(*poses));
        const Vec2 deleteInCreatureMenu = creatureDelete->min - menu->min;

        ContextMenu::isContextOpened = false;
        sandbox.Frames(2);
        open(*crate, false);
        const std::optional<UiRect> crateMenu = sandbox.Layout().Find(kContextMenuPanel);
        const std::optional<UiRect> crateDelete = ButtonLocator::RectOf("Delete");
        ASSERT_TRUE(crateMenu && crateDelete);
        const Vec2 deleteInCrateMenu = crateDelete->min - crateMenu->min;
        EXPECT_NEAR(deleteInCrateMenu.x, deleteInCreatureMenu.x, 0.5f);
        EXPECT_NEAR(deleteInCrateMenu.y, deleteInCreatureMenu.y, 0.5f);
    }
}

// The first start shows how to play once: the next start, in the same data folder, does not.
// The hint takes no input (the world under it stays playable) and goes at a press once read.
TEST(SandboxHud, FirstStartHintShowsOnce) {
    SettingsStore::Get().SetInt(SandboxHud::kFirstStartHintKey, 0);
    {
        SandboxOnScreen sandbox({1280, 720});
        ASSERT_TRUE(sandbox.IsOpen()) << "no GL 3.3 context on the offscreen driver";
        sandbox.Frames(2);
        SandboxHud* hud = sandbox.scene->FindObjectOfType<SandboxHud>();
        ASSERT_TRUE(hud);
        EXPECT_TRUE(hud->hintShown);
        EXPECT_EQ(SettingsStore::Get().GetInt(SandboxHud::kFirstStartHintKey), 1);
        sandbox.Frames(static_cast<int>(SandboxHud::kHintMostSeconds * 60) + 2);
        EXPECT_FALSE(hud->hintShown);
    }
    SandboxOnScreen again({1280, 720});
    ASSERT_TRUE(again.IsOpen());
    again.Frames(2);
    EXPECT_FALSE(again.scene->FindObjectOfType<SandboxHud>()->hintShown);
}

// The statistics screen lists the kills of every creature kind the inventory offers, counted or
// not yet.
TEST(SandboxStatistics, EveryCreatureKindIsListed) {
    RegisterContent();
    Scene scene("sandbox", 1);
    ASSERT_TRUE(SceneBuilders::Build("sandbox", scene));
    StatisticsManager* statistics = StatisticsManager::Instance;
    ASSERT_TRUE(statistics);
    statistics->UpdateStatisticsUI();
    // Kills are counted per fruit kind: the zombie and spider variants count as their fruit.
    std::vector<StarterItem> creatures = CreatureCatalogue();
    std::erase_if(creatures, [](const StarterItem& creature) {
        return creature.id == kZombieAppleId || creature.id == kSpiderGrapeId;
    });
    EXPECT_EQ(statistics->fruitsContent.size(), creatures.size());
    for (const StarterItem& creature : creatures) {
        // Lines name the kind by the first word of its name: "Watermelon" for the Fellow.
        const std::string kind = creature.name.substr(0, creature.name.find(' '));
        EXPECT_TRUE(std::any_of(statistics->fruitsContent.begin(), statistics->fruitsContent.end(),
                                [&](const std::string& line) {
                                    return line.find(" " + kind + " ") != std::string::npos;
                                }))
            << creature.name << " has no line";
    }
}

}  // namespace
}  // namespace qb
