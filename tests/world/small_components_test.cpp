// The small per-object components whose rules can go wrong: the random start action, the
// layer group, the lamp light under resizing and mirroring, the gift box that opens once, the
// readable signs on mirrored items and the one-shot sound object.
#include <gtest/gtest.h>

#include "platform/core/templates.h"
#include "platform/physics/physics_world.h"
#include "platform/render/light_2d.h"
#include "world/debris_pack_behaviour.h"
#include "world/dynamic_layer_group.h"
#include "world/flashing_object_behaviour.h"
#include "world/gift_behaviour.h"
#include "world/light_scaler.h"
#include "world/local_audio_source.h"
#include "world/local_scale_fix.h"
#include "world/particle_zone.h"
#include "world/start_random_action.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

// Puts one component at a time on a small hand-built scene, steps a few frames and checks the
// transforms, lights, renderers or objects it changed. Where a component must find its fields
// ready when it wakes, it is added inside a BuildScope, which wakes it on closing; elsewhere the
// fields are filled in before the first frame. Objects that may be destroyed are watched through a
// Ref, which turns false where a plain reference would dangle.
constexpr float kFrame = 1.0f / 60;

TEST(StartRandomActionTest, ChanceHundredAlwaysFiresZeroFiresOnlyOnARollOfZero) {
    int firedAtHundred = 0, firedAtZero = 0;
    // With 300 runs a roll of zero is expected about 3 times (300 / 101), well under the limit of
    // 300 / 20 = 15. The seeds are fixed at 1 to 300, so the outcome repeats from run to run.
    const int kRuns = 300;
    for (int seed = 1; seed <= kRuns; ++seed) {
        Scene scene("random", static_cast<uint64_t>(seed));
        auto& always = scene.CreateObject("always").AddComponent<StartRandomAction>();
        always.chance = 100;
        always.onEventTriggered.AddListener([&] { ++firedAtHundred; });
        auto& never = scene.CreateObject("rare").AddComponent<StartRandomAction>();
        never.chance = 0;
        never.onEventTriggered.AddListener([&] { ++firedAtZero; });
        scene.Frame(kFrame);
        // The second frame would expose an action that fires again, as the count must equal the
        // number of runs exactly.
        scene.Frame(kFrame);
        EXPECT_TRUE(always.isHapenned);
    }
    EXPECT_EQ(firedAtHundred, kRuns);
    // A roll of exactly 0 has odds 1 in 101: a few, never most.
    EXPECT_LT(firedAtZero, kRuns / 20);
}

// At chance 100 the action would be certain to fire, so only the block can explain the silence.
// The outcome flag stays false too, since nothing was drawn.
TEST(StartRandomActionTest, RestoredOutcomeNeverDrawsAgain) {
    Scene scene;
    auto& action = scene.CreateObject("globe").AddComponent<StartRandomAction>();
    action.chance = 100;
    action.isChoiceBlocked = true;  // as a loaded contraption sets it
    int fired = 0;
    action.onEventTriggered.AddListener([&] { ++fired; });
    scene.Frame(kFrame);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(action.isHapenned);
}

// Each renderer moves by 40 - 10 = 30, so 12 becomes 42 and 7 becomes 37. The main renderer is
// first in the list, so offsets must come from its old order: measured after it had moved, the
// front one would get 12 - 40 = -28 and end up at 12.
TEST(DynamicLayerGroupTest, MovesEveryRendererKeepingItsOffsetFromTheMainOne) {
    Scene scene;
    GameObject& item = scene.CreateObject("item");
    auto& main = item.AddComponent<SpriteRenderer>();
    main.sortingOrder = 10;
    auto& front = scene.CreateObject("front", &item.transform()).AddComponent<SpriteRenderer>();
    front.sortingOrder = 12;
    auto& back = scene.CreateObject("back", &item.transform()).AddComponent<SpriteRenderer>();
    back.sortingOrder = 7;
    auto& group = item.AddComponent<DynamicLayerGroup>();
    group.mainSpriteRenderer = &main;
    group.spriteRenderers = {&main, &front, &back};
    group.SetLayer(40);
    EXPECT_EQ(main.sortingOrder, 40);
    EXPECT_EQ(front.sortingOrder, 42);
    EXPECT_EQ(back.sortingOrder, 37);
}

