// Cables drawn with the wire tool through real touches: what each kind holds, when a cable goes,
// and that a deleted cable leaves nothing behind in the joint lists the drag tool reads.
#include <gtest/gtest.h>

#include "machines/removable_wire.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/spring_joint.h"
#include "platform/render/line_renderer.h"
#include "tools/wire_deleter.h"
#include "wires_fixture.h"

namespace qb::test {
namespace {

// Draw and SelectWire take the kind as an int, hence the casts.
constexpr int kWeld = static_cast<int>(CableKind::Weld);
constexpr int kRope = static_cast<int>(CableKind::Rope);
constexpr int kSpring = static_cast<int>(CableKind::Spring);

// Measured between the objects' positions, not between the points where a cable is attached.
float Distance(GameObject& a, GameObject& b) {
    return (a.transform().position() - b.transform().position()).Length();
}

TEST(WireBehaviourTest, RopeToEmptySpaceHangsTheBoxFromThatPoint) {
    WiresFixture f;
    GameObject& box = f.Crate({0, 3});
    WireBehaviour* rope = f.Draw(kRope, {0, 3}, {0, 5});
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(rope->connected);
    // Nothing lies under the second end, so there is no second object, and its point has no parent
    // that could carry it away.
    EXPECT_FALSE(rope->secondConnectionBehaviour);
    EXPECT_FALSE(rope->secondPoint->transform().parent());
    f.Frames(2);
    // The box starts at 3 and a free fall would end near 0.5, so 2.9 allows a little give but no
    // drop.
    EXPECT_GT(box.transform().position().y, 2.9f);  // still hanging, 2 units below the point
    // Drawing blocks the camera and the drag tool; both must be free again once the cable is
    // finished.
    EXPECT_FALSE(CameraMovement::isMovementBlocked);
    EXPECT_TRUE(f.drag().canDrag);
}

TEST(WireBehaviourTest, RopeBetweenBoxesLetsThemCloserButNeverFarther) {
    WiresFixture f;
    GameObject& a = f.Crate({-2, 0.5f});
    GameObject& b = f.Crate({2, 0.5f});
    WireBehaviour* rope = f.Draw(kRope, {-2, 0.5f}, {2, 0.5f});
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->secondConnectionBehaviour.Get(), b.GetComponent<PhysicalBehaviour>());
    const float drawn = Distance(a, b);
    // The speed is set again before each frame so that friction cannot stop the box. At 1/60 s a
    // frame, 30 frames at 6 units/s would carry it about 3 units away if the rope did not hold.
    for (int i = 0; i < 30; ++i) {
        b.GetComponent<Rigidbody>()->SetVelocity({6, 0});
        f.Frame();
    }
    EXPECT_LT(Distance(a, b), drawn + 0.05f);
    // Stops the first box in case the rope has pulled it along, so that the next loop measures the
    // second box coming closer.
    a.GetComponent<Rigidbody>()->SetVelocity({0, 0});
    // 20 frames at 6 units/s cover at most about 2 units, and the check asks for more than 1. A
    // rigid link would keep the distance as drawn and fail.
    for (int i = 0; i < 20; ++i) {
        b.GetComponent<Rigidbody>()->SetVelocity({-6, 0});
        f.Frame();
    }
    EXPECT_LT(Distance(a, b), drawn - 1);
}

TEST(WireBehaviourTest, OverloadedWeldBreaksAndTheCableGoesButARopeNeverBreaks) {
    WiresFixture f;
    // 100 kg pulls about 980 N on a weld that holds 500 N.
    GameObject& heavy = f.Crate({-2, 3});
    heavy.GetComponent<Rigidbody>()->SetMass(100);
    GameObject& hung = f.Crate({2, 3});
    // The same mass as on the weld, so the kind of cable is what decides the different outcome.
    hung.GetComponent<Rigidbody>()->SetMass(100);
    WireBehaviour* weld = f.Draw(kWeld, {-2, 3}, {-2, 5});
    ASSERT_NE(weld, nullptr);
    // Refs rather than raw pointers: the weld's object and joint are destroyed during the test,
    // and a Ref then tests false where a pointer would dangle.
    Ref<GameObject> weldCable(weld->gameObject());
    Ref<Joint> weldJoint = weld->lastConnectedJoint;
    EXPECT_NE(dynamic_cast<FixedJoint*>(weldJoint.Get()), nullptr);
    WireBehaviour* rope = f.Draw(kRope, {2, 3}, {2, 5});
    ASSERT_NE(rope, nullptr);
    Ref<GameObject> ropeCable(rope->gameObject());
    f.Frames(1);
    EXPECT_FALSE(weldJoint);
    EXPECT_FALSE(weldCable);
    EXPECT_TRUE(heavy.GetComponent<PhysicalBehaviour>()->connectedWires.empty());
    EXPECT_LT(heavy.transform().position().y, 1);  // fell
    EXPECT_TRUE(ropeCable);
    EXPECT_GT(hung.transform().position().y, 2.5f);  // a fall ends at 0.5
}

TEST(WireBehaviourTest, CableGoesWithAnEndObject) {
    WiresFixture f;
    GameObject& a = f.Crate({-2, 0.5f});
    GameObject& b = f.Crate({2, 0.5f});
    WireBehaviour* spring = f.Draw(kSpring, {-2, 0.5f}, {2, 0.5f});
    ASSERT_NE(spring, nullptr);
    Ref<GameObject> cable(spring->gameObject());
    // Only the second end is destroyed. The first box stays, so its lists and its joint component
    // can be checked for leftovers.
    f.scene.Destroy(b);
    f.Frames(0.1f);
    EXPECT_FALSE(cable);
    auto& first = *a.GetComponent<PhysicalBehaviour>();
    EXPECT_TRUE(first.connectedSpringJoints.empty());
    EXPECT_TRUE(first.connectedWires.empty());
    EXPECT_EQ(a.GetComponent<SpringJoint>(), nullptr);
}

TEST(WireBehaviourTest, DeletedCableLeavesNoJointAndBothObjectsDragAgain) {
    WiresFixture f;
    GameObject& a = f.Crate({-2, 0.5f});
    GameObject& b = f.Crate({2, 0.5f});
    // Both rounds use the same two boxes, so a joint left behind by the rope would also spoil the
    // spring round's count of 1.
    for (int kind : {kRope, kSpring}) {
        SCOPED_TRACE(kind);
        // Positions are read afresh because the drag at the end of a round moves the second box.
        WireBehaviour* cable = f.Draw(kind, a.transform().position(), b.transform().position());
        ASSERT_NE(cable, nullptr);
        auto& pa = *a.GetComponent<PhysicalBehaviour>();
        auto& pb = *b.GetComponent<PhysicalBehaviour>();
        // The two lists are added up so that one check serves both kinds: a rope fills one list, a
        // spring the other. Each end must list the joint, whichever object holds the component.
        EXPECT_EQ(pa.connectedDistanceJoints.size() + pa.connectedSpringJoints.size(), 1u);
        EXPECT_EQ(pb.connectedDistanceJoints.size() + pb.connectedSpringJoints.size(), 1u);
        WireDeleter* handle =
            cable->gameObject().GetComponent<RemovableWire>()->createdDeleter.Get();
        ASSERT_NE(handle, nullptr);
        f.tools().SelectTool();
        f.tools().TurnWireRemoving();
        f.Frame();
        // Copied before the touch, so that the release lands on the same spot even if the press
        // already removes the handle.
        Vec2 at = handle->transform().position();
        f.Down(at);
        f.Up(at);
        f.Frame();
        EXPECT_EQ(f.LastCable(), nullptr);
        for (PhysicalBehaviour* p : {&pa, &pb}) {
            EXPECT_TRUE(p->connectedDistanceJoints.empty());
            EXPECT_TRUE(p->connectedSpringJoints.empty());
        }
        // The lists and the components are checked separately, since an emptied list does not
        // prove that the joint itself is gone.
        EXPECT_EQ(a.GetComponent<DistanceJoint>(), nullptr);
        EXPECT_EQ(a.GetComponent<SpringJoint>(), nullptr);
        f.tools().SelectTool();
        f.tools().SelectMove();
        f.Frame();
        // The drag tool reads the joint lists, so picking up and moving the box shows that nothing
        // stale is left in them.
        f.Down(b.transform().position());
        EXPECT_EQ(DragTool::draggedObject.Get(), &b);
        f.Move(b.transform().position() + Vec2{0.5f, 1});
        f.Up(b.transform().position());
        // Gives the dropped box a second to come to rest before the next cable is drawn.
        f.Frames(1);
    }
}

TEST(WireBehaviourTest, KindPickedWhileTheToolIsLiveIsTheKindDrawn) {
    WiresFixture f;
    f.Crate({-2, 0.5f});
    f.Crate({2, 0.5f});
    f.tools().SelectTool();
    // The tool goes live with a weld. If it kept the kind it started with, the cable below would
    // come out as a weld and not a signal spring.
    f.tools().SelectWire(kWeld);
    f.Frame();
    f.tools().SelectWire(static_cast<int>(CableKind::SignalSpring));  // the picker, tool live
    // The touches are made by hand because Draw takes a kind of its own, which would hide what the
    // picker chose.
    f.Down({-2, 0.5f});
    f.Move({2, 0.5f});
    f.Up({2, 0.5f});
    WireBehaviour* cable = f.LastCable();
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->id, static_cast<int>(CableKind::SignalSpring));
    EXPECT_TRUE(cable->isSignal);
    // Being a signal cable and being a spring are separate properties: the kind sets both isSignal
    // and wireType.
    EXPECT_EQ(cable->wireType, WireType::Spring);
}

