// Items that float behave like their names after a few seconds of play: the snow cloud stays
// where it was let go and its snow lies on the ground, the party balloon turns back string down
// after a knock, and the string lights' hooks stay where they were put.
#include <gtest/gtest.h>

#include <cmath>

#include "items_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

namespace qb::test {
namespace {

// A drag that ends mid-throw: the body still moves as the finger did when it lifted.
void LetGoWhileMoving(PhysicalBehaviour& part, Vec2 velocity) {
    Rigidbody* body = part.gameObject().GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->SetVelocity(velocity);
    part.onDragEnded.Invoke();
}

TEST(FloatingItemsTest, SnowCloudStaysWhereLetGoAndItsSnowLiesOnTheGround) {
    ItemsWorld world;
    GameObject* cloud = world.scene.Instantiate("Snow Cloud", {0, 3});
    world.Run(0.5f);
    auto* physical = cloud->GetComponent<PhysicalBehaviour>();
    ASSERT_NE(physical, nullptr);
    const Vec2 released = cloud->transform().position();
    LetGoWhileMoving(*physical, {6, -1});
    world.Run(8);
    EXPECT_LT(Distance(cloud->transform().position(), released), 0.05f);

    auto* snow = cloud->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(snow, nullptr);
    std::vector<Vec2> flakes;
    snow->GetWorldPositions(flakes);
    int onGround = 0, throughGround = 0, settledInAir = 0;
    for (size_t i = 0; i < flakes.size(); ++i) {
        // The ground's top is at y = 0; a flake may sink in by what it falls between two tests.
        throughGround += flakes[i].y < -0.1f;
        if (snow->particles()[i].settled) {
            ++onGround;
            settledInAir += flakes[i].y > 0.01f;
        }
    }
    EXPECT_EQ(throughGround, 0);
    EXPECT_EQ(settledInAir, 0);
    EXPECT_GT(onGround, 10);
}

TEST(FloatingItemsTest, KnockedBalloonTurnsBackStringDownAndRises) {
    for (float knock : {180.0f, -120.0f, 60.0f}) {
        SCOPED_TRACE(knock);
        ItemsWorld world;
        GameObject* balloon = world.scene.Instantiate("Party Balloon", {0, 2});
        world.Run(0.1f);
        Rigidbody* body = balloon->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        body->SetRotation(knock);
        body->SetAngularVelocity(knock);
        world.Run(4);
        const float tilt = std::remainder(body->rotation(), 360.0f);
        EXPECT_LT(std::abs(tilt), 5.0f);
        EXPECT_GT(balloon->transform().position().y, 3);
    }
}

TEST(FloatingItemsTest, StringLightHooksStayWhereTheyArePut) {
    ItemsWorld world;
    GameObject* lights = world.scene.Instantiate("String Lights", {0, 3});
    world.Run(0.1f);
    std::vector<PhysicalBehaviour*> hooks = PhysicalParts(*lights);
    ASSERT_EQ(hooks.size(), 2u);
    const Vec2 put = hooks[0]->transform().position(), other = hooks[1]->transform().position();
    LetGoWhileMoving(*hooks[0], {-5, 2});
    world.Run(3);
    EXPECT_LT(Distance(hooks[0]->transform().position(), put), 0.05f);
    EXPECT_LT(Distance(hooks[1]->transform().position(), other), 0.05f);
}

}  // namespace
}  // namespace qb::test
