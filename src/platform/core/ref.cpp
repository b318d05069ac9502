/*
 * Keeps a per-thread stack of clone remaps, linked through previous_, and redirects the Refs
 * registered with one of them. Apply takes the remap off the stack, then looks up each registered
 * handle; a handle with no mapping keeps its target.
 */
#include "platform/core/ref.h"

#include <algorithm>

#include "platform/core/assert.h"

namespace qb {
namespace {
thread_local CloneRemap* activeRemap = nullptr;
}

CloneRemap::CloneRemap() : previous_(activeRemap) {
    activeRemap = this;
}
CloneRemap::~CloneRemap() {
    if (applied_) return;
    QB_ASSERT(activeRemap == this, "clone remaps must end in the reverse order of their start");
    activeRemap = previous_;
}
CloneRemap* CloneRemap::Active() {
    return activeRemap;
}

void CloneRemap::Unregister(RefBase* r) {
    // Searching from the end finds a just-registered temporary quickly. The entry is nulled, not
    // erased, and Apply skips it; otherwise Apply would write to a dead Ref.
    auto it = std::find(refs_.rbegin(), refs_.rend(), r);
    if (it != refs_.rend()) *it = nullptr;
}

void CloneRemap::Apply() {
    QB_ASSERT(!applied_ && activeRemap == this, "a clone remap is applied once, innermost first");
    activeRemap = previous_;
    applied_ = true;
    for (RefBase* r : refs_) {
        if (!r) continue;
        auto it = map_.find(Key(r->handle_));
        if (it != map_.end()) r->handle_ = it->second;
    }
    refs_.clear();
}

}  // namespace qb
