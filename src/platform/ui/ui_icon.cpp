// Icon drawing through ImGui's image calls; the texture name travels as ImGui's opaque id.
#include "platform/ui/ui_icon.h"

#include <imgui_internal.h>

#include <algorithm>
#include <utility>

namespace qb {

// Pixel rectangles become fractions of the texture, with the top edge taken from y + height
// because rows run bottom-up. In a 64 by 64 texture, a rect at (0, 32) of 16 by 16 gives uv0 (0,
// 0.75) and uv1 (0.25, 0.5).
UiIcon IconOfSprite(const SpritePtr& sprite, bool mirrored) {
    UiIcon icon;
    if (!sprite || !sprite->texture()) return icon;
    const TexturePtr& texture = sprite->texture();
    icon.glTexture = texture->GpuId();
    const Rect r = sprite->rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    icon.uv0 = {r.x / w, (r.y + r.height) / h};
    icon.uv1 = {(r.x + r.width) / w, r.y / h};
    // Swapping only x flips the picture left to right and keeps it upright.
    if (mirrored) std::swap(icon.uv0.x, icon.uv1.x);
    return icon;
}

// An invalid icon still takes up its size, so the items after it do not shift.
void Icon(const UiIcon& icon, ImVec2 size, ImU32 tint) {
    if (!icon.IsValid()) {
        ImGui::Dummy(size);
        return;
    }
    ImGui::Image(ToImTexture(icon.glTexture), size, icon.uv0, icon.uv1,
                 ImGui::ColorConvertU32ToFloat4(tint));
}

// With padding (16, 18), frame height 60, inner spacing 10 and a label 80 wide, the icon side is
// 42, the content 132 and the button 164 wide.
bool IconButton(const char* id, const UiIcon& icon, const char* label, ImVec2 size) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float height = std::max(size.y, ImGui::GetFrameHeight());
    const float iconSide = height - style.FramePadding.y;
    // The true argument leaves out anything after "##", matching the end that FindRenderedTextEnd
    // gives when the label is drawn.
    const ImVec2 labelSize = label ? ImGui::CalcTextSize(label, nullptr, true) : ImVec2{0, 0};
    const float contentWidth = iconSide + (label ? style.ItemInnerSpacing.x + labelSize.x : 0);
    const float width = std::max({size.x, height, contentWidth + style.FramePadding.x * 2});

    // Read before InvisibleButton, which moves the cursor past the item.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const bool pressed = ImGui::InvisibleButton(id, {width, height});
    // The active and hovered queries refer to the last item, so they must follow InvisibleButton
    // directly.
    const ImU32 fill = ImGui::GetColorU32(ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                                          : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                                   : ImGuiCol_Button);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(min, {min.x + width, min.y + height}, fill, style.FrameRounding);
    float x = min.x + (width - contentWidth) * 0.5f;
    const float iconY = min.y + (height - iconSide) * 0.5f;
    // Without a valid icon its space stays empty and the label keeps its place.
    if (icon.IsValid())
        draw->AddImage(ToImTexture(icon.glTexture), {x, iconY}, {x + iconSide, iconY + iconSide},
                       icon.uv0, icon.uv1);
    if (label) {
        x += iconSide + style.ItemInnerSpacing.x;
        draw->AddText({x, min.y + (height - labelSize.y) * 0.5f}, ImGui::GetColorU32(ImGuiCol_Text),
                      label, ImGui::FindRenderedTextEnd(label));
    }
    return pressed;
}

}  // namespace qb
