// Pulses through signal cables: one step from source to target, one activation per pulse and
// target however many cables reach it, the glow of every crossed cable, the hand-over when a
// cable is plugged into a source that is already on, the source's cooldown, and targets that
// repeat until the next pulse.
#include <gtest/gtest.h>

#include "machines/signal_api.h"
#include "machines/signal_cable_behaviour.h"
#include "platform/render/line_renderer.h"
#include "wires_fixture.h"

namespace qb::test {
namespace {

constexpr int kSignalRope = static_cast<int>(CableKind::SignalRope);
constexpr int kSignalSpring = static_cast<int>(CableKind::SignalSpring);

bool Glows(WireBehaviour* cable) {
    return cable && cable->signalCableBehaviour && cable->signalCableBehaviour->isActivated;
}

TEST(SignalsTest, TwoCablesToOneTargetActivateItOncePerPulseAndBothGlow) {
    WiresFixture f;
    SignalSource& source = f.Switch({-2, 0.5f});
    int activations = 0;
    Interactable& lamp = f.Target({2, 0.5f}, activations);
    WireBehaviour* first = f.Draw(kSignalRope, {-2, 0.5f}, {2, 0.5f});
    WireBehaviour* second = f.Draw(kSignalSpring, {-2, 0.6f}, {2, 0.6f});
    ASSERT_TRUE(first && second);
    source.TurnSignal();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(lamp.isActivatedByWire);
    EXPECT_TRUE(Glows(first));
    EXPECT_TRUE(Glows(second));
    f.Frames(0.1f);
    source.TurnSignal();
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(lamp.isActivatedByWire);
    EXPECT_FALSE(Glows(first));
    EXPECT_FALSE(Glows(second));
}

TEST(SignalsTest, PulsesGoOneStepAndSkipTargetsThatCannotBeActivated) {
    WiresFixture f;
    SignalSource& source = f.Switch({-3, 0.5f});
    SignalSource& relay = f.Switch({0, 0.5f});  // itself a source: passes pulses on
    int far = 0;
    f.Target({3, 0.5f}, far);
    GameObject& plain = f.Crate({0, 3});
    WireBehaviour* toRelay = f.Draw(kSignalRope, {-3, 0.5f}, {0, 0.5f});
    WireBehaviour* onward = f.Draw(kSignalRope, {0, 0.5f}, {3, 0.5f});
    WireBehaviour* toPlain = f.Draw(kSignalRope, {-3, 0.6f}, plain.transform().position());
    ASSERT_TRUE(toRelay && onward && toPlain);
    source.TurnSignal();
    EXPECT_TRUE(relay.isActivated);  // the relay's tap event flipped it and it sent its own
    EXPECT_EQ(far, 1);
    EXPECT_TRUE(Glows(toRelay));
    EXPECT_FALSE(Glows(toPlain));
    // A plain weld or rope carries nothing.
    WireBehaviour* rope = f.Draw(static_cast<int>(CableKind::Rope), {3, 0.6f}, {-3, 0.4f});
    ASSERT_NE(rope, nullptr);
    EXPECT_FALSE(rope->isSignal);
}

TEST(SignalsTest, CablePluggedIntoASourceThatIsOnPowersAnIdleTargetAtOnce) {
    WiresFixture f;
    SignalSource& source = f.Switch({-2, 0.5f});
    source.TurnSignal();
    ASSERT_TRUE(source.isActivated);
    int idleCount = 0, activeCount = 0;
    Interactable& idle = f.Target({2, 0.5f}, idleCount);
    Interactable& active = f.Target({2, 3}, activeCount);
    active.isActivated = true;
    WireBehaviour* toIdle = f.Draw(kSignalRope, {-2, 0.5f}, {2, 0.5f});
    WireBehaviour* toActive = f.Draw(kSignalSpring, {-2, 0.6f}, {2, 3});
    EXPECT_EQ(idleCount, 1);
    EXPECT_TRUE(idle.isActivated);
    EXPECT_EQ(activeCount, 0);
    EXPECT_TRUE(Glows(toIdle));
    EXPECT_TRUE(Glows(toActive));
}

TEST(SignalsTest, SecondTapWithinTheCooldownSendsNoPulse) {
    WiresFixture f;
    SignalSource& source = f.Switch({-2, 0.5f});
    int activations = 0;
    f.Target({2, 0.5f}, activations);
    ASSERT_NE(f.Draw(kSignalRope, {-2, 0.5f}, {2, 0.5f}), nullptr);
    source.TurnSignal();
    f.Frame();  // 1/60 s: still cooling down
    source.TurnSignal();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(source.isActivated);
    f.Frames(SignalSource::kCooldownSeconds + 0.02f);
    source.TurnSignal();
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(source.isActivated);
}

TEST(SignalsTest, ToggleCapableTargetRepeatsUntilTheNextPulse) {
    WiresFixture f;
    SignalSource& source = f.Switch({-2, 0.5f});
    int shots = 0;
    Interactable& gun = f.Target({2, 0.5f}, shots, true);
    ASSERT_NE(f.Draw(kSignalRope, {-2, 0.5f}, {2, 0.5f}), nullptr);
    source.TurnSignal();
    f.Frames(0.5f);
    EXPECT_TRUE(gun.isToggle);
    EXPECT_GE(shots, 4);  // once at once, then every 0.1 s
    source.TurnSignal();
    const int atStop = shots;
    f.Frames(0.5f);
    EXPECT_FALSE(gun.isToggle);
    EXPECT_EQ(shots, atStop);
}

TEST(SignalsTest, GlowSetsTheLineShaderNumber) {
    WiresFixture f;
    f.Switch({-2, 0.5f});
    int n = 0;
    f.Target({2, 0.5f}, n);
    WireBehaviour* cable = f.Draw(kSignalRope, {-2, 0.5f}, {2, 0.5f});
    ASSERT_NE(cable, nullptr);
    SignalCableBehaviour& glow = *cable->signalCableBehaviour.Get();
    glow.TurnLight();
    EXPECT_EQ(glow.lineRenderer->material().GetFloat(glow.workParametreName), 1.0f);
    glow.TurnLight();
    EXPECT_EQ(glow.lineRenderer->material().GetFloat(glow.workParametreName), 0.0f);
}

}  // namespace
}  // namespace qb::test
