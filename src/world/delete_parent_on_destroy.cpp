/*
 * Passes an object's destruction up to its parent, doing nothing when there is no parent or it is
 * already queued.
 */
#include "world/delete_parent_on_destroy.h"

#include "platform/core/scene.h"

namespace qb {

void DestroyParentOf(Component& component) {
    Transform* parent = component.transform().parent();
    if (!parent || parent->gameObject().isDestroyQueued()) return;
    component.scene().Destroy(parent->gameObject());
}

void DeleteParentOnDestroy::OnDestroy() {
    DestroyParentOf(*this);
}

}  // namespace qb
