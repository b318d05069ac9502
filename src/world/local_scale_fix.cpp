/*
 * Tests a child's world scale but changes its local one.
 */
#include "world/local_scale_fix.h"

namespace qb {

void LocalScaleFix::Start() {
    if (transform().localScale().x >= 0) return;
    for (auto& childRef : objectsToFixLocalScale) {
        GameObject* child = childRef.Get();
        // Local x -1 under a parent at -1 gives world 1, so that child is left alone.
        if (!child || child->transform().lossyScale().x >= 0) continue;
        Vec3 scale = child->transform().localScale();
        child->transform().SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

}  // namespace qb
