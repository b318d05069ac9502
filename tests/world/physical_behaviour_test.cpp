// The behaviours every world object shares: the speed switch to continuous detection, pushes,
// mirroring, collision sounds and their limiter, the double press and the clean-up when an
// object that is being dragged is destroyed; and activation with its auto-repeat.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "world/interactable.h"
#include "world/massive_sound_fix.h"
#include "world/world_links.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

// Steps real scenes at a fixed 1/60 s frame and reads back what the shared behaviours left on the
// body, the sound source and the drag links. Contacts are handed straight to the collision
// handler, so hit speeds are exact, while everything that depends on time goes through Run. Calls
// into other systems are caught by scoped overrides that count or record them. The second fixture
// steps a single device the same way and counts its activations with a listener.
constexpr float kFrame = 1.0f / 60;

class ObjectTest : public ::testing::Test {
  protected:
    // Without gravity a crate keeps the exact velocity a test gives it, which the comparisons at a
    // threshold depend on.
    ObjectTest() { scene.System<PhysicsWorld>().SetGravity({0, 0}); }
    // The position is set while the build scope is still open, so the crate is already in place
    // when its components wake at the return. The scene owns the object, so the returned reference
    // dies with it.
    PhysicalBehaviour& MakeObject(Vec2 at = {}) {
        Scene::BuildScope build(scene);
        GameObject& o = BuildCrate(scene);
        o.transform().SetPosition(at);
        return *o.GetComponent<PhysicalBehaviour>();
    }
    // One channel at 1000 samples a second, so Clip(0.5f) holds 500 equal samples.
    static AudioClip Clip(float seconds) {
        return AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f),
                                      1, 1000);
    }
    // The whole speed lies on x, so the length of the relative velocity is exactly the number
    // passed in.
    static Collision Contact(float relativeSpeed) {
        Collision c;
        c.relativeVelocity = {relativeSpeed, 0};
        c.contacts.push_back({});
        return c;
    }
    // The small margin absorbs rounding in the summed time: Run(0.1f) is 6 frames, where a sum
    // just below 0.1 would otherwise add a seventh. A span that is not a whole number of frames
    // rounds up, so Run(0.02f) is 2 frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Frame(kFrame);
    }

    Scene scene;
};

// The two directions work differently: reaching the threshold switches the mode within one frame,
// while dropping below it only counts at the next periodic check. That is why the way back gets
// half a second instead of a single frame.
TEST_F(ObjectTest, ContinuousDetectionFromTheThresholdUntilACheckFindsItSlower) {
    PhysicalBehaviour& pb = MakeObject();
    pb.velocityThreshold = 5;  // Box2D caps a step's travel, so tests use a low threshold
    Rigidbody& body = *pb.rb.Get();
    EXPECT_EQ(body.collisionDetection(), CollisionDetectionMode::Discrete);

    body.SetVelocity({4.99f, 0});
    Run(0.1f);
    EXPECT_FALSE(pb.isContinuous);
    body.SetVelocity({5, 0});  // exactly the threshold counts
    Run(kFrame);
    EXPECT_TRUE(pb.isContinuous);
    EXPECT_EQ(body.collisionDetection(), CollisionDetectionMode::Continuous);
    Run(0.6f);  // still exactly at the threshold after the first check
    EXPECT_TRUE(pb.isContinuous);
    body.SetVelocity({1, 0});
    Run(0.5f);  // the next check finds it slower
    EXPECT_FALSE(pb.isContinuous);
    EXPECT_EQ(body.collisionDetection(), CollisionDetectionMode::Discrete);
}

// Ten times the threshold speed, so only the cleared flag can be what keeps the body discrete.
TEST_F(ObjectTest, WithoutDynamicDetectionAnObjectStaysDiscreteAtAnySpeed) {
    PhysicalBehaviour& pb = MakeObject();
    pb.isDynamicDetection = false;
    pb.velocityThreshold = 5;
    pb.rb->SetVelocity({50, 0});
    Run(0.2f);
    EXPECT_FALSE(pb.isContinuous);
    EXPECT_EQ(pb.rb->collisionDetection(), CollisionDetectionMode::Discrete);
}

