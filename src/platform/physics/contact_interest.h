// ContactInterest: whether an object has a component that overrides contact or trigger hooks,
// and whether one overrides the stay hooks (read from each component's hook mask). An object
// without such a component is skipped when events are handed out, and a pair whose objects
// only want enter and exit costs nothing while it stays touching. The answer is cached
// against the object's component list, keyed by its length and its last component: adding a
// component appends it and removing one shortens the list, so any change shows in the key.
// The last component is recognised by address and confirmed through its handle (the handle
// table is small and warm, the component itself is not), so a new component at a reused
// address never passes for the old one.
#pragma once

#include <cstddef>

#include "platform/core/object.h"

namespace qb {

class GameObject;

class ContactInterest {
  public:
    bool Listens(const GameObject& object);
    // Whether a listener also wants stay events; valid after Listens for the same object.
    bool listensStay() const { return listensStay_; }

  private:
    size_t componentCount_ = static_cast<size_t>(-1);
    const Object* lastComponent_ = nullptr;  // compared only, never followed
    Handle lastHandle_;
    bool listens_ = true;
    bool listensStay_ = true;
};

}  // namespace qb
