// Joints: made at the next step once both bodies exist, broken by force (raising
// OnJointBreak), mirrored hinge limits, ropes, springs, slider travel and drag targets.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_scene.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/slider_joint.h"
#include "platform/physics/spring_joint.h"
#include "platform/physics/target_joint.h"
#include "platform/physics/wheel_joint.h"

namespace qb::testing {
namespace {

using Joints = PhysicsScene;

// A box hanging from a hinge on the world at (0, 5), its centre 1 below.
HingeJoint& HangFromWorld(GameObject& box) {
    auto& hinge = box.AddComponent<HingeJoint>();
    hinge.SetAnchor({0, 0.5f});
    return hinge;
}

TEST_F(Joints, HingeHoldsABodyAndBreaksUnderLoad) {
    GameObject& box = Box("box", {0, 4.5f});
    auto& log = box.AddComponent<HookLog>();
    auto& hinge = HangFromWorld(box);
    Body(box).SetMass(1);
    hinge.SetBreakForce(50);
    Steps(20);
    EXPECT_TRUE(hinge.isBuilt());
    EXPECT_NEAR(Body(box).position().y, 4.5f, 0.01f);  // held against gravity
    EXPECT_NEAR(hinge.reactionForce().Length(), 9.81f, 0.2f);
    EXPECT_TRUE(log.lines.empty());

    Body(box).SetMass(10);  // ~98 N now
    Steps(1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"JointBreak"});
    EXPECT_EQ(log.brokenJoint, &hinge);
    EXPECT_GT(log.breakForce, 50);
    EXPECT_EQ(box.GetComponent<HingeJoint>(), nullptr);  // removed at the end of the step
    Steps(20);
    EXPECT_LT(Body(box).position().y, 4.0f);  // falling
}

TEST_F(Joints, BreakForceZeroTearsAtTheNextStep) {
    world.SetGravity({});  // no load at all
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {1, 0});
    auto& log = a.AddComponent<HookLog>();
    auto& weld = a.AddComponent<FixedJoint>();
    weld.SetConnectedBody(&Body(b));
    Steps(5);
    EXPECT_TRUE(weld.isBuilt());
    weld.SetBreakForce(0);
    Steps(1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"JointBreak"});
}

TEST_F(Joints, SettingsMadeRightAfterAddComponentApplyFromTheStart) {
    world.SetGravity({});
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {3, 0});
    auto& rope = a.AddComponent<DistanceJoint>();
    rope.SetConnectedBody(&Body(b));
    rope.SetAutoConfigureDistance(false);
    rope.SetDistance(2);
    EXPECT_FALSE(rope.isBuilt());  // made at the start of the next step
    Steps(30);
    EXPECT_TRUE(rope.isBuilt());
    EXPECT_NEAR(Distance(Body(a).position(), Body(b).position()), 2.0f, 0.02f);
}

TEST_F(Joints, RopeHoldsOnlyTheMaximum) {
    world.SetGravity({});
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {3, 0});
    Body(a).SetBodyType(BodyType::Static);
    auto& rope = a.AddComponent<DistanceJoint>();
    rope.SetConnectedBody(&Body(b));
    rope.SetMaxDistanceOnly(true);
    Steps(1);
    EXPECT_NEAR(rope.distance(), 3.0f, 1e-4f);
    Body(b).SetVelocity({-4, 0});  // slack: free to come closer
    Steps(10);
    EXPECT_NEAR(Body(b).position().x, 2.2f, 0.01f);
    Body(b).SetVelocity({10, 0});  // taut: stops at 3
    Steps(20);
    EXPECT_LE(Body(b).position().x, 3.02f);
}

TEST_F(Joints, MirroredHingeLimitsAreStoredAsGivenAndStillHold) {
    world.SetGravity({});
    GameObject& torso = Box("torso", {0, 0});
    Body(torso).SetBodyType(BodyType::Static);
    GameObject& arm = Box("arm", {0, -1});
    auto& hinge = torso.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(&Body(arm));
    hinge.SetAnchor({0, -0.5f});
    hinge.SetUseLimits(true);
    hinge.SetLimits({30, -45});  // mirrored: min > max
    EXPECT_EQ(hinge.limits().min, 30);
    EXPECT_EQ(hinge.limits().max, -45);
    Steps(1);
    Body(arm).SetAngularVelocity(-400);
    Steps(60);
    EXPECT_NEAR(hinge.jointAngle(), -45, 2);
    Body(arm).SetAngularVelocity(400);
    Steps(60);
    EXPECT_NEAR(hinge.jointAngle(), 30, 2);
}