TEST(LightScalerTest, LightFollowsTheLampSizeAndStaysPositiveWhenMirrored) {
    Scene scene;
    GameObject& lamp = scene.CreateObject("lamp");
    GameObject& glow = scene.CreateObject("glow", &lamp.transform());
    auto& light = glow.AddComponent<PointLight2D>();
    // Set before the scaler wakes, because these radii are the base that later sizes are
    // multiplied from.
    light.innerRadius = 1;
    light.outerRadius = 4;
    {
        Scene::BuildScope build(scene);  // wakes the scaler once its fields are set
        auto& scaler = glow.AddComponent<LightScaler>();
        scaler.parentTransform = &lamp;
        scaler._light = &light;
    }

    // The inner radius follows x (1 * 2 = 2) and the outer one follows y (4 * 3 = 12).
    lamp.transform().SetLocalScale({2, 3, 1});
    scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(light.innerRadius, 2);
    EXPECT_FLOAT_EQ(light.outerRadius, 12);
    lamp.transform().SetLocalScale({-2, 3, 0});  // flipped
    // The result is 2 and 12 again, not 4 and 36, so scaling starts from the base radii each time
    // rather than from the last result. The minus sign on x is dropped and the zero z plays no
    // part.
    scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(light.innerRadius, 2);
    EXPECT_FLOAT_EQ(light.outerRadius, 12);
}

TEST(GiftTest, OpensOnceRegistersTheGiftAndLetsItPassThroughTheBox) {
    WorldFixture world;
    GameObject& box = BuildCrate(world.scene);
    GameObject& lid = world.scene.CreateObject("Lid", &box.transform());
    auto& gift = box.AddComponent<GiftBehaviour>();
    gift.lid = &lid;
    // A single entry makes the choice of gift certain.
    gift.gifts = {"test/crate"};
    gift._collider = box.GetComponent<Collider>();
    world.Frame();

    GameObject* present = gift.Interact();
    ASSERT_NE(present, nullptr);
    EXPECT_FALSE(lid.activeSelf());
    EXPECT_EQ(world.registry->createdObjects.size(), 1u);
    // The gift appears where the box stands, so without the ignored pair the two colliders would
    // push each other apart.
    auto& physics = world.scene.System<PhysicsWorld>();
    EXPECT_TRUE(physics.IsIgnoringCollision(*box.GetComponent<Collider>(),
                                            *present->GetComponent<Collider>()));
    // The throw only shows as velocity once physics has stepped.
    world.Frame();
    EXPECT_GT(present->GetComponent<Rigidbody>()->velocity().y, 0);
    EXPECT_EQ(gift.Interact(), nullptr) << "a gift box opens once";
    EXPECT_EQ(world.registry->createdObjects.size(), 1u);
}

// World scale multiplies down the hierarchy, so under a parent at x = -1 the sign needs a local x
// of -1 to come out as +1.
TEST(LocalScaleFixTest, MirroredItemShowsItsSignTheRightWayRound) {
    Scene scene;
    GameObject& item = scene.CreateObject("item");
    item.transform().SetLocalScale({-1, 1, 1});
    GameObject& sign = scene.CreateObject("sign", &item.transform());
    GameObject& picture = scene.CreateObject("picture", &item.transform());
    auto& fix = item.AddComponent<LocalScaleFix>();
    fix.objectsToFixLocalScale = {&sign};
    scene.Frame(kFrame);
    EXPECT_GT(sign.transform().lossyScale().x, 0);
    EXPECT_LT(picture.transform().lossyScale().x, 0) << "unlisted children stay mirrored";
}

TEST(LocalAudioSourceTest, SoundObjectGoesWhenItsSoundEnds) {
    Scene scene;
    GameObject& emitter = scene.CreateObject("bang");
    auto& source = emitter.AddComponent<AudioSource>();
    source.SetClip(AudioClip::FromSamples(std::vector<float>(100, 0.1f), 1, 1000));  // 0.1 s
    // Playing starts before the component is added, so its first look at the source does not find
    // it silent.
    source.Play();
    emitter.AddComponent<LocalAudioSource>().audioSource = &source;
    Ref<GameObject> ref(&emitter);
    scene.Frame(kFrame);
    EXPECT_TRUE(ref);
    // The 0.1 s clip lasts 6 frames; 13 frames in all, about 0.22 s, leave room for the removal to
    // happen.
    for (int i = 0; i < 12; ++i) scene.Frame(kFrame);
    EXPECT_FALSE(ref);
}

