// Showing and hiding emotes; see humanoid_emote_controller.h.
#include "creatures/humanoid_emote_controller.h"

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "platform/core/game_object.h"

namespace qb {

// A call that is turned away leaves the emote already showing untouched.
void HumanoidEmoteController::SetEmote(int id) {
    if (id < 0 || id >= static_cast<int>(emotes.size())) return;
    if (const HumanoidBehaviour* humanoid = humanoidBehaviour.Get()) {
        const LivingBehaviour* main = humanoid->mainLivingBehaviour.Get();
        if (main && main->isDead) return;
    }
    // Must come before the new id is stored: hiding an object resets currentEmoteID to -1, which
    // would wipe out the new choice.
    StopCurrentEmote();
    currentEmoteID = id;
    const Emote& emote = emotes[static_cast<size_t>(id)];
    if (emote.isStopEmote) return;
    if (GameObject* shown = emote.emoteObject.Get()) {
        shown->SetActive(true);
        currentEmote = *shown;
    }
}

void HumanoidEmoteController::StopCurrentEmote() {
    GameObject* shown = currentEmote.Get();
    // Leaving early keeps currentEmoteID, so a stop entry's id survives another call.
    if (!shown) return;
    shown->SetActive(false);
    currentEmote = nullptr;
    currentEmoteID = -1;
}

}  // namespace qb
