// The resize gizmo through real pointer input: a handle pressed and dragged rescales its object
// (or the selection's holder), the body's mass and colliders follow, joints stay on their
// points, and the gizmo keeps its size on screen.
#include "tools/resize_tool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "tools/resizer.h"
#include "tools/selecting_fixture.h"
#include "tools_fixture.h"

namespace qb::test {
namespace {

struct ResizeWorld : ToolsFixture {
    ResizeWorld() { scene.System<PhysicsWorld>().SetGravity({0, 0}); }

    Resizer& gizmo() { return *Resizer::Instance; }
    ResizeTool& handle(int axis) { return *gizmo().Handle(axis); }
    void Open(GameObject& object) {
        gizmo().SetResizable(&object.transform());
        Frame();
    }
    // Presses the handle, moves the pointer by `by` in ten frames and lets go; returns where
    // the handle stood just before the release.
    Vec2 DragHandle(int axis, Vec2 by, bool mouse = false) {
        Vec2 start = handle(axis).transform().position();
        auto at = [&](int i) { return start + by * (static_cast<float>(i) / 10); };
        if (mouse)
            Frame({MouseMoveEvent{Screen(start)},
                   MouseButtonEvent{
                       .button = MouseButton::Left, .pressed = true, .position = Screen(start)}});
        else
            Down(start);
        for (int i = 1; i <= 10; ++i) {
            if (mouse)
                Frame({MouseMoveEvent{Screen(at(i))}});
            else
                Move(at(i));
        }
        Vec2 held = handle(axis).transform().position();
        if (mouse)
            Frame({MouseButtonEvent{
                .button = MouseButton::Left, .pressed = false, .position = Screen(at(10))}});
        else
            Up(at(10));
        Frame();
        return held;
    }
    static Vec2 Scale(const GameObject& o) { return o.transform().lossyScale(); }
};

TEST(ResizeToolTest, WidthHandleStretchesTheObjectItsMassAndColliderAndKeepsAMirrorMirrored) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        ResizeWorld w;
        GameObject& crate = w.Crate({0, 2}, {mirrored ? -1.0f : 1.0f, 1});
        crate.GetComponent<Rigidbody>()->SetMass(4);
        w.Frame();
        w.Open(crate);
        Vec2 start = w.handle(0).transform().position();

        Vec2 held = w.DragHandle(0, {1, 0.3f});
        EXPECT_NEAR(ResizeWorld::Scale(crate).x, mirrored ? -2 : 2, 1e-4f);
        EXPECT_NEAR(ResizeWorld::Scale(crate).y, 1, 1e-4f);
        EXPECT_NEAR(crate.GetComponent<Rigidbody>()->mass(), 8, 1e-3f);
        EXPECT_NEAR(crate.GetComponent<Collider>()->bounds().size().x, 2, 0.02f);
        // The handle followed the pointer along its axis only.
        EXPECT_NEAR(held.x, start.x + 1, 0.02f);
        EXPECT_NEAR(held.y, start.y, 1e-4f);
        // Let go, it slides back.
        w.Frames(0.5f);
        EXPECT_NEAR(w.handle(0).transform().position().x, start.x, 1e-4f);
    }
}

TEST(ResizeToolTest, ScaleStopsAtTheLimitsAndTheHandleStopsFollowing) {
    ResizeWorld w;
    GameObject& crate = w.Crate({0, 2});
    w.Frame();
    w.Open(crate);
    Vec2 start = w.handle(0).transform().position();
    Vec2 held = w.DragHandle(0, {20, 0}, true);  // with the mouse
    EXPECT_FLOAT_EQ(ResizeWorld::Scale(crate).x, ResizeTool::kMaxScale);
    // It followed up to the limit (11 units on) and no further.
    EXPECT_LT(held.x, start.x + 11.01f);
    EXPECT_GT(held.x, start.x + 9);

    held = w.DragHandle(1, {0, -20});
    EXPECT_FLOAT_EQ(ResizeWorld::Scale(crate).y, ResizeTool::kMinScale);
    EXPECT_GT(held.y, w.handle(1).transform().position().y - 1.01f);

    w.DragHandle(2, {-30, 0});
    EXPECT_FLOAT_EQ(ResizeWorld::Scale(crate).x, ResizeTool::kMinScale);
    EXPECT_FLOAT_EQ(ResizeWorld::Scale(crate).y, ResizeTool::kMinScale);
}