// The tuned crate gets 10 * 3 / 2 = 15 against 10, a ratio of 1.5. Comparing the ratio of two
// equal crates cancels out mass and step length, and the 10 units between them keep them from
// touching.
TEST_F(ObjectTest, PushDividesAndMultipliesTheForce) {
    PhysicalBehaviour& plain = MakeObject({0, 0});
    PhysicalBehaviour& tuned = MakeObject({10, 0});
    tuned.pushDivide = 2;
    tuned.pushMultiply = 3;
    Run(kFrame);
    plain.Push(10, {1, 0});
    tuned.Push(10, {1, 0});
    Run(0.02f);
    ASSERT_GT(plain.rb->velocity().x, 0);
    EXPECT_NEAR(tuned.rb->velocity().x / plain.rb->velocity().x, 1.5f, 1e-4f);
}

// The first flip turns the x scale from 2 to -2. With onlyEventCallOnFlip set the second leaves
// the scale alone but still fires the event, hence two flips counted.
TEST_F(ObjectTest, FlipMirrorsWithZeroZOrOnlyFiresTheEvent) {
    PhysicalBehaviour& pb = MakeObject();
    int flips = 0;
    pb.onFlip.AddListener([&] { ++flips; });
    pb.Flip();
    EXPECT_EQ(pb.transform().localScale(), (Vec3{-2, 2, 0}));
    pb.onlyEventCallOnFlip = true;
    pb.Flip();
    EXPECT_EQ(pb.transform().localScale(), (Vec3{-2, 2, 0}));
    EXPECT_EQ(flips, 2);

    pb.onlyEventCallOnFlip = false;
    int reversed = 0;
    // The count is raised before the comparison, so the override returns true, which tells Flip
    // that the body has been reversed as a whole. The crate must then keep its own scale of -2
    // rather than go back to 2.
    LateBoundOverride reverse(WorldLinks::reverseHumanoidBody,
                              [&](Transform&) { return ++reversed > 0; });
    pb.Flip();
    EXPECT_EQ(reversed, 1) << "a body part reverses its whole humanoid instead";
    EXPECT_EQ(pb.transform().localScale(), (Vec3{-2, 2, 0}));
}

TEST_F(ObjectTest, CollisionSoundOnlyAboveTheSpeedAndABurstHeldBackByTheLimiter) {
    PhysicalBehaviour& pb = MakeObject();
    Run(kFrame);
    AudioSource& source = *pb.audioSource.Get();
    EXPECT_FLOAT_EQ(source.spatialBlend, 1);
    EXPECT_FLOAT_EQ(source.minDistance, 5);
    EXPECT_EQ(source.outputGroup, AudioGroup::Effects);

    auto& fix = pb.gameObject().AddComponent<MassiveSoundFix>();
    pb.massiveSoundFix = &fix;
    pb.collisionAudioClips.clear();
    pb.hardCollisionAudioClips.clear();
    // 60 is above the speed threshold of 50, so the empty clip lists are the only reason for
    // silence here.
    pb.OnCollisionEnter(Contact(60));
    EXPECT_FALSE(fix.isPlaying) << "no clips: no sound and the limiter stays untouched";

    pb.collisionAudioClips = {Clip(0.5f)};
    pb.OnCollisionEnter(Contact(50));
    EXPECT_FALSE(source.isPlaying()) << "exactly the threshold is not above it";
    pb.OnCollisionEnter(Contact(50.01f));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(fix.isPlaying);
    EXPECT_EQ(source.activeSoundCount(), 1);
    pb.OnCollisionEnter(Contact(80));
    EXPECT_EQ(source.activeSoundCount(), 1) << "the limiter holds the same instant's hit back";
    // A rattle: the next hit a tenth of a second later sounds, though the first still plays.
    Run(0.1f);
    // The limiter has let go after 0.1 s while the 0.5 s clip still sounds, so the next hit adds a
    // second sound instead of replacing the first.
    EXPECT_FALSE(fix.isPlaying);
    pb.OnCollisionEnter(Contact(80));
    EXPECT_EQ(source.activeSoundCount(), 2);
}

