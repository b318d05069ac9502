// Runs the scene's timed sequences. Each running sequence has an owner (a component); the
// scheduler drops a sequence whose owner is gone, and the scene stops an owner's sequences when
// its object is deactivated. A sequence that stops itself (or its owner) while running is
// destroyed as soon as it next suspends, never while its frame is executing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class Component;
class Time;

using SequenceId = uint64_t;

class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}

    // Runs the sequence at once up to its first wait; returns 0 when it finished right away.
    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOwnedBy(const Component& owner);
    bool IsRunning(SequenceId id) const;
    // Resumes every sequence whose frame, game-time, real-time or condition wait is over.
    void ResumeFrameWaits();
    // Resumes every sequence waiting for the physics step that just ran.
    void ResumePhysicsWaits();
    size_t size() const { return entries_.size(); }
    const Time& time() const { return time_; }

private:
    struct Entry {
        SequenceId id;
        Ref<Component> owner;
        Sequence sequence;
        bool cancelled = false;
    };
    void Resume(size_t index);
    void RemoveFinished();
    bool IsWaitOver(const Sequence::promise_type& p, bool physics) const;

    const Time& time_;
    std::vector<Entry> entries_;
    SequenceId nextId_ = 1;
    SequenceId runningId_ = 0;
};

}  // namespace qb
