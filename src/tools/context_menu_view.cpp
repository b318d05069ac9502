#include "tools/context_menu_view.h"

#include <imgui.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/rich_text_view.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "world/utility.h"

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
    float rowHeight = 0;              // a button
    float separatorHeight = 0;        // a line between groups
    float spacing = 0;                // between rows and columns
    float padding = 0;                // inside the panel
    std::vector<float> columnWidths;  // each column as wide as its widest label needs
    std::vector<std::vector<const Entry*>> columns;

    // Left edge of column `c` from the panel's content origin.
    float ColumnX(size_t c) const {
        float x = 0;
        for (size_t i = 0; i < c; ++i) x += columnWidths[i] + spacing;
        return x;
    }

    ImVec2 Size() const {
        float height = 0;
        for (const auto& column : columns) {
            float h = 0;
            for (const Entry* e : column)
                h += (e->isBorder ? separatorHeight : rowHeight) + spacing;
            height = std::max(height, h - spacing);
        }
        const float width = columns.empty() ? 0 : ColumnX(columns.size() - 1) + columnWidths.back();
        return {padding * 2 + width, padding * 2 + height};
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
    // Narrow columns where the labels are short keep a menu of many columns beside its object
    // on a phone; never narrower than a comfortable press.
    for (const auto& column : layout.columns) {
        float widest = 0;
        for (const Entry* e : column)
            if (!e->isBorder)
                widest = std::max(widest, ImGui::CalcTextSize(PlainLabel(e->label).c_str()).x);
        layout.columnWidths.push_back(
            std::max(metrics.touchTarget * 2.6f, widest + style.FramePadding.x * 2.5f));
    }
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
            const float x = origin.x + layout.ColumnX(c);
            const float columnWidth = layout.columnWidths[c];
            float y = origin.y;
            for (const Entry* e : layout.columns[c]) {
                if (e->isBorder) {
                    float mid = y + layout.separatorHeight * 0.5f;
                    ImGui::GetWindowDrawList()->AddLine(
                        {x + layout.spacing, mid}, {x + columnWidth - layout.spacing, mid},
                        kSeparator, std::max(1.0f, layout.separatorHeight * 0.5f));
                    y += layout.separatorHeight + layout.spacing;
                    continue;
                }
                ImGui::SetCursorScreenPos({x, y});
                if (DrawEntryButton(*e, {columnWidth, layout.rowHeight})) pressed = e->id;
                y += layout.rowHeight + layout.spacing;
            }
        }
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(4);
    return pressed;
}

// The menu's rows in the order they are shown: the permanent rows (Activate, Delete) first,
// in their order, so every menu has them in the same place whatever the object adds above
// them; the rest follow as listed.
std::vector<Entry> MenuOrder(const std::vector<Entry>& entries) {
    std::vector<Entry> ordered;
    auto add = [&ordered](const Entry& e) {
        if (e.isBorder && (ordered.empty() || ordered.back().isBorder)) return;  // one line
        ordered.push_back(e);
    };
    for (const Entry& e : entries)
        if (e.isPermanent) add(e);
    for (const Entry& e : entries)
        if (!e.isPermanent) add(e);
    return ordered;
}

