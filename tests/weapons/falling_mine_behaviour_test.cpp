// FallingMineBehaviour: turns towards upside down, the shorter way and no faster than its
// rotation speed, only while falling faster than 7 units/s and not being dragged.
#include "weapons/falling_mine_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "special_explosive_fixture.h"
#include "world/world_links.h"

namespace qb::test {
namespace {

struct Drop : SpecialExplosiveFixture {
    explicit Drop(float rotation, float fallSpeed) {
        GameObject& mine = AddItem("Falling Mine");
        fins = &mine.AddComponent<FallingMineBehaviour>();
        rb = mine.GetComponent<Rigidbody>();
        rb->SetRotation(rotation);
        rb->SetVelocity({0, -fallSpeed});
    }
    // Keeps the fall speed while stepping, so only the fins turn the mine. A frame's turn
    // lands on the next physics step, so `frames` frames show frames - 1 turns.
    float TurnAfter(int frames) {
        const float start = rb->rotation();
        const Vec2 velocity = rb->velocity();
        for (int i = 0; i < frames; ++i) {
            rb->SetVelocity(velocity);
            rb->SetAngularVelocity(0);
            Step();
        }
        return DeltaAngle(start, rb->rotation());
    }
    FallingMineBehaviour* fins = nullptr;
    Rigidbody* rb = nullptr;
};

TEST(FallingMine, TurnsTheShorterWayTowardsUpsideDownAtItsSpeed) {
    struct Case {
        float rotation, expectedTurn;  // over 10 turns of 0.02 s at 100 degrees/s
    };
    for (Case c : {Case{90, 20}, Case{-90, -20}, Case{170, 10}, Case{-175, -5}, Case{180, 0},
                   Case{-170, -10}}) {
        SCOPED_TRACE(c.rotation);
        Drop drop(c.rotation, 10);
        EXPECT_NEAR(drop.TurnAfter(11), c.expectedTurn, 0.5f);
    }
}

TEST(FallingMine, HoldsStillUnlessFallingFastAndFree) {
    for (float speed : {0.0f, 6.9f}) {
        SCOPED_TRACE(speed);
        Drop drop(90, speed);
        EXPECT_NEAR(drop.TurnAfter(10), 0, 0.01f);
    }
    Drop held(90, 10);
    PhysicalBehaviour* mine = held.fins->gameObject().GetComponent<PhysicalBehaviour>();
    LateBoundOverride dragged(WorldLinks::draggedObject, [&] { return mine; });
    EXPECT_NEAR(held.TurnAfter(10), 0, 0.01f) << "the dragged mine is the player's to turn";
}

}  // namespace
}  // namespace qb::test
