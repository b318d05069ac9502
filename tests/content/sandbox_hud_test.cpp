// The sandbox HUD on a real offscreen window at a desktop size and two phone sizes: the panel
// that stops following stands clear of Undo and Clear, the desktop HUD's panels never cover one
// another, and the player-control sticks stand on the inventory beside the tool column. Where
// things are is read back the way scripted play finds them: the button locator and the
// rectangles the panels reserved in the UI layout.
#include "content/scenes/sandbox_hud.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/creatures/fruit_humanoid.h"
#include "content/scenes/register_content.h"
#include "creatures/humanoid_behaviour.h"
#include "platform/core/scene.h"
#include "platform/harness/scene_builders.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/gl_window.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/context_actions.h"
#include "tools/context_menu_view.h"

namespace qb {
namespace {

// The sandbox scene running with a UI on a window of one size.
class SandboxOnScreen {
  public:
    explicit SandboxOnScreen(PixelSize size) {
        window_ = GlWindow::Create({.size = size, .highDpi = false});
        if (!window_) return;
        ui_ = UiContext::Create(*window_);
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

TEST(SandboxHud, DesktopPanelsAndPlayerControlsNeverCoverOneAnother) {
    SandboxOnScreen sandbox({1280, 720});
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
    for (const char* id : {"top bar", "tool column", "inventory", "control panel", "walk joystick",
                           "arm joystick", "control actions", "stop buttons"})
        EXPECT_TRUE(layout.Find(id)) << id << " was not drawn";
    const auto& reserved = layout.Reserved();
    for (size_t i = 0; i < reserved.size(); ++i)
        for (size_t j = i + 1; j < reserved.size(); ++j)
            EXPECT_FALSE(reserved[i].rect.Intersects(reserved[j].rect))
                << reserved[i].id << " " << Describe(reserved[i].rect) << " and " << reserved[j].id
                << " " << Describe(reserved[j].rect);

    // The sticks stand on the inventory, the walk stick right beside the tool column.
    const UiRect inventory = *layout.Find("inventory"), tools = *layout.Find("tool column");
    const UiRect walk = *layout.Find("walk joystick");
    EXPECT_LT(walk.max.y, inventory.min.y);
    EXPECT_GT(walk.max.y, inventory.min.y - 30);
    EXPECT_GT(walk.min.x, tools.max.x);
    EXPECT_LT(walk.min.x, tools.max.x + 30);
}

}  // namespace
}  // namespace qb
