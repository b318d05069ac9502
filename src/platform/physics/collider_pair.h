// Internal to the physics module: a pair of colliders by handle. Of() makes the unordered key of
// ignored pairs and of touching pairs, `first` being the smaller handle. Handle numbers depend
// on what the process made before, so nothing a component sees may be ordered by them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/object.h"

namespace qb {

inline bool HandleLess(Handle a, Handle b) {
    return a.index < b.index || (a.index == b.index && a.generation < b.generation);
}

struct ColliderPair {
    Handle first, second;
    static ColliderPair Of(Handle a, Handle b) {
        return HandleLess(b, a) ? ColliderPair{b, a} : ColliderPair{a, b};
    }
    bool operator==(const ColliderPair&) const = default;
};

inline size_t HashHandles(Handle a, Handle b, uint64_t salt = 0) {
    uint64_t x = (static_cast<uint64_t>(a.index) << 32 | a.generation) * 0x9E3779B97F4A7C15ull;
    uint64_t y = (static_cast<uint64_t>(b.index) << 32 | b.generation) ^ salt;
    return std::hash<uint64_t>{}(x ^ (y + 0x7F4A7C159E3779B9ull + (x << 6) + (x >> 2)));
}

struct ColliderPairHash {
    size_t operator()(const ColliderPair& p) const { return HashHandles(p.first, p.second); }
};

}  // namespace qb
