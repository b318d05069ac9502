// ContextMenu: the per-object menu a double press opens at the pointer. It builds its buttons
// for the pressed object each time it opens (physics toggles, follow, resize, layer, saving,
// the object's own extra buttons, and rows other subsystems add through button providers) and
// owns the extra field, a sub-panel listing emotes, poses or teams.
//
// Invariants:
// - Hiding is ignored for 0.1 s of real time after the menu opened or a sub-panel button was
//   pressed (the close cooldown), so the press that opened it cannot close it again.
// - Every action applies to the selection when it is not empty, else to the menu's object.
// - Providers are process-wide, registered once at start-up, and run in registration order
//   while the buttons are built: CreatureRows between the layer row and the object's own
//   buttons, AttachmentRows right after the object's own buttons.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/sequence.h"
#include "platform/core/static_state.h"

namespace qb {

class ContextMenu;
class PhysicalBehaviour;

// Where a later subsystem's rows go in the menu.
enum class ContextMenuSlot { CreatureRows, AttachmentRows };
// Adds the rows for the object being shown, with ContextButton::Create.
using ContextButtonProvider = std::function<void(ContextMenu& menu, PhysicalBehaviour& hit)>;

class ContextMenu : public SceneService<ContextMenu> {
    QB_COMPONENT(ContextMenu)
  public:
    static constexpr float kCloseCooldownSeconds = 0.1f;  // real time
    static constexpr float kClickSlopPixels = 6.0f;       // a right click that moved less

    ContextMenu() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    static inline SceneStatic<bool> isContextOpened{false};
    Ref<GameObject> hitObject;                  // the object the menu is for
    Ref<PhysicalBehaviour> hitObjectBehaviour;  // its physical component, or none
    bool isCloseCooldown = false;
    bool isExtraFieldShown = false;
    Vec2 menuPosition;  // screen pixels, y up: where the menu opened

    // Presses counted towards the double press; shared by all objects.
    static int& contextClicks();

    // --- Operations --------------------------------------------------------------------------
    // Opens the menu for `obj` at the pointer when a fresh pointer ray still lands on it and
    // the pointer is not over the interface. Nothing happens for nullptr.
    void ShowContextMenu(GameObject* obj);
    // Hides the menu and the extra field and removes the buttons made for it, unless the close
    // cooldown runs.
    void HideContextMenu();
    // Builds the buttons for hitObject, in the menu's order.
    void ManageButtons();
    // Ignores hiding for the next 0.1 s of real time.
    void CloseCooldown();
    // What a sub-panel button does: the close cooldown; a hidden extra field is cleared,
    // filled by `fill` and shown; a shown one is hidden.
    void ToggleExtraField(std::function<void()> fill);
    // The objects an action applies to: the live selection when not empty, else the menu's
    // object (empty when it is gone).
    std::vector<Ref<PhysicalBehaviour>> Targets() const;

    // Adds rows to every menu built from now on, at `slot`.
    static void AddButtonProvider(ContextMenuSlot slot, ContextButtonProvider provider);

    void Update() override;

  private:
    Sequence CloseCooldownTimer();
    void RunProviders(ContextMenuSlot slot, PhysicalBehaviour& hit);
    void UpdateDesktopHabits();

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence cooldownSequence_;
    bool rightPressPending_ = false;
    Vec2 rightPressPosition_;
};

}  // namespace qb