TEST(WireBehaviourTest, DisabledWiresAreHiddenButStillHold) {
    WiresFixture f;
    GameObject& box = f.Crate({0, 3});
    WireBehaviour* rope = f.Draw(kRope, {0, 3}, {0, 5});
    ASSERT_NE(rope, nullptr);
    auto& physical = *box.GetComponent<PhysicalBehaviour>();
    physical.SetWiresActive(false);
    EXPECT_TRUE(rope->isLocallyDisabledDisplay);
    // Hiding switches off the cable's whole object, so the hold checked below must not depend on
    // that object being active.
    EXPECT_FALSE(rope->gameObject().activeInHierarchy());
    f.Frames(1);
    EXPECT_GT(box.transform().position().y, 2.9f);  // the hidden rope still holds
    physical.SetWiresActive(true);
    EXPECT_FALSE(rope->isLocallyDisabledDisplay);
    EXPECT_TRUE(rope->gameObject().activeInHierarchy());
    // A cable drawn from an object whose wires are off starts hidden.
    physical.SetWiresActive(false);
    // Starts 0.2 off the box's centre but still on the box, and ends in empty space.
    WireBehaviour* spring = f.Draw(kSpring, {0.2f, 3}, {2, 5});
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->isLocallyDisabledDisplay);
}

