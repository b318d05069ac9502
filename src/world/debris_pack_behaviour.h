// DebrisPackBehaviour: the pieces an object breaks into. On its first frame every piece is
// detached to the top level and thrown in a random direction, the other objects are detached
// too, and the pack component removes itself (the pieces live on as debris). With
// removeEmptyHolder, a holder object left with nothing on it goes as well; without it (a pack
// spawned as an item) the holder stays as the item's undo entry, and undoing it takes the
// pieces too.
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
    // Set for what a breaking object leaves: nothing else would ever remove its empty holder.
    // A spawned pack keeps its root, the entry its spawner recorded.
    bool removeEmptyHolder = false;

    void Start() override;
};

}  // namespace qb
