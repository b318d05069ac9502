// ComponentRegistry<T, Order>: the live components of one kind that an engine world visits
// (bodies, colliders and joints in physics; renderers, cameras and lights in rendering). Each
// member keeps its index in a RegistrySlot field of its own, so joining and leaving are O(1).
// The order policy says what leaving does:
//  - RegistryOrder::Stable: members stay in the order they joined (or were sorted into);
//    leaving leaves a hole that Compact closes, order kept, before the next walk. For worlds
//    whose walks must follow a fixed order (physics, for determinism).
//  - RegistryOrder::Unordered: the last member moves into the hole at once, so the order means
//    nothing and callers that need one sort by their own keys (rendering).
// Members are held by Ref: a walk skips any that are gone. A member leaves before it dies;
// one that died without leaving has no slot left to update and is only skipped.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace qb {

// A member's place in its registry. Copies start outside: a cloned component joins on its own.
struct RegistrySlot {
    int index = -1;
    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
    bool joined() const { return index >= 0; }
};

enum class RegistryOrder { Stable, Unordered };

template <class T, RegistryOrder Order>
class ComponentRegistry {
  public:
    // `slot` is the member's own field; joining twice is a no-op.
    void Add(T& member, RegistrySlot& slot) {
        if (slot.joined()) return;
        slot.index = static_cast<int>(entries_.size());
        entries_.push_back({Ref<T>(member), &slot});
    }
    // Leaving twice, or without having joined, is a no-op.
    void Remove(RegistrySlot& slot) {
        if (!slot.joined() || static_cast<size_t>(slot.index) >= entries_.size()) return;
        const auto index = static_cast<size_t>(slot.index);
        slot.index = -1;
        if constexpr (Order == RegistryOrder::Stable) {
            entries_[index].member = Ref<T>();
            holes_ = true;
        } else {
            if (index + 1 != entries_.size()) {
                Entry& moved = entries_[index] = entries_.back();
                if (moved.member.Get()) moved.slot->index = static_cast<int>(index);
            }
            entries_.pop_back();
        }
    }

    size_t size() const { return entries_.size(); }
    // The member at i, or nullptr for a hole or a member gone without leaving.
    T* At(size_t i) const { return entries_[i].member.Get(); }
    // Visits the members in order; members added meanwhile are visited too.
    template <class F>
    void ForEach(F&& visit) {
        // Members live apart in memory: while one is visited, the slot field of one a few
        // places ahead (which sits among the fields a visit reads) is asked for. A hole's slot
        // may point at freed memory, which a prefetch never faults on.
        constexpr size_t kAhead = 4;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (i + kAhead < entries_.size()) __builtin_prefetch(entries_[i + kAhead].slot);
            if (T* c = entries_[i].member.Get()) visit(*c);
        }
    }

    // Closes the holes, order kept. Not while a walk is running.
    void Compact() {
        static_assert(Order == RegistryOrder::Stable, "only a stable registry has holes");
        if (!holes_) return;
        size_t out = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].member.Get()) continue;
            entries_[i].slot->index = static_cast<int>(out);
            entries_[out++] = entries_[i];
        }
        entries_.resize(out);
        holes_ = false;
    }
    // Stable sort of the members by the key `keyOf` reads from each (compacts first). Each
    // member is read once: comparing keys never goes back to the members, which lie apart.
    template <class KeyOf>
    void SortByKey(KeyOf keyOf) {
        Compact();
        using SortKey = decltype(keyOf(std::declval<T&>()));
        std::vector<std::pair<SortKey, size_t>> keyed;
        keyed.reserve(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i)
            keyed.emplace_back(keyOf(*entries_[i].member.Get()), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Entry> sorted;
        sorted.reserve(entries_.size());
        for (const auto& k : keyed) sorted.push_back(entries_[k.second]);
        entries_.swap(sorted);
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].slot->index = static_cast<int>(i);
    }

  private:
    struct Entry {
        Ref<T> member;
        RegistrySlot* slot;  // the member's field; valid while it is registered (it leaves first)
    };
    std::vector<Entry> entries_;
    bool holes_ = false;  // stable order only: some entries were left empty
};

}  // namespace qb
