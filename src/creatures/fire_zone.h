// FireZone: a patch of fire that lights what enters it. The object carries a trigger collider;
// every flammable object that enters or stays in it is set alight (a burning pool of fuel, the
// blaze an incendiary charge leaves). What cannot burn, or is cooling down, is left alone.
#pragma once

#include "platform/core/component.h"

namespace qb {

class FireZone : public Component {
    QB_COMPONENT(FireZone)
  public:
    FireZone() = default;

    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerStay(const TriggerContact& contact) override;

  private:
    void Ignite(const TriggerContact& contact);
};

}  // namespace qb
