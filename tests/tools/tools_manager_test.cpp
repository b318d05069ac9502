// The tool switch and the pointer ray: which tool is live after each button, wire removal
// showing the deleter markers, the interact tool activating what it presses, and the pick rule
// over overlapping objects.
#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "tools/wire_deleter.h"
#include "tools_fixture.h"
#include "world/interactable.h"

namespace qb::test {
namespace {

// Each switch is a pair of calls, SelectTool and then the specific selector, and is checked
// straight away without a frame in between. The drag tool must be enabled for Move alone.
TEST(ToolsManagerTest, EverySwitchLeavesExactlyOneToolLive) {
    ToolsFixture f;
    ToolsManager& tools = f.tools();
    EXPECT_EQ(tools.selectedTool, ToolKind::Move);
    EXPECT_TRUE(f.drag().enabled());

    struct Step {
        void (*select)(ToolsManager&);
        ToolKind kind;
        bool dragLive, interact;
    };
    // Move comes last so that the drag tool, off through the four steps before it, has to be
    // switched on again.
    const Step steps[] = {
        {[](ToolsManager& t) { t.SetInteractTool(true); }, ToolKind::Interact, false, true},
        {[](ToolsManager& t) { t.SelectPin(); }, ToolKind::Pin, false, false},
        {[](ToolsManager& t) { t.SelectUnbreakablePin(); }, ToolKind::UnbreakablePin, false, false},
        {[](ToolsManager& t) { t.SelectWire(3); }, ToolKind::Wire, false, false},
        {[](ToolsManager& t) { t.SelectMove(); }, ToolKind::Move, true, false},
    };
    for (const Step& s : steps) {
        tools.SelectTool();
        s.select(tools);
        EXPECT_EQ(tools.selectedTool, s.kind);
        EXPECT_EQ(f.drag().enabled(), s.dragLive);
        EXPECT_EQ(tools.isInteractTool, s.interact);
    }
    // The table does not cover what a selector stores besides the kind, so that is checked here:
    // the unbreakable flag, and the cable id, where the 3 passed in must come back unchanged.
    tools.SelectTool();
    tools.SelectUnbreakablePin();
    EXPECT_TRUE(tools.isUnbreakablePin);
    tools.SelectTool();
    tools.SelectWire(3);
    EXPECT_EQ(tools.currentCableId, 3);
}

TEST(ToolsManagerTest, WireRemovalShowsTheDeletersAndAnyToolSwitchEndsIt) {
    ToolsFixture f;
    // A bare object put in the list by hand is enough: the switch shows and hides what
    // wireDeleters points to through its active flag.
    GameObject& marker = f.scene.CreateObject("Deleter");
    marker.SetActive(false);
    f.tools().wireDeleters.push_back(&marker);
    f.tools().TurnWireRemoving();
    EXPECT_TRUE(f.tools().isWireDeleting);
    EXPECT_TRUE(marker.activeSelf());
    f.tools().SelectTool();
    f.tools().SelectMove();
    EXPECT_FALSE(f.tools().isWireDeleting);
    EXPECT_FALSE(marker.activeSelf());
}

TEST(ToolsManagerTest, TappingAShownDeleterDestroysItsCableAndLeavesTheList) {
    ToolsFixture f;
    GameObject& cable = f.scene.CreateObject("Cable");
    cable.transform().SetPosition({2, 2});
    // This handle is created on the cable's transform and so sits at (2, 2) without being placed;
    // the one for the loose target has no parent and needs its own position. Create adds both to
    // wireDeleters.
    WireDeleter& handle = WireDeleter::Create(f.scene, &cable.transform(), cable);
    GameObject& loose = f.scene.CreateObject("Loose target");
    WireDeleter& alone = WireDeleter::Create(f.scene, nullptr, loose);
    alone.transform().SetPosition({-2, 2});
    ASSERT_EQ(f.tools().wireDeleters.size(), 2u);
    EXPECT_FALSE(handle.gameObject().activeSelf());  // hidden outside wire removal
    // Refs are taken while the objects live, because the plain references may not be used once the
    // taps destroy them, whereas a Ref then tests false.
    Ref<GameObject> handleRef(handle.gameObject()), aloneRef(alone.gameObject());

    // Outside wire removal a tap there does nothing.
    f.Down({2, 2});
    f.Up({2, 2});
    EXPECT_TRUE(Ref<GameObject>(cable));

    f.tools().SelectTool();
    f.tools().TurnWireRemoving();
    EXPECT_TRUE(handle.gameObject().activeSelf());
    f.Frame();  // the shown handles' colliders join the world
    Ref<GameObject> cableRef(cable), looseRef(loose);
    f.Down({2, 2});
    f.Up({2, 2});
    f.Down({-2, 2});
    f.Up({-2, 2});
    EXPECT_FALSE(cableRef);
    EXPECT_FALSE(handleRef);  // went with the cable it stood on
    EXPECT_FALSE(looseRef);
    EXPECT_FALSE(aloneRef);  // a handle standing alone goes too
    EXPECT_TRUE(f.tools().wireDeleters.empty());
}

TEST(ToolsManagerTest, SwitchingToolsMidDragDropsTheObjectAndFreesTheCamera) {
    ToolsFixture f;
    // A 1 x 1 crate centred at y = 0.5 rests exactly on the ground's top at y = 0, so it is still
    // under the press point after the 12 settling frames.
    f.Crate({0, 0.5f});
    f.Frames(0.2f);
    f.Down({0, 0.5f});
    ASSERT_TRUE(DragTool::draggedObject);
    // The finger is still down here, so the drop has to come from the switch itself and not from a
    // release.
    f.tools().SelectTool();
    f.tools().SetInteractTool(true);
    EXPECT_FALSE(DragTool::draggedObject);
    EXPECT_FALSE(CameraMovement::isMovementBlocked);
    f.Up({0, 0.5f});
}

TEST(ToolsManagerTest, InteractToolActivatesThePressedObjectInsteadOfDraggingIt) {
    ToolsFixture f;
    GameObject& lamp = f.Crate({0, 0.5f});
    int activations = 0;
    lamp.AddComponent<Interactable>().onInteract.AddListener([&] { ++activations; });
    f.Frames(0.2f);
    f.tools().SelectTool();
    f.tools().SetInteractTool(true);
    f.Down({0, 0.5f});
    // Counted before the finger lifts: the press itself activates, and detectedObject holds the
    // crate's behaviour only until the release.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(RaycastController::detectedObject.Get(), lamp.GetComponent<PhysicalBehaviour>());
    EXPECT_FALSE(DragTool::draggedObject);
    f.Up({0, 0.5f});
    EXPECT_FALSE(RaycastController::detectedObject);
    f.tools().SelectTool();
    f.tools().SelectMove();
    f.Down({0, 0.5f});
    EXPECT_EQ(activations, 1);  // the move tool only picks it up
    EXPECT_TRUE(DragTool::draggedObject);
}

TEST(ToolsManagerTest, PointerRayPicksTheTopmostDrawnObject) {
    ToolsFixture f;
    GameObject& back = f.Crate({0, 2});
    GameObject& front = f.Crate({0.2f, 2});
    GameObject& unpainted = f.Crate({-0.2f, 2});
    back.AddComponent<SpriteRenderer>().sortingOrder = 1;
    front.AddComponent<SpriteRenderer>().sortingOrder = 5;
    GameObject& background = f.Crate({0, 2}, {3, 3});
    background.layer = RaycastController::kIgnoredLayer;
    for (GameObject* o : {&back, &front, &unpainted, &background})
        o->GetComponent<Rigidbody>()->SetBodyType(
            BodyType::Kinematic);  // they overlap and stay put
    f.Frame();
    // All four objects cover the point (0, 2): front spans x -0.3 to 0.7 and unpainted -0.7 to
    // 0.3. The order is by sortingOrder, 5 before 1, with the object that has no SpriteRenderer
    // last.
    std::vector<PointerHit> hits = RaycastController::HitsAt(f.scene, {0, 2});
    ASSERT_EQ(hits.size(), 3u);  // the background layer is never picked
    EXPECT_EQ(hits[0].object.Get(), &front);
    EXPECT_EQ(hits[1].object.Get(), &back);
    EXPECT_EQ(hits[2].object.Get(), &unpainted);
}

}  // namespace
}  // namespace qb::test
