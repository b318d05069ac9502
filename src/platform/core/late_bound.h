// LateBound: the one kind of call that goes upward, from a folder to a folder built on top of it.
// The lower folder declares the slot and calls it; the folder that answers installs it once at
// start-up, from its installer (InstallToolsLinks, InstallCreaturesLinks, ...), before any scene
// exists. An answer reads the live services through their Instance pointers at call time. An
// empty slot means "that folder is not in this program": the call does nothing and returns a
// default-constructed value.
//
// LateBoundList is the kind for events several folders listen to: each listener is added once at
// start-up and every call reaches all of them in the order they were added.
//
// Invariants:
// - A slot is installed at most once per process and a listener added at most once; doing it
//   again is a bug and asserts (an installer run twice, or an install from a constructor).
// - Slots are installed before the main loop starts and called on it only.
// - LateBoundOverride swaps an answer for one scope and is for tests only.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/assert.h"

namespace qb {

template <class Signature>
class LateBound;
template <class Signature>
class LateBoundList;
template <class Signature>
class LateBoundOverride;

template <class R, class... Args>
class LateBound<R(Args...)> {
  public:
    using Function = std::function<R(Args...)>;

    // Gives the slot its answer; asserts when it already has one or `answer` is empty.
    void Install(Function answer) {
        QB_ASSERT(!answer_, "a late-bound slot was installed twice");
        QB_ASSERT(static_cast<bool>(answer), "a late-bound slot was installed with nothing");
        answer_ = std::move(answer);
    }
    bool IsInstalled() const { return static_cast<bool>(answer_); }

    // Calls the answer; without one, does nothing and returns a default-constructed R.
    R operator()(Args... args) const {
        if (!answer_) return R();
        return answer_(std::forward<Args>(args)...);
    }

  private:
    friend class LateBoundOverride<R(Args...)>;
    Function answer_;
};

template <class... Args>
class LateBoundList<void(Args...)> {
  public:
    // Plain functions, so that adding the same listener twice can be told and asserted.
    using Listener = void (*)(Args...);

    // Adds a listener at the end; asserts when it is already in the list.
    void Add(Listener listener) {
        QB_ASSERT(listener != nullptr, "a late-bound list was given no listener");
        QB_ASSERT(std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end(),
                  "a late-bound listener was added twice");
        listeners_.push_back(listener);
    }
    bool IsEmpty() const { return listeners_.empty(); }

    // Calls every listener in the order they were added.
    void operator()(Args... args) const {
        for (Listener listener : listeners_) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

// Tests only: gives `slot` the answer `fake` (empty: no answer) until the end of the scope, then
// puts back whatever it had before, so a test can stand in for a folder that is or is not
// installed in its binary.
template <class Signature>
class LateBoundOverride {
  public:
    LateBoundOverride(LateBound<Signature>& slot,
                      std::type_identity_t<std::function<Signature>> fake)
        : slot_(slot), saved_(std::exchange(slot.answer_, std::move(fake))) {}
    ~LateBoundOverride() { slot_.answer_ = std::move(saved_); }
    LateBoundOverride(const LateBoundOverride&) = delete;
    LateBoundOverride& operator=(const LateBoundOverride&) = delete;

  private:
    LateBound<Signature>& slot_;
    std::function<Signature> saved_;
};

}  // namespace qb
