// Internal to the physics module: ComponentRegistry<T>, the live components of one kind that
// the physics world visits every step, in a stable order. Each member keeps its slot, so
// leaving is O(1): the slot is cleared and the list compacted, order kept, before the next
// walk. Members are held by Ref, and a walk skips any that are gone.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/physics_glue.h"

namespace qb {

template <class T>
class ComponentRegistry {
public:
    void Add(T& c) {
        int& slot = PhysicsGlue::RegistrySlot(c);
        if (slot >= 0) return;
        slot = static_cast<int>(entries_.size());
        entries_.push_back(Ref<T>(c));
    }
    void Remove(T& c) {
        int& slot = PhysicsGlue::RegistrySlot(c);
        if (slot < 0) return;
        entries_[static_cast<size_t>(slot)] = Ref<T>();
        slot = -1;
        holes_ = true;
    }
    // Not while a walk is running.
    void Compact() {
        if (!holes_) return;
        size_t out = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            T* c = entries_[i].Get();
            if (!c) continue;
            PhysicsGlue::RegistrySlot(*c) = static_cast<int>(out);
            entries_[out++] = entries_[i];
        }
        entries_.resize(out);
        holes_ = false;
    }
    // Stable sort of the members (compacts first).
    template <class Less>
    void Sort(Less less) {
        Compact();
        std::stable_sort(entries_.begin(), entries_.end(), [&](const Ref<T>& a, const Ref<T>& b) {
            return less(*a.Get(), *b.Get());
        });
        for (size_t i = 0; i < entries_.size(); ++i)
            PhysicsGlue::RegistrySlot(*entries_[i].Get()) = static_cast<int>(i);
    }
    // Visits the members in order; members added meanwhile are visited too.
    template <class F>
    void ForEach(F&& visit) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (T* c = entries_[i].Get()) visit(*c);
    }
    size_t size() const { return entries_.size(); }

private:
    std::vector<Ref<T>> entries_;
    bool holes_ = false;
};

}  // namespace qb
