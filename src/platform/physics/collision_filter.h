// Internal to the physics module: CollisionFilter, the world's one Box2D contact filter. It
// decides for every new pair of fixtures (triggers included) whether they may touch:
//  - the layer collision matrix, read from each fixture's filter data, where categoryBits
//    holds the collider's layer (0..31) as a number, not a bit;
//  - the set of ignored collider pairs, looked up only when both fixtures carry the
//    kHasIgnoredPairs mark in maskBits, so that most pairs cost no lookup. Each pair is also
//    listed under both colliders, so forgetting a collider costs its own pairs only.
// Changes reach existing contacts through Refilter(), done by the world.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/collider_pair.h"

namespace qb {

class CollisionFilter final : public b2ContactFilter {
  public:
    static constexpr uint16_t kHasIgnoredPairs = 1;

    CollisionFilter();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    // Layers must be 0..31 (checked by the world).
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return (masks_[static_cast<size_t>(a)] >> b) & 1u; }

    // Returns whether the set changed.
    bool SetIgnored(ColliderPair pair, bool ignore);
    bool IsIgnored(ColliderPair pair) const { return ignored_.contains(pair); }
    // Drops every pair with this collider and returns the partners.
    std::vector<Handle> Forget(Handle collider);

    static b2Filter FilterData(int layer, bool hasIgnoredPairs);

  private:
    void DropPartner(Handle collider, Handle partner);
    std::array<uint32_t, 32> masks_;
    struct HandleHash {
        size_t operator()(Handle h) const { return HashHandles(h, h); }
    };
    std::unordered_set<ColliderPair, ColliderPairHash> ignored_;
    std::unordered_map<Handle, std::vector<Handle>, HandleHash> partners_;  // of `ignored_`
};

}  // namespace qb
