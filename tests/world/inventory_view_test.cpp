// The drawn inventory on a real offscreen window, worked by a scripted finger: a cell pulled
// out of its row in any direction and released over the world spawns its item under the
// finger; one released back over the panel spawns nothing; a sideways swipe in the row only
// scrolls it.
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

// A cell comes out in whatever direction it is pulled, as long as the finger leaves the
// cell's row; a sideways swipe that stays in the row scrolls the row and spawns nothing.
struct PullCase {
    const char* name;
    Vec2 to;    // where the finger goes from the cell's centre (pixels, y up)
    int steps;  // move events on the way
    bool pullsOut;
};

class InventoryPull : public InventoryViewTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(InventoryPull, LeavingTheRowPullsTheCellOutAndStayingInItScrolls) {
    const PullCase c = GetParam();
    Vec2 cell = FirstCellPoint();
    Frames(1, {Finger(1, TouchAction::Began, cell)});
    for (int i = 1; i <= c.steps; ++i)
        Frames(1, {Finger(1, TouchAction::Moved,
                          cell + c.to * (static_cast<float>(i) / static_cast<float>(c.steps)))});
    const int dragged = world->inventory->draggedCell;
    ImVec2 drawn;
    ASSERT_TRUE(
        world->inventory->LastDrawnCellCenter(world->inventory->shownCells().front(), drawn));
    const float followed = ui->ToScreen(drawn).x - cell.x;
    Vec2 release = c.pullsOut ? Vec2{640, 500} : cell + c.to;
    if (c.pullsOut) Frames(2, {Finger(1, TouchAction::Moved, release)});
    Frames(1, {Finger(1, TouchAction::Ended, release)});
    Frames(1);

    EXPECT_EQ(world->inventory->draggedCell, -1);
    if (c.pullsOut) {
        EXPECT_GE(dragged, 0) << c.name;
        EXPECT_EQ(world->registry->createdObjects.size(), 1u) << c.name;
    } else {
        EXPECT_EQ(dragged, -1) << c.name;
        EXPECT_TRUE(world->registry->allObjects.empty()) << c.name;
        // The row followed the finger (held back past the last page, but moved).
        EXPECT_GT(followed * c.to.x, 0.2f * c.to.x * c.to.x) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, InventoryPull,
    ::testing::Values(PullCase{"straight up", {0, 90}, 3, true},
                      PullCase{"up-left", {-90, 90}, 2, true},
                      PullCase{"up-right", {90, 90}, 2, true},
                      PullCase{"shallow, out of the row", {300, 100}, 12, true},
                      PullCase{"sideways right in the row", {240, 10}, 12, false},
                      PullCase{"sideways left in the row", {-60, -8}, 6, false}));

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
