// FireworkBehaviour: once lit, a steady thrust along its up axis and a burst after its fuse;
// unlit, it sits; the fuse alone bursts it without thrust; a second lighting changes nothing.
#include "weapons/firework_behaviour.h"

#include <gtest/gtest.h>

#include "special_explosive_fixture.h"

namespace qb::test {
namespace {

constexpr const char* kTestBurst = "test/burst";

struct Launch : SpecialExplosiveFixture {
    Launch() {
        Templates::Register(kTestBurst,
                            [](Scene& s) -> GameObject& { return s.CreateObject("Burst"); });
        GameObject& rocket = AddItem("Firework");
        rb = rocket.GetComponent<Rigidbody>();
        rb->SetMass(5);
        rb->SetRotation(-90);  // up axis along +x, away from gravity's axis
        firework = &rocket.AddComponent<FireworkBehaviour>();
        firework->force = 100;
        firework->explosionTime = 2;
        firework->explosionParticle = kTestBurst;
        Step();
    }
    int Bursts() const { return CountAlive("Burst"); }
    Rigidbody* rb = nullptr;
    FireworkBehaviour* firework = nullptr;
};

TEST(Firework, ThrustsAlongItsUpAxisWhileLit) {
    Launch launch;
    launch.Frames(0.5f);
    EXPECT_NEAR(launch.rb->velocity().Length(), 0, 1e-4f) << "unlit";
    launch.firework->Interact();
    launch.Frames(1);
    // 100 N·s per second on 5 kg for 1 s: 20 units/s along +x.
    EXPECT_NEAR(launch.rb->velocity().x, 20, 0.8f);
    EXPECT_NEAR(launch.rb->velocity().y, 0, 0.5f);
}

TEST(Firework, BurstsWhenItsFuseEndsCountedFromTheFirstLighting) {
    Launch launch;
    Ref<GameObject> rocket = &launch.firework->gameObject();
    launch.firework->Interact();
    launch.Frames(1);
    launch.firework->Interact();
    launch.Frames(0.9f);
    EXPECT_TRUE(rocket);
    EXPECT_EQ(launch.Bursts(), 0);
    launch.Frames(0.2f);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(launch.Bursts(), 1);
}

TEST(Firework, TheFuseAloneBurstsItWithoutThrust) {
    Launch launch;
    Ref<GameObject> rocket = &launch.firework->gameObject();
    launch.firework->StartExplosionTimer();
    launch.Frames(1);
    EXPECT_NEAR(launch.rb->velocity().Length(), 0, 1e-4f);
    launch.Frames(1.1f);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(launch.Bursts(), 1);
}

}  // namespace
}  // namespace qb::test
