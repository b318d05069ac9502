// AcidGrowth: a lump that swells on a body part. Half a second after it is enabled on a part
// it picks one of growthVariations and grows the part's x and y scale by growthSpeed per game
// second until both reach the start scale plus that variation. A variation beyond maxGrowth
// never starts. Inert on an object without a LivingPart (the syringe item).
#pragma once

#include <vector>

#include "creatures/syringe_effect.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace qb {

class AcidGrowth : public SyringeEffect {
    QB_COMPONENT(AcidGrowth)
  public:
    // --- Template settings (not saved) ---
    float maxGrowth = 0.3f;                                 // most scale units a part may gain
    float growthSpeed = 0.2f;                               // scale units per game second
    std::vector<float> growthVariations{0.1f, 0.2f, 0.3f};  // the gains to choose from

    // --- Runtime (rebuilt on load, never copied) ---
    bool isGrowth = false;
    Vec2 scaleLimit;
    Vec2 scaleTarget;

    static constexpr float kStartDelay = 0.5f;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;
    void Update() override;

  private:
    Sequence StartGrowing();
};

}  // namespace qb
