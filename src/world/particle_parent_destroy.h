// ParticleParentDestroy: DeleteParentOnDestroy for effect objects: the effect's holder is
// destroyed with it.
#pragma once

#include "platform/core/component.h"
#include "world/delete_parent_on_destroy.h"

namespace qb {

class ParticleParentDestroy : public Component {
    QB_COMPONENT(ParticleParentDestroy)
  public:
    ParticleParentDestroy() = default;
    void OnDestroy() override { DestroyParentOf(*this); }
};

}  // namespace qb
