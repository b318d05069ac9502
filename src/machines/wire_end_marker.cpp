#include "machines/wire_end_marker.h"

#include "machines/wire_behaviour.h"
#include "platform/core/scene.h"

namespace qb {

bool WireEndMarker::IsEndOfCable() const {
    const WireBehaviour* wire = cable.Get();
    return wire &&
           (wire->firstPoint.Get() == &gameObject() || wire->secondPoint.Get() == &gameObject());
}

void WireEndMarker::Awake() {
    // The cable is set right after the marker is added; a copy arrives with it already set
    // and pointing at a cable that ends elsewhere.
    if (cable && !IsEndOfCable()) scene().Destroy(gameObject());
}

void WireEndMarker::OnDestroy() {
    if (!IsEndOfCable()) return;
    GameObject& wire = cable.Get()->gameObject();
    if (!wire.isDestroyQueued()) scene().Destroy(wire);
}

}  // namespace qb
