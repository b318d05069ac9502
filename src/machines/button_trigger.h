// ButtonTrigger: the push button. Its cap slides on a slider joint; while the cap is pushed in
// past activateThreshold the button's SignalSource is on, and it goes off when the cap comes
// back out. A tap (the button's Interactable) holds it in for tapHoldSeconds, so a short press
// sends an on pulse and, a moment later, an off pulse.
//
// Invariants:
// - The source follows the cap every frame, subject to the source's own cooldown, so a fast
//   bounce is caught on a later frame.
// - Travel exactly at the threshold counts as released.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class SignalSource;
class SliderJoint;

class ButtonTrigger : public Component {
    QB_COMPONENT(ButtonTrigger)
  public:
    static constexpr float kTapHoldSeconds = 0.3f;  // game time

    ButtonTrigger() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> indicator;  // lit by the source, not by this component
    Ref<SignalSource> source;
    Ref<SliderJoint> sliderJoint2D;
    float activateThreshold = 0.05f;  // world units of travel

    // --- Runtime (rebuilt on load, never copied) ---
    float tapHeld = 0;  // game seconds the tap still holds the button in

    // Holds the button in for a moment; bound to the Interactable.
    void Press();
    bool IsPressed() const;

    void Update() override;
};

}  // namespace qb
