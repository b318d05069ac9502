// The clock, fixed physics steps and timed sequences under pause and slow motion, plus the
// conventions of the seeded random source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

// Advances a Scene by hand in frames of chosen length and checks how many physics steps, resumed
// sequences and delayed calls each stretch produces. The Clock fixture owns the scene, a host
// object and a Stepper, and its Run method cuts a span of real time into frames; the scene then
// scales that time by timeScale. Sequences are coroutines that run at once up to their first wait
// and are resumed by later frames. They write through references to the tests' locals, which must
// stay alive for as long as a sequence can be resumed.
constexpr float kFrame = 1.0f / 60;

class Stepper : public Component {
    QB_COMPONENT(Stepper)
  public:
    // Invoke, CancelInvoke and CallMethod take a method by its text name, so the name has to be
    // registered first; CallMethod answers false for one that was not.
    Stepper() { RegisterMethod("Ping", &Stepper::Ping); }
    int steps = 0, pings = 0;
    std::vector<float> stepDeltas;
    void FixedUpdate() override {
        ++steps;
        // Read inside FixedUpdate, deltaTime must be the length of the step and not that of the
        // frame.
        stepDeltas.push_back(scene().time().deltaTime());
    }
    void Ping() { ++pings; }
};

// The members depend on their order: host is created from scene, and stepper is added to host.
struct Clock : ::testing::Test {
    Scene scene{"clock", 7};
    GameObject& host = scene.CreateObject("host");
    Stepper& stepper = host.AddComponent<Stepper>();
    void Run(float seconds, float frame = kFrame) {
        // Summing floats may leave t just short of the target, and the small margin keeps that
        // from adding a frame: Run(3 * kFrame) gives three frames, not four.
        for (float t = 0; t < seconds - 1e-5f; t += frame) scene.Frame(frame);
    }
};

TEST_F(Clock, PhysicsStepsFollowGameTime) {
    struct Case {
        float scale;
        float realSeconds;
        int steps;
    };
    // One real second at scale 0.2 is 0.2 s of game time, or 10 steps of 0.02 s. The tolerance of
    // one allows for spans that do not begin or end exactly on a step.
    for (Case c : {Case{1.0f, 1.0f, 50}, Case{0.2f, 1.0f, 10}, Case{0.0f, 1.0f, 0}}) {
        stepper.steps = 0;
        scene.time().timeScale = c.scale;
        Run(c.realSeconds);
        EXPECT_NEAR(stepper.steps, c.steps, 1) << "time scale " << c.scale;
    }
    // Slow motion makes steps rarer, never shorter.
    for (float d : stepper.stepDeltas) EXPECT_FLOAT_EQ(d, Time::kFixedDeltaTime);
}

// seconds and real are copied into the coroutine, but mark stays a reference to the caller's
// variable and is written after the wait.
Sequence WaitThenMark(float seconds, bool real, int& mark) {
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    mark = 1;
}

TEST_F(Clock, GameTimeWaitsStopWhilePausedAndRealTimeWaitsRunOn) {
    int game = 0, real = 0;
    stepper.StartSequence(WaitThenMark(0.5f, false, game));
    stepper.StartSequence(WaitThenMark(0.5f, true, real));
    scene.time().timeScale = 0;
    Run(1.0f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    scene.time().timeScale = 0.5f;
    // At half speed 0.9 s of real time adds 0.45 s, just under the 0.5 s asked for; the next 0.2 s
    // brings it to 0.55 s.
    Run(0.9f);
    EXPECT_EQ(game, 0);  // 0.45 s of game time so far
    Run(0.2f);
    EXPECT_EQ(game, 1);
}

Sequence Inner(std::vector<int>& trace) {
    trace.push_back(2);
    co_await WaitFrame{};
    trace.push_back(3);
}
Sequence Outer(std::vector<int>& trace) {
    trace.push_back(1);
    // Awaiting another sequence starts it immediately, which is why 2 is already in the trace when
    // StartSequence returns. Outer goes on only after Inner has ended.
    co_await Inner(trace);
    trace.push_back(4);
    co_await WaitPhysicsStep{};
    trace.push_back(5);
}

TEST_F(Clock, NestedSequencesRunInOrder) {
    std::vector<int> trace;
    SequenceId id = stepper.StartSequence(Outer(trace));
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));  // runs at once up to the first wait
    EXPECT_TRUE(stepper.IsSequenceRunning(id));
    // Three frames make 0.05 s, enough for the frame wait and then for a physics step of 0.02 s.
    Run(3 * kFrame);
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(stepper.IsSequenceRunning(id));
}

// The kinds of wait alternate, so a leftover from an earlier wait would resume the sequence too
// soon. open is a reference because the condition must see the change the test makes later.
Sequence MixedWaits(std::vector<std::string>& trace, const bool& open) {
    co_await WaitPhysicsStep{};
    trace.push_back("step");
    co_await WaitSeconds{0.1f};
    trace.push_back("seconds");
    co_await WaitUntil{[&open] { return open; }};
    trace.push_back("until");
    co_await WaitPhysicsStep{};
    trace.push_back("step again");
}

