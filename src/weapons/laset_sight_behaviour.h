// LasetSightBehaviour: a switchable laser beam on a sight. The beam object is a thin red line
// from the sight along its facing to the first solid thing it meets (or its full reach), drawn
// anew every frame while it is active.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class LasetSightBehaviour : public Component {
    QB_COMPONENT(LasetSightBehaviour)
  public:
    static constexpr float kBeamReach = 60;  // world units

    LasetSightBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> laser;  // the beam object; it carries a LineRenderer

    // Toggles the beam.
    void Interact();
    // Switches the beam on or off.
    void SetLaser(bool value);
    void SetLaserOn() { SetLaser(true); }
    void SetLaserOff() { SetLaser(false); }

    void LateUpdate() override;
};

}  // namespace qb
