// ImpactShake: a heavy object that lands hard shakes the camera. A contact whose relative speed
// reaches `speed` asks the ShakeManager for a shake that grows with the speed up to
// `maxIntensity`; a contact far from the view shakes nothing (the manager checks the distance),
// and neither does anything with camera shaking off.
#pragma once

#include "platform/core/component.h"

namespace qb {

class ImpactShake : public Component {
    QB_COMPONENT(ImpactShake)
  public:
    // --- Template settings (not saved) ---
    float speed = 9;            // units/s of relative speed that shake the camera
    float intensity = 0.12f;    // world units at exactly `speed`
    float maxIntensity = 0.3f;  // world units, however fast
    float duration = 0.35f;     // game seconds

    // The shake intensity of a contact at `relativeSpeed`; 0 below the threshold.
    float IntensityAt(float relativeSpeed) const;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qb