TEST(WireBehaviourTest, APressOffAnyObjectStartsNothingAndEscapeDropsTheCable) {
    WiresFixture f;
    f.Crate({0, 0.5f});
    EXPECT_EQ(f.Draw(kRope, {4, 3}, {0, 0.5f}), nullptr);      // empty space
    EXPECT_EQ(f.Draw(kRope, {4, -0.5f}, {0, 0.5f}), nullptr);  // the ground has no physics
    // Pressed and moved but not released, so the cable is still being drawn when its state is
    // checked.
    f.Down({0, 0.5f});
    f.Move({2, 3});
    ASSERT_TRUE(WireTool::Instance->currentCable);
    EXPECT_TRUE(CameraMovement::isMovementBlocked);
    EXPECT_FALSE(f.drag().canDrag);
    // Escape arrives while the finger is still down. The release that follows must not finish the
    // dropped cable or bring it back.
    f.Frame({KeyEvent{.key = Key::Escape, .pressed = true}});
    f.Up({2, 3});
    f.Frame();
    EXPECT_FALSE(WireTool::Instance->currentCable);
    EXPECT_EQ(f.LastCable(), nullptr);
    EXPECT_FALSE(CameraMovement::isMovementBlocked);
    EXPECT_TRUE(f.drag().canDrag);
}

