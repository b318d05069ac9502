/*
 * Answers Box2D's question whether two fixtures may touch, from state that SetLayerCollision,
 * SetIgnored and Forget edit. The layer masks stay symmetric and the partner lists mirror the
 * ignored set, so an edit has to write both halves. FilterData packs what ShouldCollide reads
 * back, so a fixture still carrying old filter data is judged by its old layer and mark.
 */
#include "platform/physics/collision_filter.h"

#include "platform/core/assert.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_types.h"

namespace qb {

CollisionFilter::CollisionFilter() {
    masks_.fill(0xffffffffu);
    for (int a = 0; a < kPhysicsLayerCount; ++a)
        for (int b = a; b < kPhysicsLayerCount; ++b)
            if (!PhysicsLayers::ProjectLayersCollide(a, b)) SetLayerCollision(a, b, false);
}

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    if (!LayersCollide(fa.categoryBits, fb.categoryBits)) return false;
    if ((fa.maskBits & kHasIgnoredPairs) && (fb.maskBits & kHasIgnoredPairs))
        return !IsIgnored(ColliderPair::Of(HandleOf(a), HandleOf(b)));
    return true;
}

void CollisionFilter::SetLayerCollision(int a, int b, bool collide) {
    QB_ASSERT(a >= 0 && a < kPhysicsLayerCount && b >= 0 && b < kPhysicsLayerCount,
              "physics layers are 0..31");
    // Both halves are written because LayersCollide reads only one of them: turning off 3 and 5
    // clears bit 5 of masks_[3] and bit 3 of masks_[5].
    auto set = [&](int row, int column) {
        uint32_t bit = 1u << column;
        uint32_t& mask = masks_[static_cast<size_t>(row)];
        mask = collide ? (mask | bit) : (mask & ~bit);
    };
    set(a, b);
    set(b, a);
}

bool CollisionFilter::SetIgnored(ColliderPair pair, bool ignore) {
    if (ignore) {
        // A pair already in the set stops here, so no partner is listed twice. The pair must come
        // from ColliderPair::Of, since (a, b) and (b, a) are different keys.
        if (!ignored_.insert(pair).second) return false;
        partners_[pair.first].push_back(pair.second);
        partners_[pair.second].push_back(pair.first);
        return true;
    }
    if (ignored_.erase(pair) == 0) return false;
    DropPartner(pair.first, pair.second);
    DropPartner(pair.second, pair.first);
    return true;
}

void CollisionFilter::DropPartner(Handle collider, Handle partner) {
    auto it = partners_.find(collider);
    if (it == partners_.end()) return;
    std::erase(it->second, partner);
    if (it->second.empty()) partners_.erase(it);
}

std::vector<Handle> CollisionFilter::Forget(Handle collider) {
    auto it = partners_.find(collider);
    if (it == partners_.end()) return {};
    // Moved out before the loop, because DropPartner edits partners_ and the caller still needs
    // the list.
    std::vector<Handle> partners = std::move(it->second);
    partners_.erase(it);
    for (Handle partner : partners) {
        ignored_.erase(ColliderPair::Of(collider, partner));
        DropPartner(partner, collider);
    }
    return partners;
}

b2Filter CollisionFilter::FilterData(int layer, bool hasIgnoredPairs) {
    b2Filter filter;
    filter.categoryBits = static_cast<uint16_t>(layer);
    filter.maskBits = hasIgnoredPairs ? kHasIgnoredPairs : 0;
    filter.groupIndex = 0;
    return filter;
}

}  // namespace qb
