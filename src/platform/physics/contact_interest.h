// ContactInterest: whether an object has a component that may want contact or trigger
// hooks. The physics module's own components never override them, so an object made only of
// bodies, colliders and joints is skipped when events are handed out. The answer is cached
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

private:
    size_t componentCount_ = static_cast<size_t>(-1);
    const Object* lastComponent_ = nullptr;  // compared only, never followed
    Handle lastHandle_;
    bool listens_ = true;
};

}  // namespace qb
