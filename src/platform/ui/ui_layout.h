// UiLayout: the rectangles the interface's panels cover in this UI frame, so that a panel drawn
// later stands clear of the ones drawn before it instead of guessing where they are.
//
// Frame order:
//   ui.NewFrame(...)   resets the layout to the display, with nothing reserved
//   a panel is drawn   it reserves the rectangle it covers under its own stable id
//   a later panel      asks for a reserved rectangle, the free area or a placement
//
// Invariants:
// - Each scene's HUD composer draws its panels in one fixed order every frame, so a query sees
//   exactly the panels drawn before it in this frame, never last frame's.
// - An id is reserved at most once per frame: a second reservation is a bug and asserts.
// - Rectangles are in ImGui points, y down, from the window's top-left corner.
//
// Where interface code lives (docs/ui-layout.md; scripts/check-imgui-use fails the tests when
// it does not hold):
// - Calls into Dear ImGui and includes of its headers appear only in views (`*_view.cpp`,
//   `*_view.h`), screens (`*_screen.cpp`, `*_screen.h`) and src/platform/ui/. A game class
//   that has something to show keeps its state in its own file and draws in a view file
//   beside it (inventory.cpp and inventory_view.cpp); its header may name ImGui's value types
//   (ImVec2) in the declarations of its view functions.
// - `imgui_internal.h` is included only in src/platform/ui/: views find other panels through
//   this layout, never through ImGui's window list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qb {

// An axis-aligned rectangle by its corners, y down.
struct UiRect {
    Vec2 min, max;

    // Shared area; rectangles that only touch along an edge do not intersect.
    bool Intersects(const UiRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    float OverlapArea(const UiRect& other) const;
    static UiRect At(Vec2 topLeft, Vec2 size) { return {topLeft, topLeft + size}; }
};

// The display edge a panel stands along; a panel on an edge takes that side from the free area.
enum class UiEdge { None, Left, Right, Top, Bottom };

struct UiReservation {
    std::string id;
    UiRect rect;
    UiEdge edge = UiEdge::None;
};

// How Place may move a panel off the reserved rectangles.
struct UiPlacement {
    float gap = 0;  // points kept from the rectangles it moves beside and from the display edges
    // Cost of a point of movement along x and y: {1, 4} keeps a panel in its row.
    Vec2 moveCost = {1, 1};
};

class UiLayout {
  public:
    // Forgets every reservation; the display is the whole drawable area, in points.
    void BeginFrame(Vec2 displaySize);

    // --- Reserving (once per id per frame) ---
    void Reserve(std::string_view id, const UiRect& rect, UiEdge edge = UiEdge::None);

    // --- Queries (see the panels reserved so far this frame) ---
    UiRect Display() const { return {{0, 0}, displaySize_}; }
    std::optional<UiRect> Find(std::string_view id) const;
    const std::vector<UiReservation>& Reserved() const { return reserved_; }
    // The display less the sides the edge panels took, in the order they were reserved: a
    // left panel moves the free area's left side to its right edge, and so on. Never inverted:
    // a side that would cross the opposite one stops at it.
    UiRect FreeArea() const;
    // Where a panel of `size` goes: its top-left corner at `preferred` when that rectangle is
    // clear of every reservation, else the cheapest move (UiPlacement::moveCost) that clears
    // them, beside one of them. Always inside the display less `gap` when the panel fits in it.
    // When no position is clear, the one that covers the least reserved area.
    UiRect Place(Vec2 size, Vec2 preferred, const UiPlacement& how = {}) const;

  private:
    Vec2 displaySize_{0, 0};
    std::vector<UiReservation> reserved_;
};

// Reserves the ImGui window being built (call between Begin and End) under `id`.
void ReserveCurrentWindow(UiLayout& layout, std::string_view id, UiEdge edge = UiEdge::None);

}  // namespace qb
