// Our particle system: determinism, emission rules, detach, the physics hook and drawing.
#include "platform/render/particle_system.h"

#include "render_test_scene.h"

namespace qb::test {
namespace {

// Emitters made by this fixture have fixed seeds and are stepped by hand through Simulate, so a
// test decides exactly how much time passes. Speed, lifetime and colour are all ranges, which
// gives the seed something to vary. Tests that need the object's life cycle step the scene with
// Frame instead.
class Particles : public ::testing::Test {
  protected:
    ParticleSystem& System(uint32_t seed, Vec2 position = {}) {
        GameObject& go = scene.CreateObject("emitter");
        go.transform().SetPosition(position);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.randomSeed = seed;
        ps.main.startSpeed = {1, 4};
        ps.main.startLifetime = {0.5f, 2};
        ps.main.startColor = ParticleStartColor::Between(Color(1, 0, 0), Color(0, 0, 1));
        ps.shape.shape = EmitterShape::Circle;
        ps.emission.rateOverTime = 50;
        return ps;
    }
    // With the default step, 50 steps make one second.
    static void Run(ParticleSystem& ps, int steps, float dt = 0.02f) {
        for (int i = 0; i < steps; ++i) ps.Simulate(dt);
    }
    Scene scene;
};

// Compares in list order and with exact float equality, because a repeated seed must reproduce the
// run bit for bit and not just roughly. Counts are checked first, since the loop indexes both
// lists by the first one's size.
bool SameParticles(const ParticleSystem& a, const ParticleSystem& b) {
    if (a.particleCount() != b.particleCount()) return false;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        const Particle& p = a.particles()[i];
        const Particle& q = b.particles()[i];
        if (!(p.position == q.position) || !(p.velocity == q.velocity) || p.age != q.age ||
            !(p.startColor == q.startColor) || p.lifetime != q.lifetime)
            return false;
    }
    return true;
}

TEST_F(Particles, SameSeedGivesTheSameParticlesAndAnotherSeedDoesNot) {
    auto& a = System(7);
    auto& b = System(7);
    auto& c = System(8);
    Run(a, 60);
    Run(b, 60);
    Run(c, 60);
    ASSERT_GT(a.particleCount(), 20);
    EXPECT_TRUE(SameParticles(a, b));
    EXPECT_FALSE(SameParticles(a, c));
}

TEST_F(Particles, SceneSeededSystemsRepeatWithTheSceneSeed) {
    // randomSeed 0: the seed comes from the scene's random source, so two scenes with the
    // same seed agree.
    Scene other;
    auto make = [](Scene& s) -> ParticleSystem& {
        auto& ps = s.CreateObject("e").AddComponent<ParticleSystem>();
        // A speed range makes each particle's velocity depend on the seed; with a fixed speed the
        // comparison would prove less.
        ps.main.startSpeed = {0, 5};
        return ps;
    };
    auto& a = make(scene);
    auto& b = make(other);
    Run(a, 30);
    Run(b, 30);
    EXPECT_TRUE(SameParticles(a, b));
}

TEST_F(Particles, RateBurstsAndMaxParticlesSetTheCount) {
    auto& ps = System(1);
    // A lifetime longer than the one-second run means no particle dies, so the final count equals
    // the number spawned.
    ps.main.startLifetime = 10;
    ps.emission.rateOverTime = 10;
    ps.emission.bursts = {{0, 5}, {0.5f, 3, 2, 0.1f}};  // 5 at once, then 3 at 0.5 s and 0.6 s
    Run(ps, 50);                                        // one second
    // Ten come from the rate, five from the first burst and 3 x 2 = 6 from the repeated one: 21 in
    // all.
    EXPECT_EQ(ps.particleCount(), 10 + 5 + 6);

    auto& capped = System(2);
    capped.main.maxParticles = 4;
    // The rate of 50 would spawn about 50 particles in this second, but the cap holds the count at
    // 4.
    Run(capped, 50);
    EXPECT_EQ(capped.particleCount(), 4);

    auto& none = System(3);
    none.main.maxParticles = 0;
    Run(none, 50);
    EXPECT_EQ(none.particleCount(), 0);
}

TEST_F(Particles, WithoutLoopEmissionEndsAfterTheDurationAndPlayingEndsWithTheLastParticle) {
    auto& ps = System(4);
    ps.main.loop = false;
    ps.main.duration = 0.5f;
    ps.main.startLifetime = 1;
    // 25 steps of 0.02 s reach the 0.5 s duration exactly. At 50 per second that spawns about 25
    // particles, and with a lifetime of 1 s they are all still alive, so the system is playing but
    // no longer emitting.
    Run(ps, 25);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    int count = ps.particleCount();
    EXPECT_NEAR(count, 25, 1);
    // Another 1.1 s outlasts the 1 s lifetime of even the last particle spawned.
    Run(ps, 55);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, WorldSpaceParticlesStayPutAndLocalOnesFollowTheEmitter) {
    auto& world = System(5);
    auto& local = System(5);
    world.main.simulationSpace = SimulationSpace::World;
    // Without speed a particle moves only if its emitter carries it, so any shift seen below comes
    // from the transform.
    world.main.startSpeed = local.main.startSpeed = 0;
    Run(world, 5);
    Run(local, 5);
    std::vector<Vec2> before;
    world.GetWorldPositions(before);
    world.transform().SetPosition({10, 0});
    local.transform().SetPosition({10, 0});
    std::vector<Vec2> afterWorld, afterLocal;
    world.GetWorldPositions(afterWorld);
    local.GetWorldPositions(afterLocal);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(afterWorld[0], before[0]);
    // The local system is compared with the world system's old position. This works because both
    // share seed 5 and started at the origin, so their first particles spawned at the same place.
    EXPECT_NEAR(afterLocal[0].x, before[0].x + 10, 1e-4f);
}

TEST_F(Particles, DetachedSystemOutlivesItsParentAndGoesWithItsLastParticle) {
    GameObject& rocket = scene.CreateObject("rocket");
    rocket.transform().SetLocalScale({2, 2, 1});
    GameObject& trail = scene.CreateObject("trail", &rocket.transform());
    auto& ps = trail.AddComponent<ParticleSystem>();
    ps.main.startLifetime = 0.3f;
    Ref<GameObject> trailRef(trail);
    scene.Frame(0.1f);
    ASSERT_GT(ps.particleCount(), 0);

    // Detaching has to come before the parent is destroyed, or the trail would be destroyed along
    // with the rocket as its child.
    ps.Detach();
    scene.Destroy(rocket);
    scene.Frame(0.02f);
    ASSERT_TRUE(trailRef);
    EXPECT_EQ(trailRef->transform().parent(), nullptr);
    EXPECT_EQ(trailRef->transform().lossyScale(), (Vec2{2, 2}));  // scale kept
    EXPECT_FALSE(ps.isEmitting());
    // Up to 30 frames give 0.6 s, twice the particle lifetime. The loop ends as soon as the
    // reference goes empty, and ps must not be used after that.
    for (int i = 0; i < 30 && trailRef; ++i) scene.Frame(0.02f);
    EXPECT_FALSE(trailRef);
}

TEST_F(Particles, CollisionHookReportsTheTaggedEmitterAndCanKillTheParticle) {
    auto& ps = System(6);
    ps.gameObject().tag = "Fire";
    ps.collision.enabled = true;
    std::string seenTag;
    ps.collision.onParticleCollision = [&](ParticleSystem& system, size_t index, GameObject&) {
        seenTag = system.tag();
        system.KillParticle(index);
    };
    Run(ps, 5);
    int before = ps.particleCount();
    ASSERT_GT(before, 0);
    GameObject& crate = scene.CreateObject("crate");
    // The hook is called directly, so this test needs no collider and no physics step.
    ps.NotifyCollision(0, crate);
    EXPECT_EQ(seenTag, "Fire");
    // With emission off the next step adds nothing, and after 0.12 s in total no particle has
    // reached the minimum lifetime of 0.5 s. The count can therefore drop only by the one killed.
    ps.emission.enabled = false;
    Run(ps, 1);
    EXPECT_EQ(ps.particleCount(), before - 1);
}

TEST_F(Particles, StartColourRandomBetweenTwoStaysBetweenThem) {
    auto& ps = System(9);
    Run(ps, 20);
    bool varied = false;
    for (const Particle& p : ps.particles()) {
        // One random factor blends the two colours as a whole: a blend 0.3 of the way gives red
        // 0.7 and blue 0.3, which sum to 1. Picking each channel separately would break this sum.
        EXPECT_NEAR(p.startColor.r + p.startColor.b, 1.0f, 1e-4f);
        varied = varied || std::fabs(p.startColor.r - ps.particles()[0].startColor.r) > 0.05f;
    }
    EXPECT_TRUE(varied);
}

using ParticleDrawing = RenderSceneTest;

TEST_F(ParticleDrawing, ParticlesShowWithTheirColourAndSize) {
    auto& ps = Object("sparks", {-2, 0}).AddComponent<ParticleSystem>();
    ps.randomSeed = 3;
    ps.main.startSpeed = 0;
    ps.main.startSize = 2;
    ps.main.startColor = ParticleStartColor::Single(Color(0, 1, 0));
    ps.shape.shape = EmitterShape::Point;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 1}};
    ps.sprite = Solid(kWhite);
    // One step is enough to fire the burst at time 0, which leaves exactly one motionless particle
    // at the emitter.
    ps.Simulate(0.02f);
    ASSERT_EQ(ps.particleCount(), 1);
    Image image = Render();
    EXPECT_EQ(At(image, {-2, 0}), kGreen);
    // A size of 2 reaches 1 unit from the centre, so 0.8 is inside the particle and 1.3 is
    // outside.
    EXPECT_EQ(At(image, {-2, 0.8f}), kGreen);
    EXPECT_EQ(At(image, {-2, 1.3f}), kBlack);

    // Colours rewritten after spawn show on the next draw.
    ps.particles()[0].startColor = Color(1, 0, 0);
    // No Simulate call comes between the write and this render, so drawing reads the colour from
    // the particle itself each time.
    EXPECT_EQ(At(Render(), {-2, 0}), kRed);
}

}  // namespace
}  // namespace qb::test
