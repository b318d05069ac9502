// StartRandomAction: something that happens, or not, when the item first appears (a snow
// globe's rare look). On the first frame, unless the choice is blocked (a loaded contraption
// restores the earlier outcome), a chance roll 0..100 at or below `chance` fires the event
// once. Saved and restored with contraptions.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace qb {

class StartRandomAction : public Component {
    QB_COMPONENT(StartRandomAction)
  public:
    StartRandomAction() = default;

    // --- Template settings (not saved) ---
    float chance = 50;  // percent
    Event onEventTriggered;

    // --- Saved state ---
    bool isHapenned = false;

    // --- Runtime (rebuilt on load, never copied) ---
    bool isChoiceBlocked = false;

    void Start() override;
    // Fires the event now, whatever the chance, and records that it happened.
    void TriggerEvent();
};

}  // namespace qb