// With a flash time of 0.5 s the bulb is dark from 0.5 to 0.75 s, lit until 1.25 s, then dark
// again. The checks at 0.45, 0.55, 0.8 and 1.3 s stay a few frames clear of those edges.
TEST(FlashingObjectTest, DarkForAQuarterSecondAfterEachFlashTimeAndStillWhilePaused) {
    Scene scene;
    GameObject& beacon = scene.CreateObject("Beacon");
    GameObject& bulb = scene.CreateObject("Bulb", &beacon.transform());
    {
        Scene::BuildScope build(scene);
        auto& flashing = beacon.AddComponent<FlashingObjectBehaviour>();
        flashing.flashTime = 0.5f;
        flashing.objectToFlash = &bulb;
    }
    // Targets are absolute scene times, so frame rounding does not add up from one check to the
    // next. It would never return with game time stopped, which is why the paused part counts
    // frames.
    auto runUntil = [&](float seconds) {
        while (scene.time().time() < seconds - 1e-4) scene.Frame(kFrame);
    };
    runUntil(0.45f);
    EXPECT_TRUE(bulb.activeSelf());
    runUntil(0.55f);
    EXPECT_FALSE(bulb.activeSelf());
    runUntil(0.8f);
    EXPECT_TRUE(bulb.activeSelf());
    runUntil(1.3f);
    EXPECT_FALSE(bulb.activeSelf()) << "the next flash comes flashTime after the light came back";
    scene.time().timeScale = 0;
    // A full second of frames, four times the dark period, so a timer running on real time would
    // have lit the bulb.
    for (int i = 0; i < 60; ++i) scene.Frame(kFrame);
    EXPECT_FALSE(bulb.activeSelf()) << "game time: a paused world keeps the beacon as it is";
}

TEST(DebrisPackTest, PiecesFlyApartAtTopLevelAndAnEmptiedHolderGoesWithThePack) {
    // A holder with nothing else on it goes when asked to; one that keeps a child or a
    // component stays, and so does one not asked to go (a spawned pack's recorded root).
    enum class Keeps { Nothing, AChild, AComponent, NotAsked };
    for (Keeps keeps : {Keeps::Nothing, Keeps::AChild, Keeps::AComponent, Keeps::NotAsked}) {
        SCOPED_TRACE(static_cast<int>(keeps));
        Scene scene;
        scene.System<PhysicsWorld>().SetGravity({0, 0});
        GameObject& pack = scene.CreateObject("Broken crate");
        // The pack may be destroyed during the frames below, after which the reference to it must
        // not be used.
        const Ref<GameObject> holder(&pack);
        std::vector<Ref<Rigidbody>> pieces;
        {
            Scene::BuildScope build(scene);
            for (int i = 0; i < 3; ++i) {
                GameObject& piece = scene.CreateObject("Piece", &pack.transform());
                // Spaced 2 apart so that the boxes do not overlap and the speed measured later
                // comes from the pack, not from colliders separating. The first piece sits at the
                // very centre and must still be thrown.
                piece.transform().SetLocalPosition({static_cast<float>(i) * 2, 0});
                pieces.emplace_back(&piece.AddComponent<Rigidbody>());
                piece.AddComponent<BoxCollider>();
            }
            // The pieces are children too, but they leave the holder, so only this extra child
            // counts as something kept.
            if (keeps == Keeps::AChild) scene.CreateObject("Label", &pack.transform());
            if (keeps == Keeps::AComponent) pack.AddComponent<SpriteRenderer>();
            // Added last and filled in before the scope closes, so the pack wakes with its pieces
            // and its flag already set.
            auto& behaviour = pack.AddComponent<DebrisPackBehaviour>();
            behaviour.debris = pieces;
            behaviour.removeEmptyHolder = keeps != Keeps::NotAsked;
        }
        scene.Frame(kFrame);
        scene.Frame(kFrame);
        if (keeps == Keeps::Nothing) {
            EXPECT_FALSE(holder) << "an empty holder would outlive undo and clearing";
        } else {
            ASSERT_TRUE(holder);
            // Even where the holder stays, the behaviour removes itself once its work is done.
            EXPECT_EQ(holder->GetComponent<DebrisPackBehaviour>(), nullptr);
        }
        for (auto& piece : pieces) {
            // The pieces must have left the holder before it went, since destroying a parent takes
            // its children with it.
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->transform().parent(), nullptr);
            EXPECT_GT(piece->velocity().Length(), 0);
        }
    }
}

TEST(ParticleZoneTest, ZoneStaysOnlyWhereItTouchesItsMainCollider) {
    Scene scene;
    GameObject& wall = scene.CreateObject("Wall");
    auto& wallCollider = wall.AddComponent<BoxCollider>();
    // Position and main collider are both in place before the scope closes and the zone wakes,
    // because its contact test depends on them.
    auto makeZone = [&](Vec2 at) {
        Scene::BuildScope build(scene);
        GameObject& blood = scene.CreateObject("Blood");
        blood.transform().SetPosition(at);
        auto& zone = blood.AddComponent<ParticleZone>();
        zone.mainCollider = &wallCollider;
        return Ref<GameObject>(&blood);
    };
    Ref<GameObject> onWall = makeZone({0.6f, 0});  // 0.1 beyond the edge, within the radius
    Ref<GameObject> away = makeZone({3, 0});
    scene.Frame(kFrame);
    EXPECT_NE(onWall->GetComponent<ParticleZone>(), nullptr);
    // Only the component is dropped; the object stays, which is why it can still be asked for it
    // here.
    EXPECT_EQ(away->GetComponent<ParticleZone>(), nullptr);
}

}  // namespace
}  // namespace qb::test
