// Emitting devices; see emitter_switch.h.
#include "content/items/emitter_switch.h"

#include "creatures/fire_damage.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "world/interactable.h"

namespace qb {

void EmitterSwitch::Awake() {
    if (!interactable) interactable = gameObject().GetComponent<Interactable>();
    const Interactable* device = interactable.Get();
    SetOn(device && device->isActivated);
}

void EmitterSwitch::Toggle() {
    // onInteract runs just before the activation flips: follow the state it flips to.
    const Interactable* device = interactable.Get();
    SetOn(device ? !device->isActivated : !on_);
}

void EmitterSwitch::Update() {
    FireDamage* burning = fire.Get();
    if (!burning || burning->isBurning == on_) return;
    // The fire was put out (or lit) from outside: the device follows, as if pressed.
    if (Interactable* device = interactable.Get())
        device->Interact();
    else
        SetOn(burning->isBurning);
}

void EmitterSwitch::SetOn(bool on) {
    const bool was = on_;
    on_ = on;
    if (FireDamage* burning = fire.Get()) {
        if (on && !burning->isBurning) burning->StartBurning();
        if (!on && burning->isBurning) burning->StopBurning();
    }
    for (auto& ref : emitters) {
        ParticleSystem* emitter = ref.Get();
        if (!emitter) continue;
        if (on)
            emitter->Play();
        else
            emitter->Stop();
    }
    for (auto& ref : shown)
        if (GameObject* object = ref.Get()) object->SetActive(on);
    if (AudioSource* source = loop.Get()) {
        // A stop sound still ringing must not keep a switch turned back on silent.
        if (on && (!was || !source->isPlaying())) {
            source->Play();
            if (!was) source->PlayOneShot(startSound);
        } else if (!on) {
            source->Stop();
            if (was) source->PlayOneShot(stopSound);
        }
    }
}

}  // namespace qb
