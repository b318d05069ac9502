// FlashingObjectBehaviour: a beacon. From creation on, forever: wait flashTime, hide the
// object to flash, wait 0.25 s, show it again (game time, so it stops while paused). The
// flashing object should be a child: hiding this component's own object would stop it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class FlashingObjectBehaviour : public Component {
    QB_COMPONENT(FlashingObjectBehaviour)
  public:
    static constexpr float kDarkSeconds = 0.25f;
    FlashingObjectBehaviour() = default;

    // --- Template settings (not saved) ---
    float flashTime = 1;  // seconds shown between flashes
    Ref<GameObject> objectToFlash;

    void OnEnable() override;

  private:
    Sequence Flash();
};

}  // namespace qb