// A body stretched after its hinge was made: Reanchor puts the hinge back on the same point of
// the stretched body, and a bent limb keeps the limits it was made with.
TEST_F(Joints, ReanchorFollowsTheScaleAndKeepsTheHingesFirstTurn) {
    world.SetGravity({});
    GameObject& torso = Box("torso", {0, 0});
    Body(torso).SetBodyType(BodyType::Static);
    GameObject& arm = Box("arm", {0, -1});
    auto& hinge = torso.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(&Body(arm));
    hinge.SetAnchor({0, -0.5f});
    hinge.SetUseLimits(true);
    hinge.SetLimits({-10, 60});
    Steps(1);
    Body(arm).SetAngularVelocity(400);
    Steps(60);
    ASSERT_NEAR(hinge.jointAngle(), 60, 2);  // bent against its upper limit

    // The arm's pivot sits 0.5 above its centre; twice as tall, 1 above it.
    arm.transform().SetLocalScale({1, 2, 1});
    hinge.Reanchor();
    // The limits still count from the arm's first turn, not from its bent one.
    Body(arm).SetAngularVelocity(400);
    Steps(60);
    EXPECT_NEAR(Body(arm).rotation(), 60, 6);  // the taller arm bounces off its stop
    Body(arm).SetAngularVelocity(-400);
    Steps(60);
    EXPECT_NEAR(Body(arm).rotation(), -10, 2);
    Vec2 pivot = arm.transform().TransformPoint({0, 0.5f});
    EXPECT_NEAR(pivot.x, 0, 0.02f);
    EXPECT_NEAR(pivot.y, -0.5f, 0.02f);
}

// A rope stays as long as it was when one end's body is rescaled.
TEST_F(Joints, ReanchorKeepsARopesLength) {
    world.SetGravity({});
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {3, 0});
    Body(a).SetBodyType(BodyType::Static);
    auto& rope = a.AddComponent<DistanceJoint>();
    rope.SetConnectedBody(&Body(b));
    rope.SetMaxDistanceOnly(true);
    rope.SetConnectedAnchor({-0.5f, 0});  // b's left edge
    Steps(1);
    ASSERT_NEAR(rope.distance(), 2.5f, 1e-4f);
    b.transform().SetLocalScale({2, 1, 1});  // the left edge is now 1 from b's centre
    rope.Reanchor();
    Steps(1);
    EXPECT_NEAR(rope.distance(), 2.5f, 1e-4f);
    Body(b).SetVelocity({10, 0});  // taut at 2.5 from b's new left edge
    Steps(30);
    EXPECT_NEAR(Body(b).position().x, 3.5f, 0.03f);
}

TEST_F(Joints, HingeMotorTurnsAtItsSpeed) {
    world.SetGravity({});
    GameObject& base = Box("base", {0, 0});
    Body(base).SetBodyType(BodyType::Static);
    GameObject& wheel = Ball("wheel", {0, 0});
    auto& hinge = base.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(&Body(wheel));
    hinge.SetEnableCollision(false);
    hinge.SetUseMotor(true);
    hinge.SetMotor({90, 1000});
    Steps(50);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 0.5f);
    EXPECT_NEAR(Body(wheel).angularVelocity(), 90, 0.5f);
}

TEST_F(Joints, DestroyedConnectedBodyNeverPinsToTheWorld) {
    GameObject& a = Box("a", {0, 5});
    GameObject& b = Box("b", {1, 5});
    auto& weld = a.AddComponent<FixedJoint>();
    weld.SetConnectedBody(&Body(b));
    Steps(2);
    scene.Destroy(b);
    Steps(1);
    EXPECT_FALSE(weld.isBuilt());
    Steps(20);
    EXPECT_LT(Body(a).position().y, 4.5f);  // falls freely
}

TEST_F(Joints, DisablingAndEnablingRemakesTheJoint) {
    GameObject& box = Box("box", {0, 4.5f});
    auto& hinge = HangFromWorld(box);
    Steps(2);
    hinge.SetEnabled(false);
    EXPECT_FALSE(hinge.isBuilt());
    Steps(10);
    float fallen = Body(box).position().y;
    EXPECT_LT(fallen, 4.4f);
    hinge.SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(hinge.isBuilt());
    Body(box).SetVelocity({});
    Steps(10);
    EXPECT_NEAR(Body(box).position().y, fallen, 0.05f);  // pinned where it was re-made
}

