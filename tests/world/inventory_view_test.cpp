// The drawn inventory on a real offscreen window, worked by a scripted finger: a cell dragged
// up out of the panel and released over the world spawns its item under the finger; one
// released back over the panel spawns nothing.
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/input/current_input.h"
#include "platform/render/camera.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_harness.h"
#include "world/time_manager.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

class InventoryViewTest : public UiHarness {
  protected:
    void SetUp() override {
        UiHarness::SetUp();
        if (HasFatalFailure()) return;
        world = std::make_unique<WorldFixture>();
        GameObject& camera = world->scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>().orthographicSize = 5;
        SetCurrentInput(&input);
        SetCurrentUi(ui.get());
        Frames(3);
    }
    void TearDown() override {
        SetCurrentInput(nullptr);
        SetCurrentUi(nullptr);
        world.reset();
        UiHarness::TearDown();
    }
    void Frames(int count, std::initializer_list<InputEvent> events = {}) {
        for (int i = 0; i < count; ++i) {
            Frame(i == 0 ? events : std::initializer_list<InputEvent>{}, [this] {
                if (hudHidden) return;
                world->inventory->Draw(*ui);
                ImGui::Begin("##time");
                world->clock->DrawControls(*ui);
                ImGui::End();
            });
            world->scene.Frame(1.0f / 60);
        }
    }
    // Screen point (pixels, y up) of the first cell on the open page, where the last frame
    // drew it.
    Vec2 FirstCellPoint() {
        const std::vector<int>& cells = world->inventory->shownCells();
        EXPECT_FALSE(cells.empty());
        ImVec2 center;
        if (cells.empty() || !world->inventory->LastDrawnCellCenter(cells.front(), center)) {
            ADD_FAILURE() << "the first cell was not drawn";
            return {};
        }
        return ui->ToScreen(center);
    }
    std::unique_ptr<WorldFixture> world;
    bool hudHidden = false;
};

TEST_F(InventoryViewTest, CellDraggedOntoTheWorldSpawnsUnderTheFinger) {
    Vec2 cell = FirstCellPoint();
    Vec2 world_point{640, 500};  // above the panel, right of the screen centre line
    Frames(1, {Finger(1, TouchAction::Began, cell)});
    Frames(1, {Finger(1, TouchAction::Moved, cell + Vec2{0, 60})});
    ASSERT_GE(world->inventory->draggedCell, 0) << "moving up out of the row starts a cell drag";
    EXPECT_TRUE(world->inventory->spawnedCells[static_cast<size_t>(world->inventory->draggedCell)]
                    .spawnedPreview);
    Frames(2, {Finger(1, TouchAction::Moved, world_point)});
    Frames(1, {Finger(1, TouchAction::Ended, world_point)});
    Frames(1);

    EXPECT_EQ(world->inventory->draggedCell, -1);
    ASSERT_EQ(world->registry->createdObjects.size(), 1u);
    GameObject* spawned = world->registry->createdObjects[0].Get();
    ASSERT_NE(spawned, nullptr);
    Vec2 expected = Utility::MainCamera(world->scene)->ScreenToWorldPoint(world_point);
    EXPECT_NEAR(spawned->transform().position().x, expected.x, 0.05f);
    EXPECT_NEAR(spawned->transform().position().y, expected.y, 0.2f);
}

TEST_F(InventoryViewTest, CellReleasedBackOverThePanelSpawnsNothing) {
    Vec2 cell = FirstCellPoint();
    Frames(1, {Finger(1, TouchAction::Began, cell)});
    Frames(1, {Finger(1, TouchAction::Moved, cell + Vec2{0, 60})});
    ASSERT_GE(world->inventory->draggedCell, 0);
    Frames(1, {Finger(1, TouchAction::Moved, cell)});
    Frames(1, {Finger(1, TouchAction::Ended, cell)});
    Frames(1);
    EXPECT_EQ(world->inventory->draggedCell, -1);
    EXPECT_TRUE(world->registry->allObjects.empty());
}

TEST_F(InventoryViewTest, DragStartedBeforeTheHudWasHiddenStillEnds) {
    Vec2 cell = FirstCellPoint();
    Frames(1, {Finger(1, TouchAction::Began, cell)});
    Frames(1, {Finger(1, TouchAction::Moved, cell + Vec2{0, 60})});
    ASSERT_GE(world->inventory->draggedCell, 0);
    hudHidden = true;
    Frames(1, {Finger(1, TouchAction::Moved, {300, 600})});
    Frames(1, {Finger(1, TouchAction::Ended, {300, 600})});
    Frames(1);
    EXPECT_EQ(world->inventory->draggedCell, -1);
    EXPECT_EQ(world->registry->createdObjects.size(), 1u);
}

TEST_F(InventoryViewTest, TimeButtonsWorkFromTheScreen) {
    const ImGuiWindow* bar = ImGui::FindWindowByName("##time");
    ASSERT_NE(bar, nullptr);
    const float target = ui->Metrics().touchTarget;
    Vec2 pause = ui->ToScreen(
        {bar->DC.CursorStartPos.x + target * 0.5f, bar->DC.CursorStartPos.y + target * 0.5f});
    Frames(1, {Finger(2, TouchAction::Began, pause)});
    Frames(1, {Finger(2, TouchAction::Ended, pause)});
    Frames(1);
    EXPECT_TRUE(TimeManager::isPaused);
    EXPECT_EQ(world->clock->timePercent, "0\n%");
}

}  // namespace
}  // namespace qb::test
