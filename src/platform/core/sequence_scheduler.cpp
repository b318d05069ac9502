#include "platform/core/sequence_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/assert.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace qb {

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A timed sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("A timed sequence failed");
    }
}

namespace {
const Time& ClockOf(Sequence::promise_type* p) {
    return p->root->scheduler->time();
}
}  // namespace

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSeconds w) {
    root->waitKind = WaitKind::GameSeconds;
    root->wakeAt = ClockOf(this).time() + w.seconds;
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}
Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSteadySeconds w) {
    // A plain game-time wait whose end is the planned tick, not now plus the period.
    root->waitKind = WaitKind::GameSeconds;
    root->wakeAt = w.ticks->Plan(ClockOf(this).time(), w.seconds);
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}
Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitRealSeconds w) {
    root->waitKind = WaitKind::RealSeconds;
    root->wakeAt = ClockOf(this).unscaledTime() + w.seconds;
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}
Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitFrame) {
    root->waitKind = WaitKind::Frame;
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}
Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitPhysicsStep) {
    root->waitKind = WaitKind::PhysicsStep;
    root->wakeCount = ClockOf(this).stepCount() + 1;
    return {this};
}
Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitUntil w) {
    root->waitKind = WaitKind::Until;
    root->condition = std::move(w.condition);
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}

SequenceId SequenceScheduler::Start(Component& owner, Sequence sequence) {
    if (sequence.done()) return 0;
    auto& p = sequence.handle().promise();
    QB_ASSERT(p.scheduler == nullptr, "a sequence was started twice");
    p.scheduler = this;
    p.current = sequence.handle();
    SequenceId id = nextId_++;
    entries_.push_back({id, Ref<Component>(owner), std::move(sequence)});
    Resume(entries_.size() - 1);
    RemoveFinished();
    return IsRunning(owner, id) ? id : 0;
}

void SequenceScheduler::Stop(const Component& owner, SequenceId id) {
    if (id == 0) return;
    for (auto& e : entries_)
        if (e.id == id && e.owner.handle() == owner.handle()) e.cancelled = true;
    if (runningId_ == 0) RemoveFinished();
}

void SequenceScheduler::StopAllOwnedBy(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner.handle() == owner.handle()) e.cancelled = true;
    if (runningId_ == 0) RemoveFinished();
}

bool SequenceScheduler::IsRunning(const Component& owner, SequenceId id) const {
    if (id == 0) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.id == id && e.owner.handle() == owner.handle() && IsLive(e);
    });
}

bool SequenceScheduler::IsWaitOver(const Sequence::promise_type& p, bool physics) const {
    switch (p.waitKind) {
        case WaitKind::PhysicsStep:
            return physics && time_.stepCount() >= p.wakeCount;
        case WaitKind::None:
            return !physics;
        case WaitKind::Frame:
            return !physics && time_.frameCount() >= p.wakeCount;
        case WaitKind::GameSeconds:
            return !physics && time_.frameCount() >= p.wakeCount && time_.time() >= p.wakeAt;
        case WaitKind::RealSeconds:
            return !physics && time_.frameCount() >= p.wakeCount &&
                   time_.unscaledTime() >= p.wakeAt;
        case WaitKind::Until:
            return !physics && time_.frameCount() >= p.wakeCount && (!p.condition || p.condition());
    }
    return false;
}

void SequenceScheduler::Resume(size_t index) {
    Entry& e = entries_[index];
    if (e.cancelled || e.sequence.done() || !e.owner) return;
    auto& root = e.sequence.handle().promise();
    root.waitKind = WaitKind::None;
    root.condition = nullptr;
    SequenceId previous = runningId_;
    runningId_ = e.id;
    auto current = root.current;
    current.resume();  // may push new entries: `e` must not be used after this
    runningId_ = previous;
}

void SequenceScheduler::ResumeFrameWaits() {
    // Sequences started during this pass wait for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || e.sequence.done()) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        if (IsWaitOver(e.sequence.handle().promise(), false)) Resume(i);
    }
    RemoveFinished();
}

void SequenceScheduler::ResumePhysicsWaits() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || e.sequence.done()) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        if (IsWaitOver(e.sequence.handle().promise(), true)) Resume(i);
    }
    RemoveFinished();
}

void SequenceScheduler::RemoveFinished() {
    if (runningId_ != 0) return;
    // Destroying a sequence may run destructors that start or stop others, so detach first.
    std::vector<Entry> finished;
    auto split = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !(e.cancelled || e.sequence.done() || !e.owner);
    });
    for (auto it = split; it != entries_.end(); ++it) finished.push_back(std::move(*it));
    entries_.erase(split, entries_.end());
}

}  // namespace qb
