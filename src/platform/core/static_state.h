// StaticState: the one list of the game's process-wide values and of how each goes back to its
// starting value. A value that outlives the objects that set it (a flag the whole game reads, a
// press counter shared by every object, the selection) is declared as a SceneStatic<T> or a
// RunStatic<T>: the declaration carries the starting value and enters the value in the list, so
// no reset can be forgotten and none is written by hand.
//
// Two lifetimes:
// - SceneStatic: belongs to the scene being played (the selection, the clock's pause, the
//   pressed object). Back to its start when the last live scene ends, so the next scene starts
//   clean.
// - RunStatic: lives for the whole run (the published settings, which a scene without a
//   settings component still reads). Only ResetAll, a fresh start of the process as far as the
//   game is concerned, brings it back; tests call it before each test.
//
// Invariants:
// - Declare them only with static storage duration (namespace scope, a static member, a
//   function-local static): the list keeps a reset for each and never drops one.
// - Only the main loop reads or writes these values.
// - Program wiring (installed callables, registries of templates, actions and catalogue items)
//   and caches of painted content are not state and do not belong here.
// - A value is used as the type it wraps: scalars convert to T&, and a class-typed value derives
//   from T. It cannot be copied into another wrapper (that would enter a second reset), so where
//   a type is deduced from it, name the type: `[]() -> bool { return flag; }`,
//   `json["open"] = static_cast<bool>(flag)`.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace qb {

enum class StaticLifetime {
    Scene,  // back to its start when the last live scene ends
    Run,    // back to its start only on ResetAll
};

namespace StaticState {
// Enters a reset in the list. SceneStatic and RunStatic call it as they are built; declaring a
// value as one of them is the way to add one.
void Register(StaticLifetime lifetime, std::function<void()> reset);
// Every Scene value back to its start, in the order they were entered. The scene calls it when
// the last live scene has been destroyed.
void ResetSceneValues();
// Every value of both lifetimes back to its start, as in a fresh run.
void ResetAll();
}  // namespace StaticState

template <class T, StaticLifetime Lifetime, bool = std::is_class_v<T>>
class ProcessStatic;

// A scalar (bool, number, enum, pointer): converts to T& so it reads and assigns as before.
template <class T, StaticLifetime Lifetime>
class ProcessStatic<T, Lifetime, false> {
  public:
    explicit ProcessStatic(T start) : value_(start) {
        StaticState::Register(Lifetime, [this, start] { value_ = start; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic& other) {
        value_ = other.value_;
        return *this;
    }
    ProcessStatic& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

  private:
    T value_;
};

// A class-typed value (a list, a handle, a struct): it is the T, so members are used directly.
template <class T, StaticLifetime Lifetime>
class ProcessStatic<T, Lifetime, true> : public T {
  public:
    ProcessStatic() : ProcessStatic(T{}) {}
    explicit ProcessStatic(T start) : T(start) {
        StaticState::Register(Lifetime,
                              [this, start = std::move(start)] { static_cast<T&>(*this) = start; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;
    using T::operator=;
};

template <class T>
using SceneStatic = ProcessStatic<T, StaticLifetime::Scene>;
template <class T>
using RunStatic = ProcessStatic<T, StaticLifetime::Run>;

}  // namespace qb
