// DebrisPackBehaviour: the pieces an object breaks into. On its first frame every piece is
// detached to the top level and thrown in a random direction, the other objects are detached
// too, and the pack component removes itself (the pieces live on as debris).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

namespace qb {

class DebrisPackBehaviour : public Component {
    QB_COMPONENT(DebrisPackBehaviour)
  public:
    DebrisPackBehaviour() = default;

    // --- Template settings (not saved) ---
    std::vector<Ref<Rigidbody>> debris;
    std::vector<Ref<GameObject>> otherObjects;
    float throwForce = 50;
    float velocityDivider = 10;  // the breaking object's velocity is divided by this first

    void Start() override;
};

}  // namespace qb