TEST_F(Clock, EachWaitOfASequenceIsTheOneItAskedForLast) {
    std::vector<std::string> trace;
    bool open = false;
    stepper.StartSequence(MixedWaits(trace, open));
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) scene.Frame(Time::kFixedDeltaTime);  // one step each
    };
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"step"}));
    frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"step"})) << "0.06 s of a 0.1 s wait";
    // Six frames after the step make 0.12 s, past the 0.1 s wait.
    frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"step", "seconds"}));
    frames(10);
    EXPECT_EQ(trace.size(), 2u) << "the condition is still false";
    open = true;
    // The condition holds in this frame, but the physics wait that follows needs another frame.
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"step", "seconds", "until"}));
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"step", "seconds", "until", "step again"}));
}

Sequence Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitFrame{};
    }
}

TEST_F(Clock, SequencesStopWithTheirOwner) {
    struct Case {
        const char* how;
    };
    for (const char* how : {"stop", "deactivate", "destroy"}) {
        GameObject& o = scene.CreateObject(how);
        auto& s = o.AddComponent<Stepper>();
        int ticks = 0;
        s.StartSequence(Forever(ticks));
        Run(2 * kFrame);
        int before = ticks;
        if (std::string(how) == "stop") s.StopAllSequences();
        if (std::string(how) == "deactivate") o.SetActive(false);
        if (std::string(how) == "destroy") scene.Destroy(o);
        Run(5 * kFrame);
        // A sequence still running would add about five ticks here; the limit allows one at most.
        EXPECT_LE(ticks, before + 1) << how;
        if (std::string(how) == "deactivate") {
            o.SetActive(true);
            Run(2 * kFrame);
            EXPECT_LE(ticks, before + 1) << "a deactivated object's sequences stay stopped";
        }
    }
    // All three ways of stopping must also remove the scheduler's entries, not just leave them
    // idle.
    EXPECT_EQ(scene.sequences().size(), 0u);
}

// Keeps the id of its running sequence the way game components do.
class Ticker : public Component {
    QB_COMPONENT(Ticker)
  public:
    int ticks = 0;
    // Converts to a SequenceId and becomes 0, meaning no sequence, when its component is cloned.
    RunningSequence ticking;
    void Begin() { ticking = StartSequence(Forever(ticks)); }
};

TEST_F(Clock, ACopiedComponentOwnsNoneOfItsOriginalsSequences) {
    GameObject& original = scene.CreateObject("original");
    auto& ticker = original.AddComponent<Ticker>();
    ticker.Begin();
    SequenceId id = ticker.ticking;
    ASSERT_NE(id, 0u);
    GameObject& copy = scene.Clone(original);
    auto& copied = *copy.GetComponent<Ticker>();
    EXPECT_EQ(copied.ticking, 0u);
    // Even handed the original's id, the copy can neither see nor stop its sequence.
    EXPECT_FALSE(copied.IsSequenceRunning(id));
    // Stopping goes by owner as well as id, so this call has no effect on the original's sequence,
    // whose ticks must keep growing below.
    copied.StopSequence(id);
    copied.StopAllSequences();
    int before = ticker.ticks;
    Run(3 * kFrame);
    EXPECT_TRUE(ticker.IsSequenceRunning(id));
    EXPECT_GT(ticker.ticks, before);
}

Sequence Record(std::vector<int>& log, int n) {
    for (;;) {
        log.push_back(n);
        co_await WaitFrame{};
    }
}
struct SetOnDestroy {
    bool* flag;
    // The guard lives in the coroutine's own frame, and the loop in Guarded never ends, so the
    // flag is set only when that frame is destroyed.
    ~SetOnDestroy() { *flag = true; }
};
Sequence Guarded(bool& destroyed) {
    SetOnDestroy guard{&destroyed};
    for (;;) co_await WaitFrame{};
}

// Many owners, some of whose sequences stop by id and some by their owner going: the rest run
// on in the order they started, a stopped sequence is destroyed at once, and ids stay valid
// after the scheduler drops the emptied entries.
TEST_F(Clock, StoppingSomeOfManySequencesLeavesTheRestInStartOrder) {
    constexpr int kOwners = 40;
    std::vector<int> log;
    std::vector<Stepper*> owners;
    std::vector<SequenceId> ids;
    for (int n = 0; n < kOwners; ++n) {
        // The pointer is good only while its object lives. The checks at the end therefore use
        // owners 0, 4, 8 and so on, and owner 1, none of which was destroyed.
        owners.push_back(&scene.CreateObject("owner").AddComponent<Stepper>());
        ids.push_back(owners.back()->StartSequence(Record(log, n)));
    }
    bool destroyed = false;
    SequenceId guarded = stepper.StartSequence(Guarded(destroyed));
    stepper.StopSequence(guarded);
    EXPECT_TRUE(destroyed);
    std::vector<int> expected;
    for (int n = 0; n < kOwners; ++n) {
        // Of the 40 owners, the 20 odd ones stop by id, the 10 with remainder 2 are destroyed, and
        // the 10 multiples of 4 remain.
        if (n % 2 == 1) owners[n]->StopSequence(ids[n]);
        if (n % 4 == 2) scene.Destroy(owners[n]->gameObject());
        if (n % 4 == 0) expected.push_back(n);
    }
    // The first frame carries out the queued destroys. After the clear, the second adds one entry
    // per surviving sequence: 0, 4, 8 up to 36.
    Run(kFrame);
    log.clear();
    Run(kFrame);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(scene.sequences().size(), expected.size());
    for (int n = 0; n < kOwners; n += 4) EXPECT_TRUE(owners[n]->IsSequenceRunning(ids[n]));
    EXPECT_FALSE(owners[1]->IsSequenceRunning(ids[1]));
    EXPECT_FALSE(owners[0]->IsSequenceRunning(ids[4]));  // another owner's id
}

