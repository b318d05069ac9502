// Desktop shortcuts of the sandbox: Space toggles pause, Ctrl+Z undoes the last spawn. The HUD
// calls UpdateWorldShortcuts once per frame after the input frame began; keys are left alone
// while a text field has the keyboard.
#pragma once

namespace qb {

class Input;
class UiContext;

void UpdateWorldShortcuts(const Input& input, const UiContext* ui);

}  // namespace qb
