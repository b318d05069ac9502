// Curves, tweens and the Animator: values over time, triggers, events and tracks.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animation_curve.h"
#include "platform/render/animator.h"
#include "platform/render/tween.h"

namespace qb {
namespace {

// Time is fed in by hand here, through Evaluate, ApplyEase or Advance, so expected values follow
// from arithmetic and not from a clock. Curves and eases are pure functions checked at chosen
// points. Tweens and the Animator keep state between calls, so the order of the Advance calls
// matters and later expectations build on earlier ones. Animator tests share a fixture in which a
// clip turns a child object and calls a method on a component by name.
TEST(AnimationCurve, EaseInOutIsFlatAtTheEndsAndHoldsOutside) {
    AnimationCurve shake = AnimationCurve::EaseInOut(0, 1, 1, 0);
    EXPECT_FLOAT_EQ(shake.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(shake.Evaluate(0.5f), 0.5f);
    // Smoothstep at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028, and this curve falls from 1, so it gives
    // 0.972.
    EXPECT_NEAR(shake.Evaluate(0.1f), 0.972f, 1e-3f);  // smoothstep: slow start
    EXPECT_FLOAT_EQ(shake.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
    // Keys out of order are sorted; a steep out-tangent overshoots early.
    AnimationCurve c({{1, 1, 0, 0}, {0, 0, 0, 4}});
    ASSERT_EQ(c.keys().front().time, 0);
    // On a cubic Hermite segment the out-tangent of 4 adds 4 * 0.140625 = 0.5625 at t = 0.25 to
    // the plain ease's 0.15625. The result of about 0.72 clears the margin easily.
    EXPECT_GT(c.Evaluate(0.25f), AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f) + 0.2f);
}

TEST(Tween, EasesFromStartToEndAndOutBackOvershoots) {
    struct Case {
        Ease ease;
        float at;  // fraction of the duration
        float low, high;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.249f, 0.251f}, {Ease::InQuad, 0.5f, 0.249f, 0.251f},
        {Ease::OutQuad, 0.5f, 0.749f, 0.751f}, {Ease::InOutCubic, 0.5f, 0.499f, 0.501f},
        {Ease::OutBack, 0.8f, 1.01f, 1.2f},  // past the end before settling
    };
    for (const Case& c : cases) {
        // The end points are checked for each ease in the table, so that a tween starts and
        // finishes on its given values even if it overshoots between them.
        EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(ApplyEase(c.ease, 1), 1);
        float v = ApplyEase(c.ease, c.at);
        EXPECT_GE(v, c.low) << static_cast<int>(c.ease);
        EXPECT_LE(v, c.high) << static_cast<int>(c.ease);
    }
}

struct Popup : Component {
    QB_COMPONENT(Popup)
};

TEST(Tween, RunnerHonoursDelayTimeKindOwnerAndStop) {
    Scene scene;
    TweenRunner& runner = scene.System<TweenRunner>();
    // -1 lies outside both tweens' ranges, so it shows that onUpdate has not run yet.
    float scaled = -1, unscaled = -1;
    bool completed = false;
    runner.Start({.from = 0,
                  .to = 10,
                  .duration = 1,
                  .delay = 0.5f,
                  .onUpdate = [&](float v) { scaled = v; },
                  .onComplete = [&] { completed = true; }});
    runner.Start(
        {.from = 0, .to = 1, .duration = 1, .unscaledTime = true, .onUpdate = [&](float v) {
             unscaled = v;
         }});
    runner.Advance(0.4f, 0.4f);
    EXPECT_EQ(scaled, -1);  // still in its delay
    EXPECT_FLOAT_EQ(unscaled, 0.4f);
    runner.Advance(0.35f, 0);  // paused game: only game time moves
    // Game time is now 0.75, less the delay of 0.5, so the tween is a quarter of the way from 0 to
    // 10.
    EXPECT_FLOAT_EQ(scaled, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.4f);
    // Both tweens run past their end here, at 1.25 and 1.4 of a duration of 1. The value is held
    // at the end value and finished tweens leave the runner.
    runner.Advance(1, 1);
    EXPECT_FLOAT_EQ(scaled, 10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(runner.runningCount(), 0u);

    GameObject& popup = scene.CreateObject("popup");
    auto& owner = popup.AddComponent<Popup>();
    int ownedCalls = 0, freeCalls = 0;
    float freeValue = 0;
    runner.Start({.duration = 5, .owner = &owner, .onUpdate = [&](float) { ++ownedCalls; }});
    TweenId free = runner.Start({.to = 7, .duration = 5, .onUpdate = [&](float v) {
                                     ++freeCalls;
                                     freeValue = v;
                                 }});
    runner.Advance(0.1f, 0.1f);
    scene.Destroy(popup);
    scene.Frame(0.0f);  // destroys the owner; the runner's frame end then drops its tween
    EXPECT_EQ(ownedCalls, 1);
    // The second call comes from scene.Frame, which advances the runner even with a time step of
    // 0. The owned tween gets no call in that frame.
    EXPECT_EQ(freeCalls, 2);
    // Stopping with true makes one last onUpdate call, the third. The Advance below must then add
    // none.
    runner.Stop(free, true);  // jumps to the end value
    EXPECT_EQ(freeValue, 7);
    runner.Advance(0.1f, 0.1f);
    EXPECT_EQ(freeCalls, 3);
    EXPECT_EQ(runner.runningCount(), 0u);
}

// A component whose methods animation events call by name.
struct Gun : Component {
    QB_COMPONENT(Gun)
  public:
    // Clip events find the method by this string, so it must match the name given in the events
    // exactly.
    Gun() { RegisterMethod("PlayReloadSound", &Gun::PlayReloadSound); }
    void PlayReloadSound() { ++reloads; }
    int reloads = 0;
};

class Animation : public ::testing::Test {
  protected:
    // Shoot turns the barrel 90 degrees in 0.5 s, or 180 degrees per second, so a rotation can be
    // read as clip time. Its track finds the child by the name "Barrel", and its state names Idle
    // as the one to go to when the clip ends.
    void SetUp() override {
        GameObject& body = scene.CreateObject("gun");
        scene.CreateObject("Barrel", &body.transform());
        gun = &body.AddComponent<Gun>();
        animator = &body.AddComponent<Animator>();
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "Idle";
        idle->loop = true;
        auto shoot = std::make_shared<AnimationClip>();
        shoot->name = "Shoot";
        shoot->length = 0.5f;
        shoot->tracks.push_back(
            AnimationTrack::LocalRotation("Barrel", AnimationCurve::Linear(0, 0, 0.5f, 90)));
        shoot->events.push_back({0.4f, "PlayReloadSound"});
        animator->AddState({"Idle", idle});
        animator->AddState({"Shoot", shoot, 1, "Idle"});
        animator->AddTransition({"", "Shoot", "Shoot"});
    }
    float BarrelRotation() { return gun->transform().GetChild(0)->localRotation(); }
    Scene scene;
    Gun* gun = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animation, TriggerPlaysTheStateItsTrackAndEventThenReturns) {
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Shoot");
    // The trigger is taken and the whole 0.25 s goes to the new state within this one call: half
    // the clip, hence 45 degrees.
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->IsInState("Shoot"));
    EXPECT_FALSE(animator->IsTriggerSet("Shoot"));  // consumed
    EXPECT_NEAR(BarrelRotation(), 45, 1e-3f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    EXPECT_EQ(gun->reloads, 0);
    animator->Advance(0.2f);
    EXPECT_EQ(gun->reloads, 1);  // the event at 0.4 s
    animator->Advance(0.2f);     // the clip ends and goes back to Idle
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Idle has no tracks, so nothing turns the barrel back and it keeps the clip's final value.
    EXPECT_NEAR(BarrelRotation(), 90, 1e-3f);
    EXPECT_EQ(gun->reloads, 1);
}

TEST_F(Animation, SpeedScalesTimeAndLengthAndPlayJumps) {
    animator->speed = 2;
    // The start is a fraction of the clip, not seconds: 0.2 of 0.5 s is 0.1 s, or 18 degrees.
    // Advancing 0.1 s at double speed brings it to 0.3 s, which is 0.6 of the clip.
    ASSERT_TRUE(animator->Play("Shoot", 0.2f));
    EXPECT_NEAR(animator->currentStateLength(), 0.25f, 1e-6f);
    EXPECT_NEAR(BarrelRotation(), 18, 1e-3f);  // placed at once
    animator->Advance(0.1f);                   // 0.2 s of clip time at double speed
    EXPECT_NEAR(animator->normalizedTime(), 0.6f, 1e-5f);
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->IsInState("Shoot"));
}

TEST_F(Animation, LoopingClipFiresItsEventEveryPass) {
    auto spin = std::make_shared<AnimationClip>();
    spin->length = 1;
    spin->loop = true;
    // 0.45 falls between two steps of 0.1, so rounding in the summed time cannot move the event
    // into a neighbouring step.
    spin->events.push_back({0.45f, "PlayReloadSound"});
    animator->AddState({"Spin", spin});
    animator->Play("Spin");
    for (int i = 0; i < 35; ++i) animator->Advance(0.1f);  // 3.5 s
    EXPECT_EQ(gun->reloads, 4);                            // at 0.45, 1.45, 2.45 and 3.45 s
    // The normalized time of a looping clip keeps counting finished passes instead of wrapping
    // back to 0.5.
    EXPECT_NEAR(animator->normalizedTime(), 3.5f, 1e-4f);
}

}  // namespace
}  // namespace qb
