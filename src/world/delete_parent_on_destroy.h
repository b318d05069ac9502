// DeleteParentOnDestroy and ParticleParentDestroy: when this object is destroyed, its parent
// object goes too (an effect or part whose holder makes no sense without it).
#pragma once

#include "platform/core/component.h"

namespace qb {

class DeleteParentOnDestroy : public Component {
    QB_COMPONENT(DeleteParentOnDestroy)
  public:
    DeleteParentOnDestroy() = default;
    void OnDestroy() override;
};

// Destroys the parent of `component`'s object, if it has one that is not already going.
void DestroyParentOf(Component& component);

}  // namespace qb
