// WireEndMarker: marks an empty "Wire Point" object as one end of a connected cable. The marker
// rides on the object it sits on, so it sees that object go even while the cable is hidden (a
// hidden cable's object is inactive and runs no frame hook of its own).
//
// Invariants:
// - A marker belongs to the cable whose firstPoint or secondPoint it is. A copy of a marker
//   (made when the object it sits on is copied) belongs to no cable and removes itself.
// - A marker that goes while its cable is connected takes the cable with it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class WireBehaviour;

class WireEndMarker : public Component {
    QB_COMPONENT(WireEndMarker)
  public:
    WireEndMarker() = default;

    // --- Runtime (set by the cable when it connects) ---
    Ref<WireBehaviour> cable;

    // True when this marker is one of its cable's two ends.
    bool IsEndOfCable() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qb
