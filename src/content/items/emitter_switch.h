// EmitterSwitch: a device that emits while it is switched on: the torch's flame, the fire
// extinguisher's spray. Each activation (interact tool, context menu, wire, hand) flips it; on,
// its emitters play, its objects show and its loop sounds; off, emission stops and the
// particles already out finish their flight.
//
// Invariants:
// - The device state is the object's Interactable.isActivated; the switch follows it.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class AudioSource;
class Interactable;
class ParticleSystem;

class EmitterSwitch : public Component {
    QB_COMPONENT(EmitterSwitch)
  public:
    EmitterSwitch() = default;

    std::vector<Ref<ParticleSystem>> emitters;
    std::vector<Ref<GameObject>> shown;  // shown only while on (a light, a glow)
    Ref<AudioSource> loop;               // plays while on
    Ref<Interactable> interactable;      // found on the same object when left empty

    // Follows the Interactable's state; bound to its onInteract.
    void Toggle();
    void SetOn(bool on);
    bool isOn() const { return on_; }

    void Awake() override;

  private:
    bool on_ = false;
};

}  // namespace qb