// The cable's end markers ride on its objects; the copy of an object is not another cable's end.
TEST(WireBehaviourTest, HiddenCableGoesWithItsObjectAndACopyCarriesNoEndMarkers) {
    WiresFixture f;
    GameObject& a = f.Crate({-2, 0.5f});
    GameObject& b = f.Crate({2, 0.5f});
    WireBehaviour* rope = f.Draw(kRope, {-2, 0.5f}, {2, 0.5f});
    ASSERT_NE(rope, nullptr);
    Ref<GameObject> cable(rope->gameObject());

    // Cloned while the rope is attached, so the copied object has an end marker among its children
    // at that moment.
    GameObject& copy = f.scene.Clone(b, {5, 0.5f}, 0);
    f.Frame();
    // Children already queued for destruction do not count, as they may still be listed until they
    // are really removed.
    int markers = 0;
    for (Transform* child : copy.transform().children())
        if (!child->gameObject().isDestroyQueued() && child->gameObject().name == "Wire Point")
            ++markers;
    EXPECT_EQ(markers, 0);
    EXPECT_TRUE(cable);  // the original cable keeps both its ends

    // Hides the cable before its end object goes. Removal must work for an inactive cable too, not
    // just for a visible one.
    a.GetComponent<PhysicalBehaviour>()->SetWiresActive(false);
    f.Frame();
    f.scene.Destroy(b);
    f.Frames(0.1f);
    EXPECT_FALSE(cable);
    EXPECT_TRUE(a.GetComponent<PhysicalBehaviour>()->connectedWires.empty());
}

// A cable's line is redrawn only when an end moved: it must still follow its ends wherever the
// objects go, dropped, thrown or carried.
TEST(WireBehaviourTest, LineEndsFollowTheirMarkersAsTheObjectsMove) {
    for (int kind : {kWeld, kRope, kSpring}) {
        SCOPED_TRACE(kind);
        // A new scene for each kind, so each cable starts from the same two positions.
        WiresFixture f;
        f.Crate({-1, 2});
        GameObject& b = f.Crate({1.5f, 3});
        WireBehaviour* cable = f.Draw(kind, {-1, 2}, {1.5f, 3});
        ASSERT_NE(cable, nullptr);
        LineRenderer& line = *cable->lr.Get();
        // Reads the line and the markers anew at each call, so the same check serves after the
        // fall and after the move.
        auto expectOnMarkers = [&] {
            Vec2 first = line.GetPosition(0);
            // The number of points is asked from the line, so the check does not depend on how
            // many a kind uses.
            Vec2 last = line.GetPosition(line.positionCount() - 1);
            EXPECT_LT((first - cable->firstPoint->transform().position()).Length(), 0.005f);
            EXPECT_LT((last - cable->secondPoint->transform().position()).Length(), 0.005f);
        };
        f.Frames(1);  // both fall to the ground
        expectOnMarkers();
        // Placed directly, without any velocity, after a second in which the boxes could settle. A
        // line that stopped redrawing at rest must notice the jump, and the turn moves any marker
        // that is off the box's centre.
        b.transform().SetPositionAndRotation({2, 1.2f}, 30);  // carried and turned
        // One frame has to be enough; a line that lags behind its markers fails here.
        f.Frame();
        expectOnMarkers();
    }
}

}  // namespace
}  // namespace qb::test
