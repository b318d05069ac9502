// ContextButton: the buttons of the context menu and of its extra field, as ordered lists. The
// menu view draws these lists as they stand; headless code presses them by label.
//
// Invariants:
// - Position 0 is the top of a list; a position beyond the end puts the entry last, so
//   entries created at 0 one after another end up in the reverse order of their creation.
// - The permanent `startButtons` are made once, when the component wakes, and are never
//   recorded in `createdButtons`: ClearButtons() keeps them through every rebuild.
// - A press runs the entry's own action and then `defaultAction`; both are copied first, so an
//   action may clear or rebuild the lists it was pressed in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/scene_service.h"
#include "world/start_buttons.h"

namespace qb {

class ContextButton : public SceneService<ContextButton> {
    QB_COMPONENT(ContextButton)
  public:
    static constexpr int kDefaultPosition = 30;  // "append" for any menu of ours

    // One entry of a list: a button, or a separator line when isBorder.
    struct Entry {
        int id = 0;
        std::string label;
        std::function<void()> action;
        bool isBorder = false;
        bool isPermanent = false;
    };

    ContextButton() = default;

    // --- Template settings (not saved) ---
    Event defaultAction;                     // fired after every button's own action
    std::vector<StartButtons> startButtons;  // permanent buttons of the menu

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<Entry> buttonContent;           // the menu's list, top first
    std::vector<Entry> extraAnimationsContent;  // the extra field's list, top first
    std::vector<int> createdButtons;            // ids made for the current menu

    // --- Operations (on the scene's instance; nothing happens without one) -------------------
    // Makes a button labelled `buttonText` in the menu, or in the extra field when
    // isExtraAnimation, at `customSiblingIndex` when isCustomSiblingIndex else at `sibling`;
    // with isCreateBorder a separator goes right below it. isExtraAnimation buttons are
    // recorded like any other and cleared by both Clear functions.
    static void Create(const std::string& buttonText, std::function<void()> action, int sibling,
                       bool isCustomSiblingIndex = false, int customSiblingIndex = 0,
                       bool isCreateBorder = false, bool isExtraAnimation = false);
    // A separator in the menu at position `sibling`, recorded for the current menu.
    static void CreateBorder(int sibling);
    // Removes everything made for the current menu (both lists); permanent buttons stay.
    static void ClearButtons();
    // Removes only the recorded buttons of the extra field.
    static void ClearExtraFieldButtons();

    // --- Pressing ------------------------------------------------------------------------------
    // Presses the entry with this id: its action, then defaultAction. False for an unknown id
    // or a separator.
    bool PressId(int id);
    // Presses the first button with this label, in the menu first, then in the extra field.
    bool PressLabel(const std::string& label);
    // Button labels in list order (separators left out).
    static std::vector<std::string> Labels(const std::vector<Entry>& list);

  protected:
    void OnServiceAwake() override;

  private:
    Entry& Insert(std::vector<Entry>& list, int position, Entry entry);

    // --- Runtime (rebuilt on load, never copied) ---
    int nextId_ = 1;
};

}  // namespace qb
