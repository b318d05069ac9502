#include "tools/context_menu_view.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/button_locator.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/rich_text_view.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"

namespace qb {

namespace {
using Entry = ContextButton::Entry;

constexpr ImU32 kDanger = IM_COL32(190, 45, 55, 255);
constexpr ImU32 kDangerHover = IM_COL32(220, 60, 70, 255);
constexpr ImU32 kSeparator = IM_COL32(170, 178, 196, 90);
constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
    ImGuiWindowFlags_NoScrollWithMouse;

struct Layout {
    float rowHeight = 0;        // a button
    float separatorHeight = 0;  // a line between groups
    float spacing = 0;          // between rows and columns
    float padding = 0;          // inside the panel
    float columnWidth = 0;
    std::vector<std::vector<const Entry*>> columns;

    ImVec2 Size() const {
        float height = 0;
        for (const auto& column : columns) {
            float h = 0;
            for (const Entry* e : column)
                h += (e->isBorder ? separatorHeight : rowHeight) + spacing;
            height = std::max(height, h - spacing);
        }
        auto count = static_cast<float>(columns.size());
        return {padding * 2 + count * columnWidth + (count - 1) * spacing, padding * 2 + height};
    }
};

std::string PlainLabel(const std::string& label) {
    if (label.find('<') == std::string::npos) return label;
    std::string plain;
    for (const RichTextSpan& span : ParseRichText(label))
        if (span.kind == RichTextSpan::Kind::Text) plain += span.text;
    return plain;
}

// Rows flow down a column until the window height is used, then on into the next column; a
// separator never starts or ends a column.
Layout LayoutEntries(const std::vector<Entry>& entries, const UiMetrics& metrics, float maxHeight) {
    const ImGuiStyle& style = ImGui::GetStyle();
    Layout layout;
    layout.rowHeight = std::max(metrics.minTarget, metrics.touchTarget * 0.78f);
    layout.separatorHeight = std::max(2.0f, metrics.scale * 3.0f);
    layout.spacing = std::max(4.0f, metrics.scale * 6.0f);
    layout.padding = style.WindowPadding.x * 0.6f;
    float widest = 0;
    for (const Entry& e : entries)
        if (!e.isBorder)
            widest = std::max(widest, ImGui::CalcTextSize(PlainLabel(e.label).c_str()).x);
    layout.columnWidth = std::max(metrics.touchTarget * 3.6f, widest + style.FramePadding.x * 2.5f);

    const float usable = std::max(layout.rowHeight, maxHeight - layout.padding * 2);
    float used = 0;
    layout.columns.emplace_back();
    for (const Entry& e : entries) {
        auto& column = layout.columns.back();
        if (e.isBorder && column.empty()) continue;
        float h = e.isBorder ? layout.separatorHeight : layout.rowHeight;
        if (!column.empty() && used + h > usable) {
            if (e.isBorder) continue;
            layout.columns.emplace_back();
            used = 0;
        }
        layout.columns.back().push_back(&e);
        used += h + layout.spacing;
    }
    for (auto& column : layout.columns)
        while (!column.empty() && column.back()->isBorder) column.pop_back();
    std::erase_if(layout.columns, [](const auto& column) { return column.empty(); });
    return layout;
}

// Draws one button row; true when it was pressed.
bool DrawEntryButton(const Entry& e, ImVec2 size) {
    const bool danger = e.label == "Delete";
    const bool rich = e.label.find('<') != std::string::npos;
    ImGui::PushID(e.id);
    ImGui::PushStyleColor(ImGuiCol_Button, danger ? kDanger : UiPalette::kPanelRaised);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, danger ? kDangerHover : UiPalette::kAccentHover);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, UiPalette::kAccentActive);
    bool pressed = ImGui::Button(rich ? "##rich" : e.label.c_str(), size);
    ImGui::PopStyleColor(3);
    ImVec2 min = ImGui::GetItemRectMin();
    ImVec2 max = ImGui::GetItemRectMax();
    if (rich) {
        ImVec2 after = ImGui::GetCursorScreenPos();
        float textHeight = ImGui::GetTextLineHeight();
        ImGui::SetCursorScreenPos(
            {min.x + ImGui::GetStyle().FramePadding.x, min.y + (size.y - textHeight) * 0.5f});
        RichTextOptions options;
        options.wrapWidth = size.x;
        RichText(e.label, options);
        ImGui::SetCursorScreenPos(after);
    }
    ImGui::PopID();
    ButtonLocator::Record(e.label, {min.x, min.y},
                          {max.x, max.y});  // the button, not the text over it
    return pressed;
}

// Draws a panel of entries with its top-left corner at `topLeft`, reserved under `panel`;
// returns the pressed id or 0.
int DrawPanel(UiContext& ui, const char* id, const char* panel, const Layout& layout,
              ImVec2 topLeft) {
    ImVec2 size = layout.Size();
    ImGui::SetNextWindowPos(topLeft, ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {layout.padding, layout.padding});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {layout.spacing, layout.spacing});
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0.0f, 0.5f});
    // Rows are sized here; the padding only keeps the label off the left edge.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, 0.0f});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, UiPalette::kPanel);
    int pressed = 0;
    if (ImGui::Begin(id, nullptr, kPanelFlags)) {
        ReserveCurrentWindow(ui.Layout(), panel);
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        for (size_t c = 0; c < layout.columns.size(); ++c) {
            float x = origin.x + static_cast<float>(c) * (layout.columnWidth + layout.spacing);
            float y = origin.y;
            for (const Entry* e : layout.columns[c]) {
                if (e->isBorder) {
                    float mid = y + layout.separatorHeight * 0.5f;
                    ImGui::GetWindowDrawList()->AddLine(
                        {x + layout.spacing, mid}, {x + layout.columnWidth - layout.spacing, mid},
                        kSeparator, std::max(1.0f, layout.separatorHeight * 0.5f));
                    y += layout.separatorHeight + layout.spacing;
                    continue;
                }
                ImGui::SetCursorScreenPos({x, y});
                if (DrawEntryButton(*e, {layout.columnWidth, layout.rowHeight})) pressed = e->id;
                y += layout.rowHeight + layout.spacing;
            }
        }
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(4);
    return pressed;
}

