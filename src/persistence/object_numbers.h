// ObjectNumbers: the two-way map between objects and the numbers a saved file refers to them
// by. A record never stores a handle (handles are per process); it stores the object's number,
// its position in the group's object list, which writer and reader build the same way.
//  - Numbers start at 0 and have no gaps: Add gives out 0, 1, 2, ... in call order.
//  - A null handle (a part that no longer exists) still takes a number, so the numbers of the
//    objects after it stay where the file expects them; nothing maps back to it.
//  - An object added twice keeps its first number; the second entry is a slot like any other.
//  - "Not in this group" is an empty result, never a number: writers choose what to store then
//    (the file format uses -1 for "outside the file").
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace qb {

class GameObject;

class ObjectNumbers {
  public:
    // Gives `object` the next number and returns that number.
    int Add(Handle object);
    int Add(const RefBase& object) { return Add(object.handle()); }

    // How many numbers were given out; the valid numbers are 0 to size() - 1.
    int size() const { return static_cast<int>(handles_.size()); }

    // The number of `object`, or empty when it is not in this group (or the handle is null).
    std::optional<int> NumberOf(Handle object) const;
    std::optional<int> NumberOf(const RefBase& object) const { return NumberOf(object.handle()); }

    // The handle that holds `number`; a null handle when the number is outside 0 to size() - 1.
    Handle HandleAt(int number) const;
    // The live object numbered `number`, or nullptr when the number is outside the group, its
    // slot is a placeholder, or the object is gone.
    GameObject* ObjectAt(int number) const;

  private:
    static uint64_t Key(Handle h) { return (uint64_t(h.index) << 32) | h.generation; }
    std::vector<Handle> handles_;
    std::unordered_map<uint64_t, int> numbers_;
};

}  // namespace qb
