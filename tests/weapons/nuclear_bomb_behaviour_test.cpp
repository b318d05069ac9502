// NuclearBombBehaviour: one activation; after its fuse the shockwave starts at the blast with
// the bomb's speed, size and force, the fireball shows, the event fires and the bomb is gone.
#include "weapons/nuclear_bomb_behaviour.h"

#include <gtest/gtest.h>

#include "special_explosive_fixture.h"
#include "weapons/nuclear_shockwave_behaviour.h"

namespace qb::test {
namespace {

constexpr const char* kTestWave = "test/shockwave";
constexpr const char* kTestFireball = "test/fireball";

TEST(NuclearBomb, HandsItsShockwaveTheBlastAfterItsFuse) {
    Templates::Register(kTestWave, [](Scene& s) -> GameObject& {
        GameObject& wave = s.CreateObject("Shockwave");
        wave.AddComponent<NuclearShockwaveBehaviour>();
        return wave;
    });
    Templates::Register(kTestFireball, [](Scene& s) -> GameObject& {
        GameObject& ball = s.CreateObject("Fireball");
        ball.transform().SetRotation(30);  // the fireball keeps the turn its template gives it
        return ball;
    });
    SpecialExplosiveFixture world;
    GameObject& item = world.AddItem("Nuclear Bomb", {.position = {3, 1}});
    auto& bomb = item.AddComponent<NuclearBombBehaviour>();
    bomb.shockwavePrefab = kTestWave;
    bomb.particle = kTestFireball;
    bomb.colliders.emplace_back(item.GetComponent<BoxCollider>());
    int exploded = 0;
    bomb.onExplode.AddListener([&] { ++exploded; });
    Ref<GameObject> bombObject = &item;

    bomb.Interact();
    world.Frames(2);
    bomb.Interact();  // neither restarts the fuse nor arms a second blast
    world.Frames(0.4f);
    EXPECT_TRUE(bombObject);
    world.Frames(0.2f);
    EXPECT_FALSE(bombObject);
    EXPECT_EQ(exploded, 1);

    std::vector<NuclearShockwaveBehaviour*> waves;
    world.scene.FindObjectsOfType(waves);
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->explosionPosition.x, 3);
    EXPECT_EQ(waves[0]->explosionPosition.y, 1);
    EXPECT_EQ(waves[0]->growthRate, 50);
    EXPECT_EQ(waves[0]->maxSize, 500);
    EXPECT_EQ(waves[0]->throwForce, 250);
    EXPECT_EQ(world.CountAlive("Fireball"), 1);
    GameObject* fireball = world.scene.Find("Fireball");
    ASSERT_NE(fireball, nullptr);
    EXPECT_NEAR(fireball->transform().rotation(), 30, 1e-3f);
    EXPECT_EQ(fireball->transform().position().x, 3);
}

}  // namespace
}  // namespace qb::test
