// SelectingManager: rectangle selection. A long press on the world (0.35 s of real time, the
// pointer kept within 12 pixels) opens a rectangle that follows the pointer until release;
// every selectable object whose origin falls inside it joins the selection and is tinted.
// Context menu actions, saving and group tools act on the whole selection when there is one.
//
// Invariants:
// - `units` holds every selectable object, `selectedObjects` the selection; destroyed objects
//   leave both by themselves (WorldLinks::removeSelectable), and dead handles are skipped.
// - A selected object's sprite colour before the tint is kept in its `savedColor` and given
//   back by ClearSelecting().
// - While the rectangle is open objects are only added, never removed.
// - A press that began over the interface, or that starts a drag, never opens a rectangle.
#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/sequence.h"
#include "platform/core/static_state.h"

namespace qb {

class Input;
class PhysicalBehaviour;

// The visible selection rectangle, in screen pixels with y up: it runs from the anchor (where
// the rectangle opened) to the corner (the pointer), in any direction.
struct SelectRect {
    bool isShown = false;
    Vec2 anchor;
    Vec2 corner;

    Vec2 Min() const { return {std::min(anchor.x, corner.x), std::min(anchor.y, corner.y)}; }
    Vec2 Max() const { return {std::max(anchor.x, corner.x), std::max(anchor.y, corner.y)}; }
    // Edges count as inside, so a point on the border is selected from either direction.
    bool Contains(Vec2 p) const {
        Vec2 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

class SelectingManager : public SceneService<SelectingManager> {
    QB_COMPONENT(SelectingManager)
  public:
    static constexpr float kLongPressSeconds = 0.35f;  // real time
    static constexpr float kLongPressSlopPixels = 12.0f;

    SelectingManager() = default;

    // --- Template settings (not saved) ---
    // Tint of selected objects: a light green cast that keeps the picture readable; the
    // selection's outline (SelectionRectView) carries its strong lime green.
    Color selectedColor{0.82f, 1.0f, 0.82f, 1.0f};

    // --- Runtime (rebuilt on load, never copied) ---
    SelectRect selectRect;
    bool isSelecting = false;  // the rectangle is open
    Vec2 startMousePosition;   // screen pixels, y up: where the press began
    static inline SceneStatic<std::vector<Ref<PhysicalBehaviour>>> units;
    static inline SceneStatic<std::vector<Ref<PhysicalBehaviour>>> selectedObjects;
    // Selection is allowed; the resize tool and the editors' handles clear it while pressed.
    static inline SceneStatic<bool> canWork{true};

    // --- Operations --------------------------------------------------------------------------
    // Gives every still existing selected object its saved colour back and empties the
    // selection.
    void ClearSelecting();
    // Opens the rectangle at the pointer with size zero and blocks camera movement.
    void StartSelecting();
    // Closes the rectangle and unblocks camera movement.
    void EndSelecting();
    // Sizes the rectangle to the pointer and adds every unit whose origin lies inside it.
    void Select();

    // Whether the object is in the selection now.
    static bool IsSelected(const PhysicalBehaviour& unit);
    // The selection's live objects, in selection order.
    static std::vector<PhysicalBehaviour*> SelectedLive();
    // Registry of selectable objects (PhysicalBehaviour creation and destruction).
    static void AddUnit(PhysicalBehaviour& unit);
    static void RemoveUnit(PhysicalBehaviour& unit);

    void Update() override;

  protected:
    void OnServiceDestroy() override;

  private:
    Sequence SelectingTimer();
    bool IsDragging() const;
    // Adds one unit to the selection with the tint; false when it was selected already.
    bool AddToSelection(PhysicalBehaviour& unit);
    void SyncSelectedSet();

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence selectingCoroutine_;
    // Object numbers of the selection, so Select() stays linear in the number of units.
    static inline SceneStatic<std::unordered_set<int>> selectedNumbers_;
};

}  // namespace qb
