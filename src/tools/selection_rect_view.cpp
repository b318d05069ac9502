#include "tools/selection_rect_view.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/selecting_manager.h"

namespace qb {

namespace {
constexpr ImU32 kFill = IM_COL32(90, 220, 120, 46);
constexpr ImU32 kBorder = IM_COL32(120, 255, 150, 235);
constexpr ImU32 kShadow = IM_COL32(0, 0, 0, 90);
}  // namespace

void SelectionRectView::LateUpdate() {
    UiContext* ui = CurrentUi();
    const SelectingManager* manager = SelectingManager::Instance;
    if (!ui || !manager || !manager->selectRect.isShown) return;
    const SelectRect& rect = manager->selectRect;
    ImVec2 a = ui->ToUi(rect.anchor);
    ImVec2 b = ui->ToUi(rect.corner);
    ImVec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    ImVec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Under the windows: the rectangle belongs to the world, not to the interface.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const float line = std::max(2.0f, ui->Metrics().scale * 2.0f);
    draw->AddRectFilled(lo, hi, kFill);
    draw->AddRect({lo.x + 1, lo.y + 1}, {hi.x + 1, hi.y + 1}, kShadow, 0, 0, line);
    draw->AddRect(lo, hi, kBorder, 0, 0, line);
    // Corner dots make a rectangle of size zero visible the moment it opens.
    const float dot = line * 2.0f;
    for (ImVec2 corner : {a, b}) draw->AddCircleFilled(corner, dot, kBorder);
}

}  // namespace qb
