// FadingEffect: removes a one-shot effect object once every emitter in it has finished: its
// bursts are out and their last particle has faded. The emitters play on their own from the
// first frame, at the place the effect was put.
#pragma once

#include "platform/core/component.h"

namespace qb {

class FadingEffect : public Component {
    QB_COMPONENT(FadingEffect)
  public:
    FadingEffect() = default;

    void Update() override;
};

}  // namespace qb
