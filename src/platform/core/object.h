// Object: the base of everything a weak handle can point at (game objects and components).
// Each live Object owns one slot in a process-wide handle table; the slot's generation changes
// when the object dies, so a handle taken earlier turns stale instead of dangling.
#pragma once

#include <cstdint>

namespace qb {

struct Handle {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

class Object {
  public:
    Object();
    // A copy is a new object with a handle of its own (used when cloning live objects).
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle handle() const { return handle_; }
    // The live object behind a handle, or nullptr when it is gone.
    static Object* Resolve(Handle h);

  private:
    Handle handle_;
};

}  // namespace qb