ImVec2 ClampToScreen(ImVec2 topLeft, ImVec2 size, ImVec2 display, float margin) {
    return {std::clamp(topLeft.x, margin, std::max(margin, display.x - size.x - margin)),
            std::clamp(topLeft.y, margin, std::max(margin, display.y - size.y - margin))};
}

}  // namespace

void DrawStopButtons(UiContext& ui) {
    ContextActions* actions = ContextActions::Instance;
    if (!actions || (!actions->isStopFollowingShown && !actions->isStopResizingShown)) return;
    const UiMetrics& metrics = ui.Metrics();
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 button{metrics.touchTarget * 3.4f, metrics.touchTarget};
    const bool both = actions->isStopFollowingShown && actions->isStopResizingShown;
    const Vec2 size{
        style.WindowPadding.x * 2 + button.x * (both ? 2 : 1) + (both ? style.ItemSpacing.x : 0),
        style.WindowPadding.y * 2 + button.y};
    // Centred at the top; when the top bar or another panel is there, it slides along the top
    // into the free stretch beside them, and only goes below them when the row has no room.
    const float margin = metrics.touchTarget * 0.2f;
    UiLayout& layout = ui.Layout();
    const UiRect place = layout.Place(size, {(layout.Display().max.x - size.x) * 0.5f, margin},
                                      {.gap = margin, .moveCost = {1, 4}});
    ImGui::SetNextWindowPos({place.min.x, place.min.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({size.x, size.y}, ImGuiCond_Always);  // exactly what was placed
    ImGui::PushStyleColor(ImGuiCol_WindowBg, UiPalette::kPanel);
    bool stopFollowing = false, stopResizing = false;
    if (ImGui::Begin("##stop-buttons", nullptr, kPanelFlags)) {
        ReserveCurrentWindow(layout, kStopButtonsPanel);
        auto pressButton = [&](const char* label) {
            bool pressed = ImGui::Button(label, button);
            ButtonLocator::RecordLastItem(label);
            return pressed;
        };
        if (actions->isStopFollowingShown) stopFollowing = pressButton("Stop following");
        if (both) ImGui::SameLine();
        if (actions->isStopResizingShown) stopResizing = pressButton("Stop resizing");
    }
    ImGui::End();
    ImGui::PopStyleColor();
    if (stopFollowing) actions->StopFollowing();
    if (stopResizing) actions->StopResizing();
}

void DrawContextMenu(UiContext& ui) {
    const UiMetrics& metrics = ui.Metrics();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ContextMenu* menu = ContextMenu::Instance;
    ContextButton* buttons = ContextButton::Instance;
    if (!menu || !buttons || !ContextMenu::isContextOpened) return;
    const float margin = metrics.touchTarget * 0.15f;
    // A long menu flows into a second column rather than covering the whole screen height.
    const float maxHeight = std::max(display.y * 0.62f, metrics.touchTarget * 5.0f);

    for (const Entry& e : buttons->buttonContent) ui.AddGlyphText(e.label);
    Layout menuLayout = LayoutEntries(buttons->buttonContent, metrics, maxHeight);
    ImVec2 menuSize = menuLayout.Size();
    // Just right of and below the finger, so the finger does not cover the first row.
    ImVec2 pointer = ui.ToUi(menu->menuPosition);
    ImVec2 at{pointer.x + metrics.touchTarget * 0.35f, pointer.y - metrics.touchTarget * 0.2f};
    if (at.x + menuSize.x > display.x - margin)
        at.x = pointer.x - metrics.touchTarget * 0.35f - menuSize.x;
    at = ClampToScreen(at, menuSize, display, margin);
    int pressed = DrawPanel(ui, "##context-menu", kContextMenuPanel, menuLayout, at);

    if (menu->isExtraFieldShown && !buttons->extraAnimationsContent.empty()) {
        for (const Entry& e : buttons->extraAnimationsContent) ui.AddGlyphText(e.label);
        Layout extraLayout = LayoutEntries(buttons->extraAnimationsContent, metrics, maxHeight);
        ImVec2 extraSize = extraLayout.Size();
        const float gap = menuLayout.spacing * 1.5f;
        ImVec2 extraAt{at.x + menuSize.x + gap, at.y};
        if (extraAt.x + extraSize.x > display.x - margin) extraAt.x = at.x - gap - extraSize.x;
        extraAt = ClampToScreen(extraAt, extraSize, display, margin);
        if (int extraPressed = DrawPanel(ui, "##context-extra-field", kContextExtraFieldPanel,
                                         extraLayout, extraAt))
            pressed = extraPressed;
    }
    if (pressed) buttons->PressId(pressed);
}

}  // namespace qb
