#include "platform/core/ref.h"

#include <algorithm>

namespace qb {
namespace {
thread_local CloneRemap* activeRemap = nullptr;
}

CloneRemap::CloneRemap() : previous_(activeRemap) { activeRemap = this; }
CloneRemap::~CloneRemap() {
    if (!applied_) activeRemap = previous_;
}
CloneRemap* CloneRemap::Active() { return activeRemap; }

void CloneRemap::Unregister(RefBase* r) {
    auto it = std::find(refs_.rbegin(), refs_.rend(), r);
    if (it != refs_.rend()) *it = nullptr;
}

void CloneRemap::Apply() {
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
