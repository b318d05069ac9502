// ToolsManager: the tool bar's switch between the tools: move (the drag tool), interact (a
// press activates the object), pin and unbreakable pin, wire (with a cable kind) and the
// wire-removal mode, which shows the deleter markers of pins and wires.
//
// Invariants:
// - Exactly one tool is selected (`selectedTool`); every switch starts with SelectTool(),
//   which turns wire removal off and disables every tool.
// - The drag tool is enabled only while the move tool is selected.
// - wireDeleters are shown exactly while isWireDeleting; a handle made later matches when it
//   registers (WireDeleter::Register).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"

namespace qb {

enum class ToolKind { Move, Interact, Pin, UnbreakablePin, Wire };

class ToolsManager : public SceneService<ToolsManager> {
    QB_COMPONENT(ToolsManager)
  public:
    ToolsManager() = default;

    // --- Template settings (not saved) ---
    // The pin and wire tools, when their subsystems are in the program; the manager enables
    // and disables them. They read isUnbreakablePin / currentCableId when enabled.
    Ref<Component> pinTool;
    Ref<Component> wireTool;

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<Ref<GameObject>> wireDeleters;
    ToolKind selectedTool = ToolKind::Move;  // the highlighted tool button
    bool isWireDeleting = false;
    bool isInteractTool = false;
    bool isUnbreakablePin = false;
    int currentCableId = 0;

    // The common first step of every tool switch.
    void SelectTool();
    void SelectMove();
    void SelectWire(int cableId);
    void SelectPin();
    void SelectUnbreakablePin();
    void SetInteractTool(bool value);
    // Flips wire removal and shows or hides every deleter marker to match.
    void TurnWireRemoving();
    // Shows a hidden object or hides a shown one.
    void TurnObject(GameObject& obj);

    void Start() override;

  private:
    void DeselectAll();
    void SetToolEnabled(const Ref<Component>& tool, bool enabled);
};

}  // namespace qb
