// ComponentRegistry<T>: the enabled components of one kind in a RenderWorld. Each member keeps
// its slot index, so leaving is O(1) (the last entry moves into the hole); the order of entries
// is therefore not meaningful, and callers that need an order sort by their own keys.
#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace qb {

// A member's place in its registry. Copies start outside: a cloned component joins on its own.
struct RegistrySlot {
    int index = -1;
    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

template <class T>
class ComponentRegistry {
public:
    // `slot` is the member's own field.
    void Add(T& member, RegistrySlot& slot) {
        if (slot.index >= 0) return;
        slot.index = static_cast<int>(entries_.size());
        entries_.push_back({Ref<T>(member), &slot});
    }
    void Remove(RegistrySlot& slot) {
        if (slot.index < 0 || static_cast<size_t>(slot.index) >= entries_.size()) return;
        size_t index = static_cast<size_t>(slot.index);
        if (index + 1 != entries_.size()) {
            entries_[index] = entries_.back();
            // A member that died without leaving has no field left to update.
            if (entries_[index].member.Get()) entries_[index].slot->index = static_cast<int>(index);
        }
        entries_.pop_back();
        slot.index = -1;
    }
    size_t size() const { return entries_.size(); }
    // The live member at i, or nullptr if it vanished without leaving (never expected).
    T* At(size_t i) const { return entries_[i].member.Get(); }

private:
    struct Entry {
        Ref<T> member;
        RegistrySlot* slot;  // the member's field; valid while it is registered (it leaves first)
    };
    std::vector<Entry> entries_;
};

}  // namespace qb
