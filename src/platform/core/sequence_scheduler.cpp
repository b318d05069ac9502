/*
 * Runs coroutines from one wait to the next. A co_await stores its wait on the outermost promise,
 * Resume copies that wait into the entry once control returns, and the frame and physics passes
 * test the copy to decide whom to resume. Stopping or finishing only queues an id in ended_;
 * RemoveFinished later destroys the coroutine, and does nothing while runningId_ shows that one is
 * executing. Since resumed code and destructors may call back into the scheduler, entries are
 * looked up again by index or id after such calls.
 */
#include "platform/core/sequence_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/assert.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace qb {

// Logs the exception and swallows it, so the coroutine goes on to its final suspend and counts as
// finished. If a nested sequence fails, the one awaiting it therefore continues as if it had ended
// normally.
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
// Goes through root because Start sets the scheduler only on the outermost promise; a nested
// promise keeps a null one.
const Time& ClockOf(Sequence::promise_type* p) {
    return p->root->scheduler->time();
}
}  // namespace

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSeconds w) {
    root->waitKind = WaitKind::GameSeconds;
    root->wakeAt = ClockOf(this).time() + w.seconds;
    // The frame count makes even a wait of zero seconds last until a later frame. Started at time
    // 10.0 in frame 40, WaitSeconds{0.5f} needs both frame 41 and time 10.5.
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}
Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSteadySeconds w) {
    // A plain game-time wait whose end is the planned tick, not now plus the period.
    root->waitKind = WaitKind::GameSeconds;
    // With a period of 1.0 first asked at 10.0 the tick is 11.0; waking late at 11.3 still plans
    // 12.0, not 12.3.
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
    // Kept on the root promise, where IsWaitOver reaches it through the entry however deep the
    // waiting sequence is nested.
    root->condition = std::move(w.condition);
    root->wakeCount = ClockOf(this).frameCount() + 1;
    return {this};
}

