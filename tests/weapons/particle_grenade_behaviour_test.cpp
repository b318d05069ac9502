// ParticleGrenadeBehaviour: the cloud starts 1 s after activation, stops and is let go after its
// time, and the can dissolves away; one activation only. FuseBehaviour: spent at once.
#include "weapons/particle_grenade_behaviour.h"

#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "special_explosive_fixture.h"
#include "weapons/fuse_behaviour.h"

namespace qb::test {
namespace {

// Times count from the first `Interact`: the cloud starts at 1 s, runs for `particleTime` = 2 s
// and is let go at 3 s, then the can takes 2 s to dissolve and is gone at about 5 s. Each wait
// below lands on one side of one of these moments.
TEST(SmokeGrenade, PoursItsCloudLetsItGoAndDissolves) {
    SpecialExplosiveFixture world;
    GameObject& can = world.AddItem("Smoke Grenade");
    auto& picture = can.AddComponent<SpriteRenderer>();
    auto& smoke = can.AddComponent<ParticleGrenadeBehaviour>();
    ParticleSystem* cloud = nullptr;
    {
        Scene::BuildScope build(world.scene);
        GameObject& emitter = world.scene.CreateObject("Smoke", &can.transform());
        cloud = &emitter.AddComponent<ParticleSystem>();
        // Off so that only the grenade can start the cloud; otherwise the check at 0.9 s could not
        // tell a waiting fuse from a running one.
        cloud->main.playOnAwake = false;
        cloud->emission.rateOverTime = 20;
    }
    smoke.particle = cloud;
    smoke.spriteRenderer = &picture;
    smoke.particleTime = 2;
    smoke.dissolveMaterial = Material::Create("Quobble/Dissolve");
    smoke.dissolveForce = 0.5f;  // 2 s from whole to gone
    Ref<GameObject> canObject = &can;
    Ref<ParticleSystem> cloudRef = cloud;

    smoke.Interact();
    world.Frames(0.9f);
    EXPECT_FALSE(cloud->isPlaying());
    world.Frames(0.5f);
    EXPECT_TRUE(cloud->isPlaying());
    smoke.Interact();  // changes nothing
    // Now at 3.1 s. Had the second `Interact` at 1.4 s restarted the fuse, the cloud would run
    // until 4.4 s and still be attached here.
    world.Frames(1.7f);
    ASSERT_TRUE(cloudRef);
    EXPECT_TRUE(cloud->isDetached()) << "the cloud stays where it is";
    EXPECT_TRUE(smoke.isDissolving);
    EXPECT_EQ(picture.sharedMaterial()->shader().name, "Quobble/Dissolve");
    // At 4.6 s the can is still dissolving; the next wait reaches 5.3 s, past its end.
    world.Frames(1.5f);
    EXPECT_TRUE(canObject);
    world.Frames(0.7f);
    EXPECT_FALSE(canObject);
}

TEST(Fuse, LeavesItsEffectWhereItWasAndGoes) {
    // The template sets no position, so the coordinates checked at the end can only come from the
    // fuse's own {1, 2}.
    Templates::Register("test/fuse spark",
                        [](Scene& s) -> GameObject& { return s.CreateObject("Fuse spark"); });
    SpecialExplosiveFixture world;
    GameObject& item = world.AddItem("Fuse", {.position = {1, 2}});
    auto& fuse = item.AddComponent<FuseBehaviour>();
    fuse.particlePrefab = "test/fuse spark";
    Ref<GameObject> fuseObject = &item;
    fuse.Interact();
    world.Step();
    EXPECT_FALSE(fuseObject);
    GameObject* spark = world.scene.Find("Fuse spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform().position().x, 1);
    EXPECT_EQ(spark->transform().position().y, 2);
}

}  // namespace
}  // namespace qb::test