// The harder the contact, the louder the sound, and from the hard-hit speed on the hard clip
// plays; each play is pitched a little differently.
TEST_F(ObjectTest, CollisionSoundFollowsTheStrengthOfTheHit) {
    PhysicalBehaviour& pb = MakeObject();
    Run(kFrame);
    AudioSource& source = *pb.audioSource.Get();
    // Both clips hold the same samples, so the comparison further down relies on clips being told
    // apart by identity, not by content.
    const AudioClip soft = Clip(0.5f), hard = Clip(0.5f);
    pb.collisionAudioClips = {soft};
    pb.hardCollisionAudioClips = {hard};
    pb.velocityMagnitudeToPlay = 2;
    pb.hardCollisionSpeed = 6;
    // All five hits land without a frame between them; a limiter would hold back the later ones.
    pb.massiveSoundFix = nullptr;

    struct Hit {
        float speed;
        bool hard;
    };
    // 2.1 lies just above the minimum of 2, and 5.9 and 6 sit either side of the hard-hit speed,
    // showing that 6 itself already counts as hard.
    const Hit hits[] = {{2.1f, false}, {3, false}, {5.9f, false}, {6, true}, {9, true}};
    float lastGain = 0;
    std::vector<float> pitches;
    for (const Hit& hit : hits) {
        // Stopping first leaves exactly one voice to collect for each hit.
        source.Stop();
        pb.OnCollisionEnter(Contact(hit.speed));
        std::vector<VoiceRequest> voices;
        source.CollectVoices(pb.transform().position(), AudioMixer::Main(), voices);
        ASSERT_EQ(voices.size(), 1u) << hit.speed;
        EXPECT_EQ(*voices[0].clip == hard, hit.hard) << hit.speed;
        // Gain must also rise from 5.9 to 6, so changing to the hard clip may not make the sound
        // quieter.
        EXPECT_GT(voices[0].gain, lastGain) << hit.speed;
        lastGain = voices[0].gain;
        EXPECT_NEAR(voices[0].pitch, 1.0f, 0.031f) << hit.speed;
        pitches.push_back(voices[0].pitch);
    }
    EXPECT_LT(PhysicalBehaviour::CollisionVolume(2.1f, 2), 0.3f) << "a nudge is quiet";
    EXPECT_FLOAT_EQ(PhysicalBehaviour::CollisionVolume(9, 2), 1.0f);
    std::sort(pitches.begin(), pitches.end());
    EXPECT_GT(pitches.back() - pitches.front(), 0.005f) << "the pitch varies from hit to hit";
}

TEST_F(ObjectTest, TwoPressesWithinTheDoublePressTimeOpenTheMenuAlsoWhilePaused) {
    PhysicalBehaviour& first = MakeObject();
    PhysicalBehaviour& second = MakeObject({3, 0});
    PhysicalBehaviour* shownFor = nullptr;
    LateBoundOverride show(WorldLinks::showContextMenu,
                           [&](PhysicalBehaviour& pb) { shownFor = &pb; });
    // With game time stopped, the press counter can only run out on real time.
    scene.time().timeScale = 0;

    // The 0.3 s gap clears the first press, so the next one counts as one again; the press on the
    // other crate 0.1 s later makes two.
    first.ContextClick();
    Run(0.3f);
    first.ContextClick();
    EXPECT_EQ(shownFor, nullptr) << "presses further apart than 0.22 s";
    Run(0.1f);
    second.ContextClick();
    EXPECT_EQ(shownFor, &second) << "the counter is shared, the menu opens for the second";
}

