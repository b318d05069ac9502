// Emitting devices; see emitter_switch.h.
#include "content/items/emitter_switch.h"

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
    const Interactable* device = interactable.Get();
    SetOn(device ? device->isActivated : !on_);
}

void EmitterSwitch::SetOn(bool on) {
    on_ = on;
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
        if (on && !source->isPlaying())
            source->Play();
        else if (!on)
            source->Stop();
    }
}

}  // namespace qb