TEST_F(Clock, DelayedCallsByName) {
    stepper.Invoke("Ping", 0.1f);
    EXPECT_TRUE(stepper.IsInvoking("Ping"));
    Run(0.2f);
    EXPECT_EQ(stepper.pings, 1);
    // The earlier call has already fired and does not repeat, so the count stays at 1 once this
    // new one is cancelled.
    stepper.Invoke("Ping", 0.1f);
    stepper.CancelInvoke("Ping");
    Run(0.2f);
    EXPECT_EQ(stepper.pings, 1);
    EXPECT_FALSE(stepper.CallMethod("Missing"));
}

// Notes the game time of each end of `count` repeating waits of `period`.
Sequence Repeating(const Scene& scene, float period, int count, bool steady,
                   std::vector<double>& ends) {
    // Kept outside the loop because it carries the plan from one tick to the next; a new one each
    // round would lose the earlier ticks.
    SteadyTicks ticks;
    for (int i = 0; i < count; ++i) {
        if (steady)
            co_await ticks.Next(period);
        else
            co_await WaitSeconds{period};
        ends.push_back(scene.time().time());
    }
}

// The n-th planned tick of `period` after the start, as the clock adds it up.
double PlannedTick(int n, float period) {
    // Widening before the multiplication avoids rounding the product to float, which would matter
    // against the 1e-6 margin used for late ticks.
    return static_cast<double>(period) * n;
}

TEST_F(Clock, SteadyTicksEndOnTheirPlannedTicksHoweverManyCameBefore) {
    // 0.11 s is 6.6 frames: every plain wait ends up to a frame late and the lateness of 200
    // rounds adds up to more than a second; each steady tick ends within a frame of its plan.
    constexpr int kRounds = 200;
    constexpr float kPeriod = 0.11f;
    std::vector<double> steady, plain;
    stepper.StartSequence(Repeating(scene, kPeriod, kRounds, true, steady));
    stepper.StartSequence(Repeating(scene, kPeriod, kRounds, false, plain));
    // The run lasts 22.5 s. Steady ticks need 22 s, while plain waits take 7 whole frames, about
    // 0.1167 s each, and manage roughly 192 rounds.
    Run(kRounds * kPeriod + 0.5f);
    // Must stop the test on failure, since the loop below indexes every round.
    ASSERT_EQ(steady.size(), static_cast<size_t>(kRounds));
    for (int i = 0; i < kRounds; ++i) {
        const double planned = PlannedTick(i + 1, kPeriod);
        EXPECT_GE(steady[i], planned - 1e-6) << "tick " << i;
        EXPECT_LT(steady[i], planned + kFrame) << "tick " << i;
    }
    EXPECT_LT(plain.size(), static_cast<size_t>(kRounds - 5)) << "plain waits fall behind";
}

TEST_F(Clock, SteadyTicksDueInALongFrameEndOnePerFrameThenKeepThePlan) {
    std::vector<double> ends;
    stepper.StartSequence(Repeating(scene, 0.1f, 6, true, ends));
    scene.Frame(0.33f);  // ticks 0.1, 0.2 and 0.3 are all due
    Run(0.4f);
    ASSERT_EQ(ends.size(), 6u);
    // One overdue tick ends per frame: at 0.33, then about 0.347 and 0.363 s.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ends[i], 0.33 + i * kFrame, 1e-5) << "tick " << i;
    // The late ticks do not shift the plan: the fourth is still due at 0.4 s, not 0.1 s after the
    // third ended.
    for (int i = 3; i < 6; ++i) {
        EXPECT_GE(ends[i], PlannedTick(i + 1, 0.1f) - 1e-6) << "tick " << i;
        EXPECT_LT(ends[i], PlannedTick(i + 1, 0.1f) + kFrame) << "tick " << i;
    }
}

TEST(RandomSource, RangeConventions) {
    Random r(42);
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // and the chance roll may return theirs.
        int v = r.Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        float f = r.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        int c = r.ChanceRoll();
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 100);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range answers with its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    Random a(9), b(9);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
}

}  // namespace
}  // namespace qb
