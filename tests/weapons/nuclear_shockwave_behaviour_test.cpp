// NuclearShockwaveBehaviour: grows at its rate, keeps its opacity up to half its final size,
// fades linearly from there to nothing at the final size and is gone there; throws what it
// sweeps over away from the blast.
#include "weapons/nuclear_shockwave_behaviour.h"

#include <gtest/gtest.h>

#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "special_explosive_fixture.h"

namespace qb::test {
namespace {

NuclearShockwaveBehaviour& AddShockwave(SpecialExplosiveFixture& world) {
    Scene::BuildScope build(world.scene);
    GameObject& ring = world.scene.CreateObject("Shockwave");
    auto& body = ring.AddComponent<Rigidbody>();
    body.SetBodyType(BodyType::Kinematic);
    auto& trigger = ring.AddComponent<CircleCollider>();
    trigger.SetRadius(0.5f);
    trigger.SetTrigger(true);
    auto& picture = ring.AddComponent<SpriteRenderer>();
    picture.color.a = 0.6f;
    auto& wave = ring.AddComponent<NuclearShockwaveBehaviour>();
    wave.spriteRenderer = &picture;
    wave.growthRate = 10;  // scale per second
    wave.maxSize = 4;
    wave.throwForce = 250;
    return wave;
}

TEST(NuclearShockwave, GrowsFadesFromHalfSizeAndEndsAtItsMaximum) {
    SpecialExplosiveFixture world;
    NuclearShockwaveBehaviour& wave = AddShockwave(world);
    Ref<GameObject> ring = &wave.gameObject();
    auto* picture = wave.spriteRenderer.Get();
    // Starts at scale 1 and gains 0.2 a frame.
    struct Mark {
        int frames;
        float scale, alpha;
    };
    int done = 0;
    for (Mark m : {Mark{5, 2, 0.6f}, Mark{10, 3, 0.3f}, Mark{13, 3.6f, 0.12f}}) {
        for (; done < m.frames; ++done) world.Step();
        SCOPED_TRACE(m.frames);
        ASSERT_TRUE(ring);
        EXPECT_NEAR(ring->transform().localScale().x, m.scale, 1e-3f);
        EXPECT_NEAR(ring->transform().localScale().y, m.scale, 1e-3f);
        EXPECT_NEAR(picture->color.a, m.alpha, 1e-3f);
    }
    world.Frames(0.06f);
    EXPECT_FALSE(ring) << "gone once its scale reaches 4";
}

TEST(NuclearShockwave, ThrowsEachBodyItMeetsAwayFromTheBlast) {
    SpecialExplosiveFixture world;
    NuclearShockwaveBehaviour& wave = AddShockwave(world);
    wave.maxSize = 8;
    Rigidbody* right = world.AddItem("Right", {.position = {2, 0}}).GetComponent<Rigidbody>();
    Rigidbody* left = world.AddItem("Left", {.position = {-2.5f, 0}}).GetComponent<Rigidbody>();
    world.Frames(1);
    EXPECT_GT(right->velocity().x, 1);
    EXPECT_LT(left->velocity().x, -1);
    EXPECT_NEAR(right->velocity().y, 0, 0.05f);
}

}  // namespace
}  // namespace qb::test
