// HoldWhereReleased: an item that floats where the player puts it (a cloud, a hook on the
// wall). Bound to its PhysicalBehaviour's onDragEnded, it stops the body the moment the drag
// ends, so the speed of the finger's last move is not kept as a throw that carries the item
// away. Knocks from other objects still move it; its air drag brings it to rest.
#pragma once

#include "platform/core/component.h"

namespace qb {

class HoldWhereReleased : public Component {
    QB_COMPONENT(HoldWhereReleased)
  public:
    HoldWhereReleased() = default;

    // Stops the Rigidbody on this object: no linear or angular speed left.
    void Stop();
};

}  // namespace qb
