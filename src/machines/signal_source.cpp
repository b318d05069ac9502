/*
 * Keeps an on/off output that pulses its cables, and one context menu entry for an on-screen
 * button. TurnSignal flips the state, updates the indicator and hands the pulse to SignalAPI,
 * while Cooldown holds off repeats. BindButton and UnbindButton each finish by offering the
 * opposite entry through OfferEntry.
 */
#include "machines/signal_source.h"

#include <algorithm>

#include "machines/parameter_behaviour.h"
#include "machines/signal_api.h"
#include "world/physical_behaviour.h"

namespace qb {

void SignalSource::Awake() {
    if (!physicalBehaviour) physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    if (!createBindButton) return;
    if (ParameterBehaviour* parameter = parameterBehaviour.Get())
        startBindText = parameter->_string;
    CreateBindEvent();
}

void SignalSource::Start() {
    // Spawning may have shown the whole tree after Awake: settle the lamp once it is placed.
    if (GameObject* light = indicator.Get()) light->SetActive(isActivated);
}

Sequence SignalSource::Cooldown() {
    isCooldown = true;
    co_await WaitSeconds{kCooldownSeconds};
    isCooldown = false;
}

void SignalSource::TurnSignal() {
    if (isCooldown) return;
    StartSequence(Cooldown());
    isActivated = !isActivated;
    if (GameObject* light = indicator.Get()) light->SetActive(isActivated);
    // Sent last, so that whatever the pulse activates already finds the new isActivated.
    if (PhysicalBehaviour* physical = physicalBehaviour.Get()) SignalAPI::CreateSignal(*physical);
}

void SignalSource::OfferEntry(const char* text, void (SignalSource::*click)()) {
    PhysicalBehaviour* physical = physicalBehaviour.Get();
    if (!physical) return;
    auto& buttons = physical->contextButtons;
    // The old entry is found by comparing with bindButton, which therefore has to stay equal to
    // the copy in the list.
    if (auto it = std::find(buttons.begin(), buttons.end(), bindButton); it != buttons.end())
        buttons.erase(it);
    bindButton = StartButtons{};
    // Without the button panel there is nothing to bind to: no entry.
    if (!bindOnScreenButton.IsInstalled()) return;
    bindButton.buttonText = text;
    bindButton.customSiblingIndex = true;
    bindButton.siblingIndex = 0;
    bindButton.createBorder = true;
    // The entry sits in another component's list and may outlive this one, so the listener holds a
    // Ref instead of `this`; a click after the source is gone does nothing.
    Ref<SignalSource> self(*this);
    bindButton.onClick.AddListener([self, click] {
        if (SignalSource* source = self.Get()) (source->*click)();
    });
    // The list takes a copy, so the entry must be complete by now.
    buttons.push_back(bindButton);
}

void SignalSource::CreateBindEvent() {
    OfferEntry("Bind button", &SignalSource::BindButton);
}

void SignalSource::BindButton() {
    bindedButton = bindOnScreenButton(*this);
    CreateUnbindEvent();
}

void SignalSource::CreateUnbindEvent() {
    OfferEntry("Unbind button", &SignalSource::UnbindButton);
}

void SignalSource::UnbindButton() {
    if (GameObject* button = bindedButton.Get()) unbindOnScreenButton(*button);
    bindedButton = nullptr;
    CreateBindEvent();
}

void SignalSource::OnDestroy() {
    // The button's press calls TurnSignal on this source, so it must not outlive it.
    if (GameObject* button = bindedButton.Get()) unbindOnScreenButton(*button);
}

}  // namespace qb
