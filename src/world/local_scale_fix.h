// LocalScaleFix: keeps texts and signs on a mirrored item readable. On its first frame, when
// its object is mirrored, every listed child that shows mirrored gets its x scale negated.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class LocalScaleFix : public Component {
    QB_COMPONENT(LocalScaleFix)
  public:
    LocalScaleFix() = default;

    // --- Template settings (not saved) ---
    std::vector<Ref<GameObject>> objectsToFixLocalScale;

    void Start() override;
};

}  // namespace qb
