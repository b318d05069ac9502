// SignalSource: an object that sends signals (a switch, a push button, later the sensors). Each
// change of its output sends one pulse along its signal cables; a 0.05 s cooldown (game time)
// after a change ignores further requests, so a double tap sends one pulse.
//
// With createBindButton the object's context menu offers "Bind button", which puts an on-screen
// button for the source on the button panel, and then "Unbind button". The panel is a later
// part of the game: the entries are offered only while its hooks are installed.
//
// Invariants:
// - indicator is shown exactly while isActivated.
// - At most one of the two binding entries is in the object's context buttons.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/late_bound.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "world/start_buttons.h"

namespace qb {

class ParameterBehaviour;
class PhysicalBehaviour;

class SignalSource : public Component {
    QB_COMPONENT(SignalSource)
  public:
    static constexpr float kCooldownSeconds = 0.05f;  // game time

    SignalSource() = default;

    // --- Template settings (not saved) ---
    Ref<PhysicalBehaviour> physicalBehaviour;  // found on the object when left empty
    bool createBindButton = false;
    Ref<GameObject> indicator;                   // shown while on
    Ref<ParameterBehaviour> parameterBehaviour;  // the label text and colour, if any
    std::string startBindText;                   // the button label when created

    // --- Saved state ---
    bool isActivated = false;

    // --- Runtime (rebuilt on load, never copied) ---
    bool isCooldown = false;
    Ref<GameObject> bindedButton;
    StartButtons bindButton;  // the binding entry now offered

    // The on-screen button panel's answers: make a button whose press calls the source's
    // TurnSignal (returns the button, or nullptr), and take a button away.
    static inline LateBound<GameObject*(SignalSource& source)> bindOnScreenButton;
    static inline LateBound<void(GameObject& button)> unbindOnScreenButton;

    // Flips the output and sends a pulse, unless cooling down.
    void TurnSignal();
    void BindButton();
    void CreateBindEvent();
    void CreateUnbindEvent();
    // Takes the bound button away and offers "Bind button" again.
    void UnbindButton();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Sequence Cooldown();
    void OfferEntry(const char* text, void (SignalSource::*click)());
};

}  // namespace qb