// Puts the index in the high half and the generation in the low half: index 3, generation 2 gives
// 0x0000000300000002. A reused index with a new generation thus gets a list of its own.
uint64_t SequenceScheduler::OwnerKey(const Component& owner) {
    Handle h = owner.handle();
    return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

// The pointer holds only until entries_ grows or is compacted, so use it before anything that may
// start or remove sequences.
SequenceScheduler::Entry* SequenceScheduler::Find(const Component& owner, SequenceId id) {
    auto it = position_.find(id);
    if (it == position_.end()) return nullptr;
    Entry& e = entries_[it->second];
    return e.owner.handle() == owner.handle() ? &e : nullptr;
}

SequenceId SequenceScheduler::Start(Component& owner, Sequence sequence) {
    // Also catches an empty Sequence, which reports done because it has no handle.
    if (sequence.done()) return 0;
    auto& p = sequence.handle().promise();
    QB_ASSERT(p.scheduler == nullptr, "a sequence was started twice");
    p.scheduler = this;
    p.current = sequence.handle();
    SequenceId id = nextId_++;
    // The index the new entry will get from the push_back below.
    position_[id] = entries_.size();
    std::vector<SequenceId>& owned = owned_[OwnerKey(owner)];
    // Ids of sequences already gone are dropped here, so the list stays as long as what runs.
    std::erase_if(owned, [&](SequenceId other) { return !position_.contains(other); });
    owned.push_back(id);
    entries_.push_back({id, Ref<Component>(owner), std::move(sequence)});
    Resume(entries_.size() - 1);
    RemoveFinished();
    // When called from inside a running sequence, RemoveFinished has done nothing yet, so a
    // sequence that already ended still has its entry; IsRunning sees that it is done or cancelled
    // and the result is still 0.
    return IsRunning(owner, id) ? id : 0;
}

void SequenceScheduler::Stop(const Component& owner, SequenceId id) {
    if (id == 0) return;
    if (Entry* e = Find(owner, id); e && !e->cancelled) {
        e->cancelled = true;
        ended_.push_back(id);
    }
    RemoveFinished();
}

void SequenceScheduler::StopAllOwnedBy(const Component& owner) {
    auto it = owned_.find(OwnerKey(owner));
    if (it == owned_.end()) return;
    for (SequenceId id : it->second) {
        if (Entry* e = Find(owner, id); e && !e->cancelled) {
            e->cancelled = true;
            ended_.push_back(id);
        }
    }
    // Dropped before RemoveFinished, whose destructors may start a new sequence for this owner;
    // its id then goes into a fresh list instead of being erased with the old one.
    owned_.erase(it);
    RemoveFinished();
}

bool SequenceScheduler::IsRunning(const Component& owner, SequenceId id) const {
    if (id == 0) return false;
    auto it = position_.find(id);
    if (it == position_.end()) return false;
    const Entry& e = entries_[it->second];
    return e.owner.handle() == owner.handle() && IsLive(e);
}

// `physics` names the pass that asks. Each kind of wait is answered in one pass only, so a frame
// pass cannot end a physics wait or the reverse.
bool SequenceScheduler::IsWaitOver(const Entry& e, bool physics) const {
    switch (e.waitKind) {
        case WaitKind::PhysicsStep:
            return physics && time_.stepCount() >= e.wakeCount;
        case WaitKind::None:
            return !physics;
        case WaitKind::Frame:
            return !physics && time_.frameCount() >= e.wakeCount;
        case WaitKind::GameSeconds:
            return !physics && time_.frameCount() >= e.wakeCount && time_.time() >= e.wakeAt;
        case WaitKind::RealSeconds:
            return !physics && time_.frameCount() >= e.wakeCount &&
                   time_.unscaledTime() >= e.wakeAt;
        case WaitKind::Until: {
            if (physics || time_.frameCount() < e.wakeCount) return false;
            const auto& condition = e.sequence.handle().promise().condition;
            // An empty condition counts as met.
            return !condition || condition();
        }
    }
    return false;
}

void SequenceScheduler::Resume(size_t index) {
    Entry& e = entries_[index];
    if (e.cancelled || e.sequence.done() || !e.owner) return;
    auto& root = e.sequence.handle().promise();
    root.waitKind = WaitKind::None;
    root.condition = nullptr;
    // Resumes nest when a running sequence starts another. Restoring the outer id keeps
    // RemoveFinished from destroying the outer coroutine while it is still executing.
    SequenceId previous = runningId_;
    SequenceId id = e.id;
    runningId_ = id;
    auto current = root.current;
    current.resume();  // may push new entries: `e` must not be used after this
    runningId_ = previous;
    // The index still names the same entry, since nothing is compacted while runningId_ is set;
    // only the vector's storage may have moved.
    Entry& after = entries_[index];
    if (!after.sequence.handle()) return;  // released meanwhile
    if (after.sequence.done()) {
        after.waitKind = WaitKind::None;
        // An id that was also cancelled during the run is queued twice; the second finds no
        // position in RemoveFinished and is skipped.
        ended_.push_back(id);
        return;
    }
    const auto& waiting = after.sequence.handle().promise();
    after.waitKind = waiting.waitKind;
    after.wakeAt = waiting.wakeAt;
    after.wakeCount = waiting.wakeCount;
}

void SequenceScheduler::ResumeFrameWaits() {
    // Sequences started during this pass wait for the next one. A finished sequence waits for
    // nothing, so it passes the test and Resume leaves it alone.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        if (!e.owner) {
            // Only marked and queued: releasing it here could run destructors and compact the list
            // in the middle of the walk.
            e.cancelled = true;
            ended_.push_back(e.id);
            continue;
        }
        if (IsWaitOver(e, false)) Resume(i);
    }
    RemoveFinished();
}

void SequenceScheduler::ResumePhysicsWaits() {
    // Only sequences waiting for the step are looked at; the frame pass drops the others
    // whose owner is gone.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || e.waitKind != WaitKind::PhysicsStep) continue;
        if (!e.owner) {
            e.cancelled = true;
            ended_.push_back(e.id);
            continue;
        }
        if (IsWaitOver(e, true)) Resume(i);
    }
    RemoveFinished();
}

void SequenceScheduler::Release(Entry& e) {
    // Forgetting the id first means a destructor that calls back into the scheduler no longer
    // finds this entry. The coroutine dies with the local at the end of the function, after the
    // last use of `e`, and the null handle left behind marks the entry as emptied.
    position_.erase(e.id);
    e.cancelled = true;
    ++emptied_;
    // Destroying a sequence may run destructors that start or stop others, so detach first.
    Sequence finished = std::move(e.sequence);
}

void SequenceScheduler::RemoveFinished() {
    if (runningId_ != 0) return;
    // Destructors run by Release may end more sequences: take the list until it stays empty.
    while (!ended_.empty()) {
        std::vector<SequenceId> ended;
        ended.swap(ended_);
        for (SequenceId id : ended) {
            auto it = position_.find(id);
            if (it != position_.end() && IsOver(entries_[it->second]))
                Release(entries_[it->second]);
        }
    }
    // Emptied entries cost a skip in each pass until half the list is empty.
    if (emptied_ == 0 || emptied_ * 2 < entries_.size()) return;
    // With 10 entries, 4 emptied ones stay and the fifth triggers this. Survivors shift down, so
    // their positions must be rebuilt before the next lookup.
    std::erase_if(entries_, [](const Entry& e) { return !e.sequence.handle(); });
    emptied_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i) position_[entries_[i].id] = i;
}

}  // namespace qb
