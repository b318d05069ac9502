/*
 * Maps key presses to the clock and the action registry, doing nothing for a service the scene
 * lacks.
 */
#include "world/world_shortcuts.h"

#include "platform/input/input.h"
#include "platform/ui/ui_context.h"
#include "world/action_manager.h"
#include "world/time_manager.h"

namespace qb {

void UpdateWorldShortcuts(const Input& input, const UiContext* ui) {
    // A null ui skips this test, so the shortcuts then work unconditionally.
    if (ui && ui->WantsKeyboard()) return;
    if (input.IsKeyDown(Key::Space) && TimeManager::Instance) TimeManager::Instance->ChangeTime();
    bool ctrl = input.IsKeyHeld(Key::LeftCtrl) || input.IsKeyHeld(Key::RightCtrl);
    if (ctrl && input.IsKeyDown(Key::Z) && ActionManager::Instance) ActionManager::Instance->Undo();
}

}  // namespace qb
