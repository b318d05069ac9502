/*
 * Gives each living Object a slot in one table shared by the whole process and turns a Handle back
 * into a pointer. Constructors take a slot, the destructor gives it back, and Resolve compares
 * generations to tell a live handle from a stale one. Nothing here takes a lock, so calls from
 * several threads must not overlap.
 */
#include "platform/core/object.h"

#include <vector>

#include "platform/core/assert.h"

namespace qb {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table never shrinks; freed slots are reused in LIFO order with a bumped generation.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeList;

    Handle Acquire(Object* o) {
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = o;
        return {index, slots[index].generation};
    }
    void Release(Handle h) {
        Slot& s = slots[h.index];
        QB_ASSERT(s.object && s.generation == h.generation, "a handle slot was released twice");
        s.object = nullptr;
        // With slot 5 at generation 1, an old handle {5, 1} stops matching once this makes it 2,
        // even after a new object moves into the slot.
        ++s.generation;
        freeList.push_back(h.index);
    }
};
HandleTable& Table() {
    static HandleTable table;
    return table;
}
}  // namespace

Object::Object() : handle_(Table().Acquire(this)) {}
Object::Object(const Object&) : handle_(Table().Acquire(this)) {}
Object::~Object() {
    Table().Release(handle_);
}

Object* Object::Resolve(Handle h) {
    auto& t = Table();
    if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace qb
