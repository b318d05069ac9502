// IncendiarySpark: what an incendiary round leaves where it strikes. On its first frame it
// sets alight every flammable object within `radius` of its point (through the object's fire),
// then it is only a shower of embers that fades by itself.
#pragma once

#include "platform/core/component.h"

namespace qb {

class IncendiarySpark : public Component {
    QB_COMPONENT(IncendiarySpark)
  public:
    IncendiarySpark() = default;

    // --- Template settings (not saved) ---
    float radius = 0.15f;  // world units around the hit point

    void Start() override;
};

}  // namespace qb
