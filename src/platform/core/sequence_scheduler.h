// Runs the scene's timed sequences. Each running sequence has an owner (a component); the
// scheduler drops a sequence whose owner is gone, and the scene stops an owner's sequences when
// its object is deactivated. A sequence that stops itself (or its owner) while running is
// destroyed as soon as it next suspends, never while its frame is executing.
//  - Ids are unique within the scheduler and never reused; 0 is no sequence.
//  - Stopping or asking about an id only ever concerns the asking owner's sequences: an id
//    that belongs to another component is treated as not running.
//  - Starting, stopping and asking cost the same however many sequences run: entries are
//    found through an index by id and by owner, and a finished entry is emptied where it
//    stands, the list being compacted (in start order) once half of it is emptied.
//  - Each entry keeps a copy of what its sequence waits for, taken whenever it suspends, so a
//    pass looks at a sequence's own frame only to resume it (or to ask a condition).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class Component;
class Time;

using SequenceId = uint64_t;

// A component's field holding the id of a sequence it runs. Ids are runtime state: a copy of
// the component (a clone, a copied component) runs none of its original's sequences, so the
// field copies as empty. It reads and assigns like a SequenceId.
class RunningSequence {
  public:
    RunningSequence() = default;
    RunningSequence(SequenceId id) : id_(id) {}
    RunningSequence(const RunningSequence&) {}
    RunningSequence& operator=(const RunningSequence&) = delete;
    RunningSequence& operator=(SequenceId id) {
        id_ = id;
        return *this;
    }
    operator SequenceId() const { return id_; }

  private:
    SequenceId id_ = 0;
};

class SequenceScheduler {
  public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}

    // Runs the sequence at once up to its first wait; returns 0 when it finished right away.
    SequenceId Start(Component& owner, Sequence sequence);
    // Both only look at `owner`'s sequences.
    void Stop(const Component& owner, SequenceId id);
    bool IsRunning(const Component& owner, SequenceId id) const;
    void StopAllOwnedBy(const Component& owner);
    // Resumes every sequence whose frame, game-time, real-time or condition wait is over.
    void ResumeFrameWaits();
    // Resumes every sequence waiting for the physics step that just ran.
    void ResumePhysicsWaits();
    size_t size() const { return position_.size(); }  // sequences not yet destroyed
    const Time& time() const { return time_; }

  private:
    struct Entry {
        SequenceId id;
        Ref<Component> owner;
        Sequence sequence;
        bool cancelled = false;
        // The wait as the sequence left it when it last suspended (None once it finished).
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0;
        uint64_t wakeCount = 0;
    };
    static uint64_t OwnerKey(const Component& owner);
    Entry* Find(const Component& owner, SequenceId id);
    void Resume(size_t index);
    // Destroys the sequences that ended since the last call and, once half the list is
    // emptied, drops the emptied entries. Waits while a sequence runs.
    void RemoveFinished();
    void Release(Entry& e);
    bool IsWaitOver(const Entry& e, bool physics) const;
    bool IsLive(const Entry& e) const { return !e.cancelled && !e.sequence.done(); }
    bool IsOver(const Entry& e) const { return e.cancelled || e.sequence.done() || !e.owner; }

    const Time& time_;
    std::vector<Entry> entries_;                       // in start order, emptied ones included
    std::unordered_map<SequenceId, size_t> position_;  // entries not yet emptied
    std::unordered_map<uint64_t, std::vector<SequenceId>> owned_;  // by owner; stale ids allowed
    std::vector<SequenceId> ended_;  // stopped or finished since the last RemoveFinished
    size_t emptied_ = 0;             // emptied entries still in `entries_`
    SequenceId nextId_ = 1;
    SequenceId runningId_ = 0;
};

}  // namespace qb
