// Rectangle selection driven through the real pointer: when a long press opens the rectangle,
// which objects join (origins, not bounds; any drawing direction), the tint and its undoing,
// and the presses that must never select.
#include "tools/selecting_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/drag_tool.h"
#include "tools/selecting_fixture.h"

namespace qb {
namespace {

using test::SelectionFixture;

class SelectingTest : public ::testing::Test, public SelectionFixture {
  protected:
    std::vector<int> SelectedNumbers() const {
        std::vector<int> numbers;
        for (PhysicalBehaviour* p : SelectingManager::SelectedLive())
            numbers.push_back(p->gameObject().number());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

TEST_F(SelectingTest, LongPressOpensOnlyWhenThePointerStaysWithinTwelvePixels) {
    struct Case {
        float movedPixels;
        bool opens;
    };
    for (Case c : {Case{0, true}, Case{11.5f, true}, Case{12.0f, false}, Case{40, false}}) {
        SCOPED_TRACE(c.movedPixels);
        Vec2 start = Screen({-4, 5});
        PressScreen(start);
        MoveScreen(start + Vec2{c.movedPixels, 0});
        Wait(SelectingManager::kLongPressSeconds + 0.05f);
        EXPECT_EQ(SelectingManager::Instance->isSelecting, c.opens);
        EXPECT_EQ(SelectingManager::Instance->selectRect.isShown, c.opens);
        ReleaseScreen(start);
        EXPECT_FALSE(SelectingManager::Instance->isSelecting);
        EXPECT_FALSE(SelectingManager::Instance->selectRect.isShown);
    }
}

TEST_F(SelectingTest, TooShortAPressOpensNothing) {
    PressScreen(Screen({-4, 5}));
    Wait(0.2f);
    ReleaseScreen(Screen({-4, 5}));
    Wait(0.5f);
    EXPECT_FALSE(SelectingManager::Instance->isSelecting);
}

TEST_F(SelectingTest, RectangleSelectsTheSameObjectsFromEitherCorner) {
    GameObject& a = Crate({-2, 4});
    GameObject& b = Crate({1, 3});
    Crate({5, 3});  // outside
    for (auto [from, to] : {std::pair{Vec2{-3, 5}, Vec2{2, 2}}, std::pair{Vec2{2, 2}, Vec2{-3, 5}},
                            std::pair{Vec2{-3, 2}, Vec2{2, 5}}}) {
        DrawRectangle(from, to);
        EXPECT_EQ(SelectedNumbers(), (std::vector<int>{a.number(), b.number()}));
    }
}

TEST_F(SelectingTest, ObjectWhoseOriginLiesOutsideIsNotSelectedEvenIfItsPictureReachesIn) {
    GameObject& big = Crate({3, 3}, 4);  // spans x 1..5
    DrawRectangle({-3, 5}, {2, 1});
    EXPECT_FALSE(SelectingManager::IsSelected(Physical(big)));
}

TEST_F(SelectingTest, SelectedObjectsAreTintedAndGetTheirColourBackWhenCleared) {
    GameObject& crate = Crate({0, 3});
    auto* sprite = crate.GetComponent<SpriteRenderer>();
    const Color original = sprite->color;
    DrawRectangle({-1, 4}, {1, 2});
    ASSERT_TRUE(SelectingManager::IsSelected(Physical(crate)));
    EXPECT_EQ(sprite->color, SelectingManager::Instance->selectedColor);
    // A light green cast: the picture stays readable (no channel washed out or blown to a flat
    // colour), the strong selection green is the outline the view draws around it.
    EXPECT_GT(sprite->color.g, std::max(sprite->color.r, sprite->color.b));
    for (float channel : {sprite->color.r, sprite->color.g, sprite->color.b}) {
        EXPECT_GE(channel, 0.7f);
        EXPECT_LE(channel, 1.1f);
    }

    // A new rectangle starts by clearing the old selection.
    DrawRectangle({5, 5}, {6, 4});
    EXPECT_FALSE(SelectingManager::IsSelected(Physical(crate)));
    EXPECT_EQ(sprite->color, original);
}

TEST_F(SelectingTest, DestroyedObjectsLeaveTheSelectionAndTheUnits) {
    GameObject& a = Crate({0, 3});
    GameObject& b = Crate({0.5f, 3});
    DrawRectangle({-1, 4}, {1, 2});
    ASSERT_EQ(SelectingManager::SelectedLive().size(), 2u);
    scene.Destroy(a);
    Frame();
    EXPECT_EQ(SelectedNumbers(), std::vector<int>{b.number()});
    EXPECT_EQ(SelectingManager::units.size(), 1u);
    SelectingManager::Instance->ClearSelecting();  // the survivor's colour still comes back
    EXPECT_NE(b.GetComponent<SpriteRenderer>()->color, SelectingManager::Instance->selectedColor);
}

TEST_F(SelectingTest, PressesThatMustNotSelect) {
    GameObject& crate = Crate({0, 3});
    // While an object is dragged.
    DragTool::draggedObject = crate;
    DrawRectangle({-1, 4}, {1, 2});
    DragTool::draggedObject = nullptr;
    EXPECT_FALSE(SelectingManager::IsSelected(Physical(crate)));
    // While another tool holds selection off.
    SelectingManager::canWork = false;
    DrawRectangle({-1, 4}, {1, 2});
    SelectingManager::canWork = true;
    EXPECT_FALSE(SelectingManager::IsSelected(Physical(crate)));
    // A press that began over the interface counts as over it until released.
    Utility::isHoldingUI = true;
    PressScreen(Screen({-1, 4}));
    Wait(0.4f);
    EXPECT_FALSE(SelectingManager::Instance->isSelecting);
    ReleaseScreen(Screen({-1, 4}));
    EXPECT_FALSE(Utility::isHoldingUI);
}

TEST_F(SelectingTest, OpenRectangleBlocksCameraPanning) {
    PressScreen(Screen({-4, 5}));
    Wait(0.4f);
    EXPECT_TRUE(CameraMovement::isMovementBlocked);
    Vec2 before = camera->transform().position();
    MoveScreen(Screen({0, 0}));
    EXPECT_EQ(camera->transform().position(), before);
    ReleaseScreen(Screen({0, 0}));
    EXPECT_FALSE(CameraMovement::isMovementBlocked);
}

}  // namespace
}  // namespace qb