// The screen rectangle of the pictures of the menu's object and of everything joined to it, in
// UI points.
std::optional<UiRect> TargetRect(const UiContext& ui, const ContextMenu& menu) {
    GameObject* object = menu.hitObject.Get();
    const Camera* camera = Utility::MainCamera(menu.scene());
    if (!object || !camera) return std::nullopt;
    // The whole thing the pressed part belongs to: every object joined to it, so a creature's
    // menu keeps clear of its whole body, not just of the arm that was pressed.
    std::vector<GameObject*> group{&object->transform().root()->gameObject()};
    std::vector<Joint*> joints;
    menu.scene().FindObjectsOfType(joints);
    auto inGroup = [&group](const GameObject* o) {
        return std::find(group.begin(), group.end(), o) != group.end();
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (const Joint* joint : joints) {
            const Rigidbody* other = joint->connectedBody();
            if (!other) continue;
            GameObject* a = &joint->transform().root()->gameObject();
            GameObject* b = &other->transform().root()->gameObject();
            if (inGroup(a) == inGroup(b)) continue;
            group.push_back(inGroup(a) ? b : a);
            grew = true;
        }
    }
    std::vector<SpriteRenderer*> sprites;
    for (const GameObject* member : group) member->GetComponentsInChildren<SpriteRenderer>(sprites);
    Bounds world;
    for (const SpriteRenderer* sprite : sprites)
        if (sprite->enabled()) world.Encapsulate(sprite->bounds());
    if (world.empty) return std::nullopt;
    const ImVec2 a = ui.ToUi(camera->WorldToScreenPoint(world.min()));
    const ImVec2 b = ui.ToUi(camera->WorldToScreenPoint(world.max()));
    return UiRect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                  {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// A long menu flows into further columns rather than covering this much of the screen height.
constexpr float kMenuHeightShare = 0.62f;

struct PlacedPanel {
    Layout layout;
    UiRect rect;
};

// Where a panel of `rows` goes so that it covers none of `keepClear` (the object the menu acts
// on, and the menu for its extra field), inside the display: first also clear of the panels
// reserved this frame, else over them. Columns as tall as kMenuHeightShare of the screen are
// tried first, then the full height, then the room above and below what it keeps clear (more,
// shorter columns), until one fits; when none does, the one that covers least.
PlacedPanel PlaceClearOf(const std::vector<Entry>& rows, const UiMetrics& metrics,
                         const UiLayout& frame, const std::vector<UiRect>& keepClear,
                         Vec2 preferred, float margin) {
    const UiRect display = frame.Display();
    std::vector<float> heights{std::max(display.max.y * kMenuHeightShare, metrics.touchTarget * 5),
                               display.max.y - 2 * margin};
    for (const UiRect& r : keepClear)
        heights.insert(heights.end(), {r.min.y - 2 * margin, display.max.y - r.max.y - 2 * margin});
    const UiPlacement how{.gap = margin, .moveCost = {1, 2}};
    std::optional<PlacedPanel> best;
    float bestCovered = std::numeric_limits<float>::max();
    for (bool overPanels : {false, true}) {
        UiLayout obstacles;
        obstacles.BeginFrame(display.max);
        if (!overPanels)
            for (const UiReservation& r : frame.Reserved()) obstacles.Reserve(r.id, r.rect);
        for (size_t i = 0; i < keepClear.size(); ++i)
            obstacles.Reserve("keep clear " + std::to_string(i), keepClear[i]);
        for (float height : heights) {
            if (height < metrics.minTarget) continue;
            Layout layout = LayoutEntries(rows, metrics, height);
            const ImVec2 size = layout.Size();
            const UiRect rect = obstacles.Place({size.x, size.y}, preferred, how);
            float covered = 0;
            for (const UiReservation& r : obstacles.Reserved()) covered += rect.OverlapArea(r.rect);
            // Inside the display, or it is no better than covering something.
            if (rect.max.x > display.max.x + 0.5f || rect.max.y > display.max.y + 0.5f)
                covered += size.x * size.y;
            if (covered < bestCovered) {
                best = PlacedPanel{std::move(layout), rect};
                bestCovered = covered;
            }
            if (covered == 0) return std::move(*best);
        }
    }
    if (best) return std::move(*best);
    // A window lower than one row: the rows as high as they come, at the preferred spot.
    Layout layout = LayoutEntries(rows, metrics, metrics.minTarget);
    const ImVec2 size = layout.Size();
    return {std::move(layout), UiRect::At(preferred, {size.x, size.y})};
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
    ContextMenu* menu = ContextMenu::Instance;
    ContextButton* buttons = ContextButton::Instance;
    if (!menu || !buttons || !ContextMenu::isContextOpened) return;
    const float margin = metrics.touchTarget * 0.15f;

    for (const Entry& e : buttons->buttonContent) ui.AddGlyphText(e.label);
    const std::vector<Entry> rows = MenuOrder(buttons->buttonContent);  // the layout points here
    // Beside the object the menu acts on, level with its top, so the object stays in view
    // while it is posed or changed; without a picture, the finger stands in for it.
    const ImVec2 pointer = ui.ToUi(menu->menuPosition);
    const float finger = metrics.touchTarget * 0.35f;
    const UiRect target = TargetRect(ui, *menu).value_or(
        UiRect{{pointer.x - finger, pointer.y - finger}, {pointer.x + finger, pointer.y + finger}});
    UiLayout& layout = ui.Layout();
    PlacedPanel placedMenu = PlaceClearOf(rows, metrics, layout, {target},
                                          {target.max.x + margin, target.min.y}, margin);
    int pressed = DrawPanel(ui, "##context-menu", kContextMenuPanel, placedMenu.layout,
                            {placedMenu.rect.min.x, placedMenu.rect.min.y});

    if (menu->isExtraFieldShown && !buttons->extraAnimationsContent.empty()) {
        for (const Entry& e : buttons->extraAnimationsContent) ui.AddGlyphText(e.label);
        // On the far side of the menu from the object, level with the menu, clear of both.
        const UiRect menuRect = placedMenu.rect;
        const bool menuOnRight = menuRect.min.x >= target.max.x;
        const Layout probe = LayoutEntries(buttons->extraAnimationsContent, metrics,
                                           layout.Display().max.y * kMenuHeightShare);
        const Vec2 preferred{
            menuOnRight ? menuRect.max.x + margin : menuRect.min.x - margin - probe.Size().x,
            menuRect.min.y};
        PlacedPanel extra = PlaceClearOf(buttons->extraAnimationsContent, metrics, layout,
                                         {target, menuRect}, preferred, margin);
        if (int extraPressed = DrawPanel(ui, "##context-extra-field", kContextExtraFieldPanel,
                                         extra.layout, {extra.rect.min.x, extra.rect.min.y}))
            pressed = extraPressed;
    }
    if (pressed) buttons->PressId(pressed);
}

}  // namespace qb
