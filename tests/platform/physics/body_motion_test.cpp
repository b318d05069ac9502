// Bodies: falling and resting, mass that stays as set, transform <-> body sync (script moves
// teleport, physics moves never drag child bodies), rotation moves and unwrapped angles.
#include <gtest/gtest.h>

#include <functional>

#include "physics_test_scene.h"
#include "platform/physics/polygon_collider.h"

namespace qb::testing {
namespace {

using BodyMotion = PhysicsScene;

TEST_F(BodyMotion, BoxFallsAndRestsOnTheGround) {
    Ground();
    GameObject& box = Box("box", {0, 5});
    // A step is 0.02 s, so this is 3 s. Falling 4.5 units takes just under 1 s at about 9.8
    // units/s², and the rest lets the box settle.
    Steps(150);
    Rigidbody& rb = Body(box);
    EXPECT_NEAR(rb.position().y, 0.5f, 0.03f);  // resting on the top at y = 0
    EXPECT_NEAR(rb.position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(box.transform().position(), rb.position());  // the pose was written back
    // One more second at rest gives the body time to fall asleep.
    Steps(50);
    EXPECT_TRUE(rb.IsSleeping());
}

// The body's real mass, measured: an impulse J changes the velocity by J / m.
float MeasuredMass(Rigidbody& rb) {
    // The old velocity is cleared first, so what is read back comes from the impulse alone. For a
    // mass of 2, the impulse of 2 gives a velocity of 1, and 2 / 1 = 2. The body is left moving.
    rb.SetVelocity({});
    rb.AddImpulse({2, 0});
    return 2.0f / rb.velocity().x;
}

TEST_F(BodyMotion, MassStaysAtTheSetValueWhateverChanges) {
    // Each change also receives the sandbox, since some need its scene to create objects or a step
    // to take effect.
    struct Case {
        const char* what;
        std::function<void(PhysicsSandbox&, GameObject&)> change;
    };
    const Case cases[] = {
        {"collider resized",
         [](PhysicsSandbox&, GameObject& o) {
             // The area grows from 1 to 15, so a mass worked out from density would grow
             // fifteenfold.
             o.GetComponent<BoxCollider>()->SetSize({3, 5});
         }},
        {"object scaled",
         [](PhysicsSandbox& s, GameObject& o) {
             // A new scale is only a transform change until the world syncs, so one step is run to
             // bring it to the shapes before the mass is measured.
             o.transform().SetLocalScale({4, 2, 1});
             s.Steps(1);
         }},
        {"child collider added",
         [](PhysicsSandbox& s, GameObject& o) {
             // The part has no Rigidbody of its own, so its circle joins the box's body as one
             // more shape and must not add to the mass.
             GameObject& c = s.scene.CreateObject("part", &o.transform());
             c.transform().SetLocalPosition({3, 0});
             c.AddComponent<CircleCollider>().SetRadius(2);
         }},
        {"rotation frozen",
         [](PhysicsSandbox&, GameObject& o) {
             o.GetComponent<Rigidbody>()->SetFreezeRotation(true);
         }},
        {"kinematic and back",
         [](PhysicsSandbox&, GameObject& o) {
             o.GetComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
             o.GetComponent<Rigidbody>()->SetBodyType(BodyType::Dynamic);
         }},
        {"deactivated and back",
         [](PhysicsSandbox&, GameObject& o) {
             // An inactive object has no body, so the mass has to be kept by the component and
             // given to the new body on return.
             o.SetActive(false);
             o.SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so no change leaks into the next. Gravity is off so that
        // only the impulse moves the box.
        PhysicsSandbox s;
        s.world.SetGravity({});
        GameObject& o = s.Box("box", {0, 0});
        Body(o).SetMass(2);
        c.change(s, o);
        // The getter alone could return a stored number that the body does not use, so the mass is
        // also measured from how the body responds.
        EXPECT_EQ(Body(o).mass(), 2.0f);
        EXPECT_NEAR(MeasuredMass(Body(o)), 2.0f, 1e-4f);
    }
}

TEST_F(BodyMotion, CentreOfMassAndInertiaComeFromTheShapes) {
    world.SetGravity({});
    GameObject& o = Box("box", {1, 1});
    Rigidbody& rb = Body(o);
    rb.SetMass(3);
    // With mass 3 and a 1 x 1 box this is 3 * 2 / 12 = 0.5.
    float small = rb.inertia();
    EXPECT_NEAR(small, 3.0f * (1 + 1) / 12, 1e-4f);  // m (w² + h²) / 12
    // The centre moves from x = 1 to 3 while the inertia stays 0.5. Taken about the object's
    // origin it would be 0.5 + 3 * 2² = 12.5.
    o.GetComponent<BoxCollider>()->SetOffset({2, 0});
    EXPECT_NEAR(rb.worldCenterOfMass().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb.inertia(), small, 1e-4f);  // still about its own centre
    // Doubling both sides gives 3 * (4 + 4) / 12 = 2, four times as much. With the density fixed
    // instead of the mass it would be sixteen times.
    o.GetComponent<BoxCollider>()->SetSize({2, 2});
    EXPECT_NEAR(rb.inertia(), 4 * small, 1e-3f);
}

TEST_F(BodyMotion, ScriptMoveOfAParentTeleportsChildBodies) {
    world.SetGravity({});
    GameObject& root = scene.CreateObject("root");
    GameObject& a = Box("a", {1, 0}, {1, 1}, &root.transform());
    GameObject& b = Box("b", {-1, 0}, {1, 1}, &root.transform());
    Steps(1);
    // Turning by 90 degrees takes the local (1, 0) to (0, 1) and (-1, 0) to (0, -1), so around
    // (10, 5) the boxes land at (10, 6) and (10, 4).
    root.transform().SetPositionAndRotation({10, 5}, 90);
    world.SyncTransforms();  // queries and the next step do this first
    EXPECT_NEAR(Body(a).position().x, 10, 1e-4f);
    EXPECT_NEAR(Body(a).position().y, 6, 1e-4f);
    EXPECT_NEAR(Body(b).position().y, 4, 1e-4f);
    EXPECT_NEAR(Body(a).rotation(), 90, 1e-3f);
    // And the collider went with it.
    EXPECT_EQ(world.OverlapPoint({10, 6}), a.GetComponent<BoxCollider>());
}

TEST_F(BodyMotion, PhysicsMovesNeverDragChildBodies) {
    world.SetGravity({});
    GameObject& parent = Box("parent", {0, 0});
    GameObject& child = Box("child", {3, 0}, {1, 1}, &parent.transform());
    Body(parent).SetVelocity({2, 0});
    // 25 steps of 0.02 s at 2 units/s move the parent by 1. The child has its own dynamic body and
    // stays at world x = 3, so its local x must be rewritten from 3 to 2; leaving it at 3 would
    // drag the child along.
    Steps(25);
    EXPECT_NEAR(Body(parent).position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Body(child).position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(child.transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(child.transform().localPosition().x, 2.0f, 1e-3f);
}

TEST_F(BodyMotion, KinematicChildFollowsItsMovingParent) {
    world.SetGravity({});
    GameObject& parent = Box("parent", {0, 0});
    GameObject& cloth = Box("cloth", {0, 2}, {1, 1}, &parent.transform());
    // Being kinematic is what makes this child follow; the dynamic child in the test above stays
    // where it is.
    Body(cloth).SetBodyType(BodyType::Kinematic);
    Body(parent).SetVelocity({2, 0});
    Steps(25);
    // The parent moves on during this step too, so the follower stays one step behind: 2 * 0.02 =
    // 0.04 units, which the tolerance of 0.05 allows for.
    Steps(1);  // the follower catches up at the start of each step
    EXPECT_NEAR(Body(cloth).position().x, Body(parent).position().x, 0.05f);
    EXPECT_NEAR(Body(cloth).position().y, 2.0f, 1e-3f);
}

TEST_F(BodyMotion, MoveRotationTurnsADynamicBodyByVelocity) {
    world.SetGravity({});
    GameObject& o = Box("box", {0, 0});
    Rigidbody& rb = Body(o);
    // Drag would slow the turn, so it would stop short of the target and the velocity read
    // afterwards would be lower.
    rb.SetAngularDrag(0);
    // Reaching 10 degrees in one 0.02 s step takes 500 degrees/s.
    rb.MoveRotation(10);
    Steps(1);
    EXPECT_NEAR(rb.rotation(), 10, 1e-3f);
    EXPECT_NEAR(rb.angularVelocity(), 10 / Time::kFixedDeltaTime, 1e-2f);  // kept afterwards
}

TEST_F(BodyMotion, KinematicMovePositionGivesTheVelocityBack) {
    world.SetGravity({});
    GameObject& o = Box("platform", {0, 0});
    Rigidbody& rb = Body(o);
    rb.SetBodyType(BodyType::Kinematic);
    rb.SetVelocity({0, 1});
    // For this one step the move replaces the set velocity, so y stays 0 and does not drift by
    // 0.02. The velocity set before is back once the step is done.
    rb.MovePosition({1, 0});
    Steps(1);
    EXPECT_NEAR(rb.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb.position().y, 0.0f, 1e-4f);
    EXPECT_EQ(rb.velocity(), Vec2(0, 1));
}

TEST_F(BodyMotion, RotationIsUnwrappedDegrees) {
    world.SetGravity({});
    GameObject& o = Ball("wheel", {0, 0});
    Rigidbody& rb = Body(o);
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity(360);
    // Two seconds at 360 degrees/s make two full turns, which read as 720 and not 0, so code can
    // count turns from the angle.
    Steps(100);
    EXPECT_NEAR(rb.rotation(), 720, 0.5f);
    EXPECT_NEAR(rb.angularVelocity(), 360, 1e-2f);
}

TEST_F(BodyMotion, MotionSurvivesDeactivation) {
    world.SetGravity({});
    GameObject& o = Box("box", {0, 0});
    Body(o).SetVelocity({1, 2});
    // The body is gone while the object is inactive, so the velocity is read from what the
    // component kept, and the new body starts with it.
    o.SetActive(false);
    EXPECT_FALSE(Body(o).hasBody());
    EXPECT_EQ(Body(o).velocity(), Vec2(1, 2));
    o.SetActive(true);
    EXPECT_TRUE(Body(o).hasBody());
    EXPECT_EQ(Body(o).velocity(), Vec2(1, 2));
}

TEST_F(BodyMotion, ClonedBodyIsItsOwn) {
    world.SetGravity({});
    GameObject& o = Box("box", {0, 0});
    Body(o).SetMass(5);
    Body(o).SetVelocity({1, 0});
    GameObject& copy = scene.Clone(o, Vec2{0, 3}, 0);
    Rigidbody& rb = Body(copy);
    EXPECT_TRUE(rb.hasBody());
    EXPECT_EQ(rb.mass(), 5.0f);
    EXPECT_EQ(rb.velocity(), Vec2(1, 0));
    // Stopping the copy must leave the original alone, which covers 10 * 0.02 * 1 = 0.2 units.
    rb.SetVelocity({0, 0});
    Steps(10);
    EXPECT_NEAR(Body(o).position().x, 0.2f, 1e-4f);  // the original moves on its own
    EXPECT_NEAR(rb.position().x, 0.0f, 1e-4f);
    EXPECT_EQ(world.OverlapPoint({0, 3}), copy.GetComponent<BoxCollider>());
}

TEST_F(BodyMotion, MirroredPolygonCollidesOnItsMirroredSide) {
    Ground();
    // A right triangle whose vertical side is on the left; mirrored, it is on the right.
    GameObject& o = scene.CreateObject("wedge");
    o.transform().SetPosition({0, 3});
    // The negative scale turns (2, 0) into (-2, 0) and also reverses the winding of the points, so
    // the shape must be rebuilt with valid winding and not just moved.
    o.transform().SetLocalScale({-1, 1, 1});
    // Without this the wedge could tip on landing, and the height of its slope would no longer be
    // known.
    o.AddComponent<Rigidbody>().SetFreezeRotation(true);
    o.AddComponent<PolygonCollider>().SetPoints({{0, 0}, {2, 0}, {0, 2}});
    world.SyncTransforms();
    EXPECT_TRUE(world.OverlapPoint({-0.3f, 3.3f}));
    EXPECT_FALSE(world.OverlapPoint({0.3f, 3.3f}));
    Steps(120);
    EXPECT_NEAR(Body(o).position().y, 0.0f, 0.03f);  // the flat base rests on the ground
    // With the base at y = 0 the slope's height at x = -1.5 is 2 - 1.5 = 0.5. Unmirrored, the ray
    // would miss the wedge and hit the ground.
    auto hit = world.Raycast({-1.5f, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject.Get(), &o);
    EXPECT_NEAR(hit->point.y, 0.5f, 0.03f);  // the slope is on the mirrored side
}

}  // namespace
}  // namespace qb::testing