TEST(ResizeToolTest, AGroupScalesAboutItsCommonCentreAndStaysUnderItsHolder) {
    ResizeWorld w;
    GameObject& a = w.Crate({-2, 2});
    GameObject& b = w.Crate({0, 2});
    GameObject& c = w.Crate({2, 4});
    w.Frame();
    for (GameObject* o : {&a, &b, &c})
        SelectingManager::selectedObjects.emplace_back(*o->GetComponent<PhysicalBehaviour>());
    w.Open(b);
    ASSERT_TRUE(w.gizmo().isResizingGroup);
    GameObject* holder = w.gizmo().GroupHolder();
    ASSERT_NE(holder, nullptr);
    // The centre of the three crates' extent (their origins, as they have no pictures).
    EXPECT_NEAR(holder->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(holder->transform().position().y, 3, 1e-4f);

    w.DragHandle(2, {-0.5f, 0});
    for (GameObject* o : {&a, &b, &c}) {
        EXPECT_EQ(o->transform().parent(), &holder->transform());
        EXPECT_NEAR(ResizeWorld::Scale(*o).x, 0.5f, 1e-4f);
        EXPECT_NEAR(o->GetComponent<Rigidbody>()->mass(), 0.25f, 1e-4f);
    }
    EXPECT_NEAR(a.transform().position().x, -1, 1e-3f);
    EXPECT_NEAR(a.transform().position().y, 2.5f, 1e-3f);
    EXPECT_NEAR(c.transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(c.transform().position().y, 3.5f, 1e-3f);
    SelectingManager::selectedObjects.clear();
}

TEST(ResizeToolTest, ZoomingKeepsTheGizmosSizeOnScreen) {
    ResizeWorld w;
    GameObject& crate = w.Crate({0, 2});
    w.Frame();
    w.Open(crate);
    auto onScreen = [&] {
        w.Frame();
        return (w.Screen(w.handle(0).transform().position()) -
                w.Screen(w.gizmo().tr->transform().position()))
            .Length();
    };
    float near = onScreen();
    w.camera->orthographicSize = 12;
    float far = onScreen();
    EXPECT_GT(near, 50);
    EXPECT_NEAR(far, near, 0.5f);
}

// A hinge fixed to a point near the crate's right edge stays on that point of the crate when
// the crate is made twice as wide, so the crate moves to keep it on its pivot.
TEST(ResizeToolTest, JointsStayOnTheirPointsOfAResizedBody) {
    ResizeWorld w;
    GameObject& beam = w.Crate({0, 3}, {4, 0.5f});
    beam.GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
    GameObject& crate = w.Crate({1.5f, 3});
    auto& hinge = crate.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(beam.GetComponent<Rigidbody>());
    hinge.SetAnchor({0.3f, 0});
    w.Frames(0.2f);
    w.Open(crate);
    w.DragHandle(0, {1, 0});
    w.Frames(1);
    Vec2 pivot = crate.transform().TransformPoint({0.3f, 0});
    EXPECT_NEAR(pivot.x, 1.8f, 0.02f);
    EXPECT_NEAR(pivot.y, 3, 0.02f);
    EXPECT_NEAR(crate.transform().position().x, 1.2f, 0.03f);
}

// The context menu's rows drive the gizmo, and a new selection rectangle ends a group resize.
TEST(ResizeToolTest, MenuRowsOpenAndCloseTheGizmoAndASelectionEndsAGroup) {
    SelectionFixture w;
    Resizer& gizmo = CreateResizer(w.scene);
    GameObject& a = w.Crate({-1, 3});
    GameObject& b = w.Crate({1.5f, 3});
    w.Frame();

    w.OpenMenu(a);
    ASSERT_TRUE(w.Press("Resize"));
    w.Frame();
    EXPECT_TRUE(gizmo.IsShown());
    EXPECT_EQ(gizmo.resizable.Get(), &a);
    w.OpenMenu(a);
    ASSERT_TRUE(w.Press("Stop resizing"));
    w.Frame();
    EXPECT_FALSE(gizmo.IsShown());

    w.DrawRectangle({-2.5f, 4.5f}, {2.5f, 1.5f});
    ASSERT_EQ(SelectingManager::selectedObjects.size(), 2u);
    w.OpenMenu(b);
    ASSERT_TRUE(w.Press("Resize"));
    w.Frame();
    EXPECT_TRUE(gizmo.isResizingGroup);
    w.DrawRectangle({-6, 6}, {-4, 5});
    EXPECT_FALSE(gizmo.IsShown());
    EXPECT_FALSE(gizmo.isResizingGroup);
}

}  // namespace
}  // namespace qb::test
