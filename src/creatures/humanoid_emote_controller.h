// HumanoidEmoteController: shows one emote at a time over a creature's head. Each emote is an
// inactive object (a face or a bubble) that is switched on while it is the current one; a stop
// entry only hides whatever is shown. A dead creature shows no new emote.
// Invariant: currentEmote is the only emote object active. currentEmoteID is the entry chosen
// last (a stop entry included) and -1 after a shown emote was hidden.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class GameObject;
class HumanoidBehaviour;

struct Emote {
    std::string name;  // the menu label
    Ref<GameObject> emoteObject;
    bool isStopEmote = false;  // only stops the current emote
};

class HumanoidEmoteController : public Component {
    QB_COMPONENT(HumanoidEmoteController)
  public:
    // --- Template settings (not saved) ---
    Ref<HumanoidBehaviour> humanoidBehaviour;
    std::vector<Emote> emotes;

    // --- Saved state ---
    int currentEmoteID = -1;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<GameObject> currentEmote;

    // Shows emote `id` in place of the current one; ignored outside the list or when dead.
    void SetEmote(int id);
    // Hides the shown emote, if any.
    void StopCurrentEmote();
};

}  // namespace qb
