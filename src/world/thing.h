// Thing: marks an object that hands can hold and says how: where the grip is, whether the hand
// travels to it, and at which angle. Hands fill `hands` while they hold the object.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class HandBehaviour;
class WeaponBehaviour;

class Thing : public Component {
    QB_COMPONENT(Thing)
  public:
    Thing() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> grabPos;       // grip point; the object itself when empty
    bool moveHandToThing = false;  // true: the hand travels to the grip (0.5 s)
    float handAngle = 0;           // degrees added to the approach direction

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<Ref<HandBehaviour>> hands;  // 0, 1 or 2 hands, all of one creature
    Ref<WeaponBehaviour> weapon;            // set while a hand holds a firearm

    // The grip point in world space.
    Vec2 GripPosition() const {
        if (GameObject* grip = grabPos.Get()) return grip->transform().position();
        return transform().position();
    }
};

}  // namespace qb
