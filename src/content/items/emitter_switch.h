// EmitterSwitch: a device that emits while it is switched on: the torch's flame, the fire
// extinguisher's spray. Each activation (interact tool, context menu, wire, hand) flips it; on,
// its emitters play, its objects show and its loop sounds; off, emission stops and the
// particles already out finish their flight.
//
// A device that burns (the torch) also has a FireDamage without a flame of its own: lit, it
// burns; extinguisher foam or water that puts that fire out switches the device off, and fire
// particles that light it switch it on.
//
// Invariants:
// - The device state is the object's Interactable.isActivated; the switch follows it.
// - With a fire, the fire burns exactly while the switch is on (settled every frame).
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class AudioSource;
class FireDamage;
class Interactable;
class ParticleSystem;

class EmitterSwitch : public Component {
    QB_COMPONENT(EmitterSwitch)
  public:
    EmitterSwitch() = default;

    std::vector<Ref<ParticleSystem>> emitters;
    std::vector<Ref<GameObject>> shown;  // shown only while on (a light, a glow)
    Ref<AudioSource> loop;               // plays while on
    AudioClip startSound;                // played once on the loop's source when switched on
    AudioClip stopSound;                 // played once on it when switched off
    Ref<Interactable> interactable;      // found on the same object when left empty
    Ref<FireDamage> fire;                // burns while on; may be empty

    // Follows the Interactable's state; bound to its onInteract.
    void Toggle();
    void SetOn(bool on);
    bool isOn() const { return on_; }

    void Awake() override;
    void Update() override;

  private:
    bool on_ = false;
};

}  // namespace qb
