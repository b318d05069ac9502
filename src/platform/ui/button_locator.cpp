// Button locator table: two maps, the frame being drawn and the last finished frame, so a
// lookup made between frames (by the input script) sees the buttons of the frame just shown.
#include "platform/ui/button_locator.h"

#include <imgui.h>

#include <map>

#include "platform/core/static_state.h"

namespace qb::ButtonLocator {
namespace {

struct Tables {
    std::map<std::string, UiRect> drawing;
    std::map<std::string, UiRect> shown;
};

Tables& State() {
    static RunStatic<Tables> tables;
    return tables;
}

}  // namespace

void BeginFrame() {
    Tables& t = State();
    t.shown = std::move(t.drawing);
    t.drawing.clear();
}

void Record(const std::string& label, Vec2 minPx, Vec2 maxPx) {
    State().drawing[label] = UiRect{minPx, maxPx};
}

void RecordLastItem(const std::string& label) {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    Record(label, {min.x, min.y}, {max.x, max.y});
}

std::optional<UiRect> RectOf(const std::string& label) {
    const Tables& t = State();
    auto it = t.drawing.find(label);
    if (it == t.drawing.end()) {
        it = t.shown.find(label);
        if (it == t.shown.end()) return std::nullopt;
    }
    return it->second;
}

std::optional<Vec2> CenterOf(const std::string& label) {
    const std::optional<UiRect> rect = RectOf(label);
    if (!rect) return std::nullopt;
    return (rect->min + rect->max) * 0.5f;
}

}  // namespace qb::ButtonLocator
