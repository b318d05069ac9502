// FizzingSpark: the spark that runs down a lit fuse. It stays dark until Light() (bound to the
// item's activation, next to the bomb's own), then sprays embers from the fuse's end until the
// item goes. Lighting it again does nothing.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class ParticleSystem;

class FizzingSpark : public Component {
    QB_COMPONENT(FizzingSpark)
  public:
    FizzingSpark() = default;

    // --- Template settings (not saved) ---
    Ref<ParticleSystem> sparks;

    // --- Runtime (rebuilt on load, never copied) ---
    bool isLit = false;

    void Light();
};

}  // namespace qb