// The press count is shared, so a press whose reset never ran would stay at one and the next
// single press, however late, would open the menu.
TEST_F(ObjectTest, PressOnAnObjectThatIsThenDestroyedOrHiddenDoesNotCountTowardsTheNextOne) {
    PhysicalBehaviour& doomed = MakeObject();
    PhysicalBehaviour& other = MakeObject({3, 0});
    int shown = 0;
    LateBoundOverride show(WorldLinks::showContextMenu, [&](PhysicalBehaviour&) { ++shown; });
    doomed.ContextClick();
    scene.Destroy(doomed.gameObject());  // its reset dies with it
    Run(0.5f);
    other.ContextClick();
    EXPECT_EQ(shown, 0);

    Run(0.5f);
    other.ContextClick();
    other.gameObject().SetActive(false);  // deleted with "disable instead of destroy"
    Run(0.5f);
    PhysicalBehaviour& third = MakeObject({6, 0});
    third.ContextClick();
    EXPECT_EQ(shown, 0);
}

TEST_F(ObjectTest, DestroyingTheDraggedObjectEndsTheDragOfItsKind) {
    PhysicalBehaviour& pb = MakeObject();
    int ended = 0, endedPaused = 0;
    bool destroyedFlag = false;
    // Posing as the dragged object is what makes the destruction of this crate end a drag at all.
    LateBoundOverride dragged(WorldLinks::draggedObject, [&] { return &pb; });
    LateBoundOverride endDrag(WorldLinks::endDrag, [&] { ++ended; });
    LateBoundOverride endPauseDrag(WorldLinks::endPauseDrag, [&](bool destroyed) {
        ++endedPaused;
        destroyedFlag = destroyed;
    });
    // This flag selects the paused kind of drag, so the ordinary end must stay uncalled.
    TimeManager::isPaused = true;
    scene.Destroy(pb.gameObject());
    Run(kFrame);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(endedPaused, 1);
    EXPECT_TRUE(destroyedFlag);
}

class InteractableTest : public ::testing::Test {
  protected:
    InteractableTest() : device(scene.CreateObject("Device").AddComponent<Interactable>()) {
        device.onInteract.AddListener([this] { ++activations; });
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Frame(kFrame);
    }
    // Declared before device because members are initialised in that order and device is created
    // in this scene.
    Scene scene;
    Interactable& device;
    int activations = 0;
};

// The device itself is never switched off, only its parent, so Interact has to look at the state
// of the whole hierarchy.
TEST_F(InteractableTest, InactiveObjectIgnoresActivation) {
    GameObject& holder = scene.CreateObject("Holder");
    device.transform().SetParent(&holder.transform());
    holder.SetActive(false);
    device.Interact();
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(device.isActivated);
    holder.SetActive(true);
    device.Interact();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(device.isActivated);
}

// Switching on activates at once and starts the repeat; switching off cancels it and sets the
// coroutine id back to 0. The half second afterwards would show up to five stray repeats.
TEST_F(InteractableTest, ToggleRepeatsEveryCooldownAndTwoQuickTogglesActivateOnce) {
    device.toggleCooldown = 0.1f;
    device.TurnToggle();
    device.TurnToggle();
    Run(0.5f);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(device.isToggle);
    EXPECT_EQ(device.toggleCoroutine, 0u);

    device.TurnToggle();
    // 0.35 s falls midway between the repeats at 0.3 and 0.4 s, so frame rounding cannot change
    // the count.
    Run(0.35f);
    EXPECT_EQ(activations, 1 + 1 + 3);  // at once, then at 0.1, 0.2 and 0.3 s
    device.TurnToggle();
    Run(0.5f);
    EXPECT_EQ(activations, 5);
}

}  // namespace
}  // namespace qb::test
