// ModularObject: on the main part of a multi-part item (a creature, a vehicle), the parts and
// inner joints in a fixed order. Per-part data in mod and contraption files is indexed by the
// order of `parts`; the main part is either its first entry or absent (readers that need it
// insert it at index 0).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/joint.h"

namespace qb {

class PhysicalBehaviour;

class ModularObject : public Component {
    QB_COMPONENT(ModularObject)
  public:
    ModularObject() = default;

    // --- Template settings (not saved) ---
    std::vector<Ref<PhysicalBehaviour>> parts;
    std::vector<Ref<Joint>> joints;              // what holds the parts together
    std::vector<Ref<Joint>> jointsToSaveLimits;  // hinges whose angle limits files keep
};

}  // namespace qb
