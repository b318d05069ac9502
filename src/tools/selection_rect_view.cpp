#include "tools/selection_rect_view.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/selecting_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
constexpr ImU32 kFill = IM_COL32(90, 220, 120, 46);
constexpr ImU32 kBorder = IM_COL32(120, 255, 150, 235);
constexpr ImU32 kShadow = IM_COL32(0, 0, 0, 90);
// The selected objects' outline: the selection's lime green, a soft wide glow under a thin
// bright line.
constexpr ImU32 kOutline = IM_COL32(150, 255, 90, 255);
constexpr ImU32 kGlow = IM_COL32(120, 255, 60, 80);

// The outline of each selected object's picture: its sprite's rectangle as drawn (turned and
// mirrored with the object), pushed out a little so the line runs around the picture, not on it.
void DrawSelectedOutlines(UiContext& ui, const Camera& camera) {
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const float line = std::max(2.0f, ui.Metrics().scale * 2.0f);
    for (PhysicalBehaviour* unit : SelectingManager::SelectedLive()) {
        const SpriteRenderer* sprite = unit->spriteRenderer.Get();
        if (!sprite || !sprite->enabled()) continue;
        std::array<ImVec2, 4> corners;
        ImVec2 centre{0, 0};
        // Mesh order TL, TR, BL, BR walked round the rectangle: TL, TR, BR, BL.
        const std::array<Vec2, 4> world = sprite->WorldCorners();
        const std::array<Vec2, 4> around = {world[0], world[1], world[3], world[2]};
        for (size_t i = 0; i < around.size(); ++i) {
            corners[i] = ui.ToUi(camera.WorldToScreenPoint(around[i]));
            centre = {centre.x + corners[i].x * 0.25f, centre.y + corners[i].y * 0.25f};
        }
        for (ImVec2& c : corners) {
            const float dx = c.x - centre.x, dy = c.y - centre.y;
            const float length = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
            const float out = line * 1.5f / length;
            c = {c.x + dx * out, c.y + dy * out};
        }
        draw->AddPolyline(corners.data(), 4, kGlow, ImDrawFlags_Closed, line * 3.0f);
        draw->AddPolyline(corners.data(), 4, kOutline, ImDrawFlags_Closed, line);
    }
}
}  // namespace

void SelectionRectView::LateUpdate() {
    UiContext* ui = CurrentUi();
    const SelectingManager* manager = SelectingManager::Instance;
    if (!ui || !manager) return;
    if (const Camera* camera = Utility::MainCamera(scene())) DrawSelectedOutlines(*ui, *camera);
    if (!manager->selectRect.isShown) return;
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
