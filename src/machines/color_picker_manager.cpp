/*
 * Holds the picker's state and passes colours and button presses on to whoever opened it. PickHsv
 * stores a colour and ReportChange hands it to the listeners, while PressButton fires the event
 * that ConfigureButtons filled. Both refuse while isPickerShown is false, so OpenPicker has to
 * come first.
 */
#include "machines/color_picker_manager.h"

#include <utility>

#include "common/audio_manager.h"

namespace qb {

void ColorPickerControl::ReportChange() const {
    const Color color = CurrentColor();
    // A listener may close the picker; walk a copy so the list can change under it.
    const auto listeners = onColorChanged;
    for (const auto& listener : listeners)
        if (listener) listener(color);
}

void ColorPickerManager::OpenPicker(std::function<void(Color)> onColorChangedAction, Color start) {
    colorPickerBehaviour.hsv = ColorToHsv(start);
    startColor = start;
    // Listeners add up: opening again without ClosePicker in between leaves the earlier one
    // hearing changes too. The sound below plays only when the panel was hidden.
    if (onColorChangedAction) colorPickerBehaviour.onColorChanged.push_back(onColorChangedAction);
    if (!isPickerShown) AudioManager::PlayInterface(InterfaceSound::MenuOpen);
    isPickerShown = true;
}

void ColorPickerManager::ConfigureButtons(std::function<void()> posButtonEvent,
                                          std::function<void()> negButtonEvent) {
    std::pair<Event*, std::function<void()>> buttons[] = {{&posButton, std::move(posButtonEvent)},
                                                          {&negButton, std::move(negButtonEvent)}};
    for (auto& [button, action] : buttons) {
        // Actions of an earlier caller have to go first, or one press would run them along with
        // the new one.
        button->RemoveAllListeners();
        if (action) button->AddListener(std::move(action));
        // Added after the action, so that the action runs while the picker is still open and its
        // listeners are still in place.
        button->AddListener(*this, &ColorPickerManager::ClosePicker);
    }
}

void ColorPickerManager::ClosePicker() {
    isPickerShown = false;
    colorPickerBehaviour.onColorChanged.clear();
}

bool ColorPickerManager::PickHsv(Hsv hsv) {
    if (!isPickerShown) return false;
    colorPickerBehaviour.hsv = hsv;
    colorPickerBehaviour.ReportChange();
    return true;
}

bool ColorPickerManager::PressButton(int index) {
    if (!isPickerShown || index < kConfirmButton || index > kCancelButton) return false;
    const bool confirm = index == kConfirmButton;
    AudioManager::PlayInterface(confirm ? InterfaceSound::Confirm : InterfaceSound::Cancel);
    Event& button = confirm ? posButton : negButton;
    // A picker that was never configured still closes on a press.
    if (button.listenerCount() == 0) {
        ClosePicker();
        return true;
    }
    button.Invoke();
    return true;
}

}  // namespace qb
