// SignalCableBehaviour: the glow of a signal cable. Every pulse that crosses the cable flips it;
// while on, the line's material number `workParametreName` is 1 and the line shader runs a
// bright pulse along it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class LineRenderer;

class SignalCableBehaviour : public Component {
    QB_COMPONENT(SignalCableBehaviour)
  public:
    SignalCableBehaviour() = default;

    // --- Template settings (not saved) ---
    std::string workParametreName = "_IsWorking";
    Ref<LineRenderer> lineRenderer;  // found on the object when left empty

    // --- Saved state ---
    bool isActivated = false;

    // Flips the glow.
    void TurnLight();

    void Awake() override;
};

}  // namespace qb
