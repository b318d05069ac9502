/*
 * Answers from the current Input, or with empty values when there is none. It also turns a finger
 * swap, which the Input reports as one unbroken hold, into a release plus a press: IsPointerDown
 * and IsPointerUp both return true for that frame, so callers must handle the release first.
 */
#include "tools/game_input.h"

#include "platform/input/current_input.h"
#include "platform/input/input.h"

namespace qb {

Touch GameInput::GetFirstTouch() {
    return GetTouch(0);
}

Touch GameInput::GetTouch(int index) {
    const Input* input = CurrentInput();
    return input ? input->GetTouch(index) : Touch{};
}

int GameInput::TouchCount() {
    const Input* input = CurrentInput();
    return input ? input->TouchCount() : 0;
}

bool GameInput::IsPointerHandedOver() {
    const Input* input = CurrentInput();
    if (!input || !input->IsPointerHeld() || input->IsPointerDown()) return false;
    int began = 0, lifted = 0;
    for (int i = 0; i < input->TouchCount(); ++i) {
        Touch touch = input->GetTouch(i);
        if (!touch.IsActive())
            ++lifted;
        else if (touch.phase == TouchPhase::Began)
            ++began;
        else
            return false;  // a finger held from before keeps the press going
    }
    // One finger lifted and one begun gives true; one lifted and two begun gives false.
    return began == 1 && lifted > 0;
}

bool GameInput::IsPointerDown() {
    const Input* input = CurrentInput();
    return input && (input->IsPointerDown() || IsPointerHandedOver());
}

bool GameInput::IsPointerHeld() {
    const Input* input = CurrentInput();
    return input && input->IsPointerHeld();
}

bool GameInput::IsPointerUp() {
    const Input* input = CurrentInput();
    return input && (input->IsPointerUp() || IsPointerHandedOver());
}

}  // namespace qb
