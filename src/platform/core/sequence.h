// Timed sequences: C++20 coroutines that wait in game time (once or in steady ticks), real
// time, one frame or one physics step. A component starts one with StartSequence and owns it:
// stopping or destroying the component, or deactivating its object, destroys the sequence. A
// sequence may await another Sequence, which runs to its end before the outer one goes on.
//
//   Sequence Blink() {
//       for (;;) { Toggle(); co_await WaitSeconds{0.5f}; }
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace qb {

class SequenceScheduler;

struct WaitSeconds {
    float seconds;
};  // game time: stops while paused
struct WaitRealSeconds {
    float seconds;
};                          // real time: runs on while paused
struct WaitFrame {};        // until the next frame
struct WaitPhysicsStep {};  // until after the next physics step
struct WaitUntil {
    std::function<bool()> condition;
};  // checked once per frame

// Repeating game-time waits measured from the planned ticks rather than from the late
// wake-ups. A wait ends on the first frame past its time, so a loop of WaitSeconds{period}
// runs a little slow each round and the lateness adds up; the n-th wait of a SteadyTicks ends
// at the game time of its first wait plus the sum of the periods asked so far. A tick that
// is already due ends on the next frame, so a long frame is caught up one tick per frame.
// Lives in the sequence's frame, as a local of the loop it paces:
//
//   SteadyTicks ticks;
//   for (;;) { co_await ticks.Next(1.0f); Breathe(); }
class SteadyTicks;
struct WaitSteadySeconds {
    SteadyTicks* ticks;
    float seconds;
};
class SteadyTicks {
  public:
    // The wait until `seconds` of game time after the previous planned tick.
    WaitSteadySeconds Next(float seconds) { return {this, seconds}; }
    // Plans the next tick `seconds` after the previous one (the first: after `now`) and
    // returns its game time; called by the wait.
    double Plan(double now, float seconds) {
        planned_ = (started_ ? planned_ : now) + seconds;
        started_ = true;
        return planned_;
    }

  private:
    bool started_ = false;
    double planned_ = 0;  // game time of the latest planned tick
};

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, Frame, PhysicsStep, Until };

class [[nodiscard]] Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Wait state lives on the outermost promise: only the innermost sequence of a chain
        // is ever suspended on a wait.
        promise_type* root = this;
        Handle current;       // root only: the innermost coroutine to resume
        Handle continuation;  // nested only: the sequence awaiting this one
        SequenceScheduler* scheduler = nullptr;
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0;
        uint64_t wakeCount = 0;
        std::function<bool()> condition;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.root->current = p.continuation;
                    return p.continuation;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            promise_type* self;
            bool await_ready() { return false; }
            void await_suspend(Handle h) { self->root->current = h; }
            void await_resume() {}
        };
        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitSteadySeconds w);
        WaitAwaiter await_transform(WaitRealSeconds w);
        WaitAwaiter await_transform(WaitFrame);
        WaitAwaiter await_transform(WaitPhysicsStep);
        WaitAwaiter await_transform(WaitUntil w);

        struct NestedAwaiter;
        NestedAwaiter await_transform(Sequence child);
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaiting a Sequence runs it to its end inside the awaiting one.
struct Sequence::promise_type::NestedAwaiter {
    Sequence child;
    bool await_ready() { return child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
        auto& c = child.handle().promise();
        c.root = parent.promise().root;
        c.continuation = parent;
        c.root->current = child.handle();
        return child.handle();
    }
    void await_resume() {}
};
inline Sequence::promise_type::NestedAwaiter Sequence::promise_type::await_transform(
    Sequence child) {
    return {std::move(child)};
}

}  // namespace qb
