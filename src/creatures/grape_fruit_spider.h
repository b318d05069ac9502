// GrapeFruitSpider: the creature's main part hops and bursts, and the creature's spider form
// (the template named by the main LivingPart's spiderVariant) crawls out where it stood. Acts
// only when enabled on the main living part of a creature: on any other part, and on the
// syringe item, nothing happens.
#pragma once

#include "creatures/syringe_effect.h"
#include "platform/core/sequence.h"

namespace qb {

class GrapeFruitSpider : public SyringeEffect {
    QB_COMPONENT(GrapeFruitSpider)
  public:
    static constexpr float kHopDelay = 0.6f;    // game seconds before the hop
    static constexpr float kBurstDelay = 0.8f;  // game seconds from the hop to the burst
    static constexpr float kHopStrength = 20;   // impulse per unit of the part's mass, N·s/kg

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    bool OnMainPart() const;
    Sequence Burst();
};

}  // namespace qb
