/*
 * Keeps a signal source in step with a button that is held in by a tap timer or by its sliding
 * cap.
 */
#include "machines/button_trigger.h"

#include "machines/signal_source.h"
#include "platform/core/scene.h"
#include "platform/physics/slider_joint.h"

namespace qb {

void ButtonTrigger::Press() {
    tapHeld = kTapHoldSeconds;
    Update();  // the pulse goes out with the tap, not a frame later
}

bool ButtonTrigger::IsPressed() const {
    if (tapHeld > 0) return true;
    SliderJoint* slider = sliderJoint2D.Get();
    return slider && slider->isBuilt() && slider->jointTranslation() < activateThreshold;
}

void ButtonTrigger::Update() {
    if (tapHeld > 0) tapHeld -= scene().time().deltaTime();
    SignalSource* out = source.Get();
    if (!out) return;
    // TurnSignal is called only when the two states differ, so a steady button sends nothing.
    if (IsPressed() != out->isActivated) out->TurnSignal();
}

}  // namespace qb
