/*
 * Decides on the first frame; `isHapenned` keeps an outcome that was restored or already fired
 * from firing again in Start.
 */
#include "world/start_random_action.h"

#include "platform/core/scene.h"

namespace qb {

void StartRandomAction::Start() {
    if (isChoiceBlocked) return;
    int roll = scene().random().ChanceRoll();
    if (static_cast<float>(roll) <= chance && !isHapenned) TriggerEvent();
}

void StartRandomAction::TriggerEvent() {
    isHapenned = true;
    onEventTriggered.Invoke();
}

}  // namespace qb
