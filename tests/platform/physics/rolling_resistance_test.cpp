// Rolling resistance: a ball rolling on flat ground comes to rest instead of rolling for ever,
// a box sliding is left to friction alone, a ball on a slope still rolls down, and switching
// the resistance off gives the plain Box2D roll back.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_scene.h"

namespace qb::testing {
namespace {

using RollingResistance = PhysicsScene;

// A ball of radius 0.3 set rolling at `speed` along flat ground, after `seconds`.
Vec2 RolledBall(PhysicsSandbox& s, float speed, float seconds) {
    s.Ground(400);
    GameObject& ball = s.Ball("ball", {0, 0.3f}, 0.3f);
    s.Steps(5);  // settle on the ground
    Rigidbody& body = PhysicsSandbox::Body(ball);
    body.SetVelocity({speed, 0});
    body.SetAngularVelocity(-speed / 0.3f * 57.29578f);  // rolling without slipping
    s.Steps(static_cast<int>(seconds / Time::kFixedDeltaTime));
    return {body.velocity().x, ball.transform().position().x};
}

TEST_F(RollingResistance, ARollingBallComesToRestOnFlatGround) {
    Vec2 rolled = RolledBall(*this, 1.11f, 8);
    EXPECT_NEAR(rolled.x, 0, 0.01f);
    EXPECT_GT(rolled.y, 0.5f);  // it rolled a while before it stopped
    EXPECT_LT(rolled.y, 6.0f);
}

TEST_F(RollingResistance, SwitchedOffTheBallKeepsRolling) {
    world.rollingResistance = 0;
    Vec2 rolled = RolledBall(*this, 1.11f, 8);
    EXPECT_GT(rolled.x, 0.8f);  // only the body's own angular drag slows it
}

TEST_F(RollingResistance, ABallOnASlopeStillRollsDown) {
    GameObject& slope = scene.CreateObject("slope");
    slope.transform().SetRotation(-10);
    slope.AddComponent<BoxCollider>().SetSize({60, 1});
    GameObject& ball = Ball("ball", {0, 1.0f}, 0.3f);
    Steps(150);
    EXPECT_GT(Body(ball).velocity().x, 1.0f);
}

TEST_F(RollingResistance, ASlidingBoxIsLeftToFriction) {
    world.rollingResistance = 0;
    Ground(400);
    GameObject& plain = Box("plain", {0, 0.5f});
    Steps(5);
    Body(plain).SetVelocity({3, 0});
    Steps(20);
    const float withoutResistance = Body(plain).velocity().x;

    PhysicsSandbox other;
    other.Ground(400);
    GameObject& box = other.Box("box", {0, 0.5f});
    other.Steps(5);
    PhysicsSandbox::Body(box).SetVelocity({3, 0});
    other.Steps(20);
    EXPECT_FLOAT_EQ(PhysicsSandbox::Body(box).velocity().x, withoutResistance);
}

}  // namespace
}  // namespace qb::testing
