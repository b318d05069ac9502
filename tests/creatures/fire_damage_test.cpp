// FireDamage and BurnableBehaviour: lighting from fire particles, putting out with extinguisher
// particles and water, the cooldown, burning down, fireproof and burning body parts.
#include "creatures/fire_damage.h"

#include <gtest/gtest.h>

#include "creature_fixture.h"
#include "creatures/burnable_behaviour.h"
#include "creatures/fire_zone.h"
#include "platform/render/particle_system.h"

namespace qb::test {
namespace {

struct FireWorld : CreatureFixture {
    // A flammable plank, 2 x 0.25 units, at the origin.
    // Floating (dynamic without gravity) when it must meet other static things.
    FireDamage& AddPlank(Vec2 at = {0, 0}, bool floating = false) {
        GameObject* plank = nullptr;
        {
            Scene::BuildScope build(scene);
            plank = &scene.CreateObject("Plank");
            plank->transform().SetPosition(at);
            auto& body = plank->AddComponent<Rigidbody>();
            if (floating)
                body.SetGravityScale(0);
            else
                body.SetBodyType(BodyType::Static);
            plank->AddComponent<BoxCollider>().SetSize({2, 0.25f});
            plank->AddComponent<SpriteRenderer>(
                Sprite::Create(Texture::FromImage(Image(64, 8, {150, 100, 60, 255})), {0.5f, 0.5f},
                               kPixelsPerUnit));
            plank->AddComponent<PhysicalBehaviour>();
            auto& burnable = plank->AddComponent<BurnableBehaviour>();
            burnable.burnedSprite = Sprite::Create(
                Texture::FromImage(Image(64, 8, {30, 25, 20, 255})), {0.5f, 0.5f}, kPixelsPerUnit);
            plank->AddComponent<FireDamage>().stopFireOnBurned = true;
        }
        return *plank->GetComponent<FireDamage>();
    }
    // An emitter tagged `tag` holding `count` still particles at `at`, for `lifetime` s.
    ParticleSystem& AddEmitter(const std::string& tag, Vec2 at, int count = 5,
                               float lifetime = 100) {
        Scene::BuildScope build(scene);
        GameObject& object = scene.CreateObject(tag + " emitter");
        object.tag = tag;
        object.transform().SetPosition(at);
        auto& particles = object.AddComponent<ParticleSystem>();
        particles.collision.enabled = true;
        particles.main.playOnAwake = false;
        particles.main.startSpeed = 0;
        particles.main.startLifetime = lifetime;
        particles.main.simulationSpace = SimulationSpace::World;
        particles.shape.enabled = false;
        particles.emission.enabled = false;
        particles.Play();
        particles.Emit(count);
        return particles;
    }
    void Remove(ParticleSystem& emitter) {
        scene.Destroy(emitter.gameObject());
        Frames(0.02f);
    }
};

TEST(FireDamage, FireParticlesLightAndExtinguisherParticlesPutOutWithCooldown) {
    FireWorld w;
    FireDamage& plank = w.AddPlank();
    int lit = 0;
    plank.onBurned.AddListener([&] { ++lit; });

    // Particles beside the plank touch nothing.
    ParticleSystem& far = w.AddEmitter("Fire", {0, 1});
    w.Frames(0.2f);
    EXPECT_FALSE(plank.isBurning);
    w.Remove(far);

    // Particles of an untagged emitter inside the plank light nothing either.
    ParticleSystem& plain = w.AddEmitter("Untagged", {0.5f, 0});
    w.Frames(0.2f);
    EXPECT_FALSE(plank.isBurning);
    w.Remove(plain);

    ParticleSystem& fire = w.AddEmitter("Fire", {0.5f, 0});
    w.Frames(0.1f);
    EXPECT_TRUE(plank.isBurning);
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(plank.burnableBehaviour->isBurning);
    w.Remove(fire);

    ParticleSystem& foam = w.AddEmitter("Extinguisher", {-0.5f, 0});
    w.Frames(0.1f);
    EXPECT_FALSE(plank.isBurning);
    EXPECT_TRUE(plank.isBurnCooldown);
    EXPECT_FALSE(plank.burnableBehaviour->isBurning);  // the char stops spreading
    w.Remove(foam);

    // Within the cooldown fire does not take; once it is over it does.
    ParticleSystem& again = w.AddEmitter("Fire", {0.5f, 0});
    w.Frames(0.5f);
    EXPECT_FALSE(plank.isBurning);
    w.Frames(0.6f);
    EXPECT_TRUE(plank.isBurning);
    EXPECT_EQ(lit, 2);
    w.Remove(again);
}

TEST(FireDamage, BurnsDownInSevenTicksAndNeverBurnsAgain) {
    FireWorld w;
    FireDamage& plank = w.AddPlank();
    int burntDown = 0;
    plank.onBurnedDown.AddListener([&] { ++burntDown; });
    plank.StartBurning();
    // A tick every 1.5 s (each wait begins on the frame the last one ended).
    w.Frames(9.3f);
    EXPECT_EQ(plank.health, 100 - 6 * 15);
    EXPECT_TRUE(plank.isBurning);
    w.Frames(1.5f);
    EXPECT_EQ(plank.health, 100 - 7 * 15);
    EXPECT_TRUE(plank.isBurned);
    EXPECT_FALSE(plank.isBurning);  // this plank's fire goes out when burnt down
    EXPECT_EQ(burntDown, 1);

    w.Frames(1.5f);  // past the cooldown
    w.AddEmitter("Fire", {0.5f, 0});
    w.Frames(0.5f);
    plank.StartBurning();
    EXPECT_FALSE(plank.isBurning);
    EXPECT_EQ(plank.health, 100 - 7 * 15);
}

TEST(FireDamage, PuttingOutACopyLeavesTheOriginalBurning) {
    FireWorld w;
    FireDamage& plank = w.AddPlank();
    plank.StartBurning();
    w.Frames(0.1f);
    GameObject& copy = w.scene.Clone(plank.gameObject(), Vec2{0, 3}, 0);
    copy.GetComponent<FireDamage>()->StopBurning();
    w.Frames(1.5f);
    EXPECT_TRUE(plank.isBurning);
    EXPECT_EQ(plank.health, 100 - 15);  // its burn ticks go on
}

TEST(BurnableBehaviour, DissolvesIntoTheBurntSprite) {
    FireWorld w;
    FireDamage& plank = w.AddPlank();
    BurnableBehaviour& burnable = *plank.burnableBehaviour.Get();
    burnable.burnSpeed = 0.5f;  // two seconds
    auto* renderer = plank.gameObject().GetComponent<SpriteRenderer>();
    plank.StartBurning();
    ASSERT_TRUE(burnable.isPreparedToBurn);
    EXPECT_EQ(renderer->sharedMaterial()->shader().name, BurnableBehaviour::kDissolveShader);
    ASSERT_EQ(plank.transform().children().size(), 1u);  // the burnt picture underneath
    w.Frames(1.0f);
    EXPECT_NEAR(burnable.dissolveAmount, 0.5f, 0.05f);
    EXPECT_NEAR(renderer->material().GetFloat(BurnableBehaviour::kDissolveProperty),
                burnable.dissolveAmount, 1e-6f);
    w.Frames(1.2f);
    EXPECT_EQ(burnable.dissolveAmount, 0);
    EXPECT_FALSE(burnable.isBurning);
    EXPECT_EQ(renderer->sprite, burnable.burnedSprite);
}

TEST(FireDamage, WaterPutsItOutAndKeepsItOutForASecond) {
    FireWorld w;
    FireDamage& plank = w.AddPlank();
    auto* physical = plank.gameObject().GetComponent<PhysicalBehaviour>();
    plank.StartBurning();
    physical->isSumberged = true;
    w.Frames(0.04f);
    EXPECT_FALSE(plank.isBurning);
    plank.StartBurning();  // under water nothing lights
    EXPECT_FALSE(plank.isBurning);
    physical->isSumberged = false;
    plank.StartBurning();  // out of the water, but cooling down
    EXPECT_FALSE(plank.isBurning);
    w.Frames(1.02f);
    plank.StartBurning();
    EXPECT_TRUE(plank.isBurning);
}

TEST(FireDamage, FireproofPartNeverCatchesFire) {
    FireWorld w;
    LivingBehaviour& part = w.AddPart("Head");
    part.isFireproof = true;
    FireDamage& fire = part.gameObject().AddComponent<FireDamage>();
    w.AddEmitter("Fire", part.transform().position());
    w.Frames(2.0f);
    fire.StartBurning();
    EXPECT_FALSE(fire.isBurning);
    EXPECT_EQ(part.health, 100);
}

TEST(FireDamage, BurningPartCharsTakesTickDamageAndDiesAtTheSeventhTick) {
    FireWorld w;
    LivingBehaviour& part = w.AddPart("Torso");
    FireDamage& fire = part.gameObject().AddComponent<FireDamage>();
    ASSERT_EQ(fire.livingBehaviour.Get(), &part);
    fire.StartBurning();
    EXPECT_TRUE(part.IsSequenceRunning(part.stagePaintingCoroutine));  // charring, gore on
    w.Frames(9.3f);
    EXPECT_FLOAT_EQ(part.health, 100 - 6 * 15);
    EXPECT_FALSE(part.isDead);
    w.Frames(1.5f);
    EXPECT_TRUE(part.isDead);
    // A body part goes on burning while it chars; the charring ends the fire.
    EXPECT_TRUE(fire.isBurned);
    EXPECT_TRUE(fire.isBurning);

    fire.StopBurning();
    EXPECT_FALSE(part.IsSequenceRunning(part.stagePaintingCoroutine));
}

TEST(FireDamage, WithoutCharringABurntDownPartStopsBurning) {
    FireWorld w;
    Settings::isGoreEnabled = false;
    LivingBehaviour& part = w.AddPart("Arm");
    FireDamage& fire = part.gameObject().AddComponent<FireDamage>();
    fire.StartBurning();
    EXPECT_TRUE(fire.isBurning);
    w.Frames(10.8f);
    EXPECT_TRUE(fire.isBurned);
    EXPECT_FALSE(fire.isBurning);  // nothing else would ever put it out
}

TEST(FireDamage, AdditionalFiresGoOutTogether) {
    FireWorld w;
    FireDamage& a = w.AddPlank({0, 0});
    FireDamage& b = w.AddPlank({0, 3});
    a.additionalExtinguishing = {&b};
    b.additionalExtinguishing = {&a};  // a loop must not put out forever
    a.StartBurning();
    b.StartBurning();
    a.StopBurning();
    EXPECT_FALSE(a.isBurning);
    EXPECT_FALSE(b.isBurning);
}

TEST(FireZone, LightsWhatFallsIntoItAndLeavesTheRestAlone) {
    FireWorld w;
    {
        Scene::BuildScope build(w.scene);
        GameObject& zone = w.scene.CreateObject("Burning Fuel");
        zone.transform().SetPosition({0, -1});
        auto& trigger = zone.AddComponent<BoxCollider>();
        trigger.SetSize({6, 1});
        trigger.SetTrigger(true);
        zone.AddComponent<FireZone>();
    }
    FireDamage& inside = w.AddPlank({0, -1}, true);
    FireDamage& outside = w.AddPlank({0, 3}, true);
    FireDamage& damp = w.AddPlank({2, -1}, true);
    damp.isCanBurning = false;
    w.Frames(0.1f);
    EXPECT_TRUE(inside.isBurning);
    EXPECT_FALSE(outside.isBurning);
    EXPECT_FALSE(damp.isBurning);
}

}  // namespace
}  // namespace qb::test