TEST_F(Joints, AutomaticDistanceFollowsScriptMoves) {
    world.SetGravity({});
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {2, 0});
    auto& rope = a.AddComponent<DistanceJoint>();
    rope.SetConnectedBody(&Body(b));
    Steps(1);
    EXPECT_NEAR(rope.distance(), 2, 1e-4f);
    b.transform().SetPosition({5, 0});
    Steps(1);
    EXPECT_NEAR(rope.distance(), 5, 1e-4f);
}

TEST_F(Joints, SpringSettlesAtItsDistance) {
    GameObject& anchor = Box("anchor", {0, 5});
    Body(anchor).SetBodyType(BodyType::Static);
    GameObject& weight = Box("weight", {0, 3});
    auto& spring = anchor.AddComponent<SpringJoint>();
    spring.SetConnectedBody(&Body(weight));
    spring.SetFrequency(3);
    spring.SetDampingRatio(1);
    Steps(200);
    // Sags by g / omega^2 below the rest length of 2.
    float sag = 9.81f / std::pow(2 * kPi * 3, 2.0f);
    EXPECT_NEAR(Body(weight).position().y, 3 - sag, 0.01f);
}

TEST_F(Joints, SliderTravelsOnItsAxisAndBrakesWithSpeedZero) {
    world.SetGravity({0, -9.81f});
    GameObject& rail = Box("rail", {0, 0});
    Body(rail).SetBodyType(BodyType::Static);
    rail.transform().SetRotation(90);  // the rail's right axis points up
    GameObject& cap = Box("cap", {0, 0});
    auto& slider = rail.AddComponent<SliderJoint>();
    slider.SetConnectedBody(&Body(cap));
    slider.SetUseLimits(true);
    slider.SetLimits({-1, 0});
    Steps(60);
    EXPECT_NEAR(slider.jointTranslation(), -1, 0.02f);  // slid down its axis to the limit
    EXPECT_NEAR(Body(cap).position().x, 0, 1e-3f);
    slider.SetUseLimits(false);
    slider.SetUseMotor(true);
    slider.SetMotor({0, 1000});
    Steps(30);
    EXPECT_NEAR(slider.jointTranslation(), -1, 0.02f);  // held by the brake
}

TEST_F(Joints, WheelMotorDrivesTheWheel) {
    world.SetGravity({});
    GameObject& car = Box("car", {0, 0}, {3, 1});
    Body(car).SetBodyType(BodyType::Static);
    GameObject& wheel = Ball("wheel", {1, -1});
    auto& joint = car.AddComponent<WheelJoint>();
    joint.SetConnectedBody(&Body(wheel));
    joint.SetAnchor({1, -1});
    joint.SetUseMotor(true);
    joint.SetMotor({-180, 1000});
    Steps(50);
    EXPECT_NEAR(joint.jointSpeed(), -180, 1);
}

TEST_F(Joints, TargetJointDragsTowardsTheTarget) {
    world.SetGravity({});
    GameObject& box = Box("box", {0, 0});
    auto& drag = box.AddComponent<TargetJoint>();
    drag.SetAnchor({0.5f, 0});
    drag.SetMaxForce(1000);
    Steps(1);
    EXPECT_TRUE(drag.isBuilt());
    drag.SetTarget({3, 2});
    Steps(100);
    Vec2 grip = box.transform().TransformPoint({0.5f, 0});
    EXPECT_NEAR(grip.x, 3, 0.05f);
    EXPECT_NEAR(grip.y, 2, 0.05f);
}

TEST_F(Joints, ClonedJointConnectsInsideTheCopy) {
    world.SetGravity({});
    GameObject& root = scene.CreateObject("pair");
    GameObject& a = Box("a", {0, 0}, {1, 1}, &root.transform());
    GameObject& b = Box("b", {1.5f, 0}, {1, 1}, &root.transform());
    a.AddComponent<FixedJoint>().SetConnectedBody(&Body(b));
    Steps(1);
    GameObject& copy = scene.Clone(root, Vec2{0, 5}, 0);
    Steps(1);
    auto* copiedJoint = copy.transform().GetChild(0)->gameObject().GetComponent<FixedJoint>();
    ASSERT_NE(copiedJoint, nullptr);
    EXPECT_TRUE(copiedJoint->isBuilt());
    EXPECT_EQ(copiedJoint->connectedBody(),
              copy.transform().GetChild(1)->gameObject().GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace qb::testing
