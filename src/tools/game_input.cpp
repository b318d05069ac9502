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

bool GameInput::IsPointerDown() {
    const Input* input = CurrentInput();
    return input && input->IsPointerDown();
}

bool GameInput::IsPointerHeld() {
    const Input* input = CurrentInput();
    return input && input->IsPointerHeld();
}

bool GameInput::IsPointerUp() {
    const Input* input = CurrentInput();
    return input && input->IsPointerUp();
}

}  // namespace qb
