// ObjectMediator: sits on the root of a template whose root has no physics (a creature's root,
// for instance) and names the PhysicalBehaviour that speaks for the whole item. Spawning and
// mod loading write the item id through it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class PhysicalBehaviour;

class ObjectMediator : public Component {
    QB_COMPONENT(ObjectMediator)
  public:
    ObjectMediator() = default;

    // --- Template settings (not saved) ---
    Ref<PhysicalBehaviour> mainObject;
};

}  // namespace qb
