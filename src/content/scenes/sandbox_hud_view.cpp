// Drawing the sandbox's own panels with Dear ImGui: the top bar, the tool column and the held
// device's buttons. The composer in sandbox_hud.cpp calls them in its order; each reserves its
// rectangle in the UI layout so the panels drawn after it stand clear of it.
#include <imgui.h>

#include <algorithm>
#include <string>

#include "content/art/ui_icon_art.h"
#include "content/scenes/art_sprites.h"
#include "content/scenes/sandbox_hud.h"
#include "machines/cable_kinds.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_metrics.h"
#include "platform/ui/ui_style.h"
#include "tools/drag_tool.h"
#include "tools/tools_manager.h"
#include "world/action_manager.h"
#include "world/interactable.h"
#include "world/time_manager.h"

namespace qb {

namespace {
// The tool column's buttons (six tools and the grid switch) and the share of the screen's
// height they may take.
constexpr int kToolButtonCount = 7;
constexpr float kToolColumnHeightShare = 0.58f;

UiIcon GlyphIcon(UiGlyph glyph) {
    return IconOfSprite(ArtSprite("ui glyph " + std::to_string(static_cast<int>(glyph)),
                                  [glyph] { return PaintUiGlyph(glyph); }));
}

// The name of the last item in a bubble just beside it, level with it: a mouse hovering it
// or a finger holding it (a finger hovers only while down) sees what the glyph means, beside
// the button instead of under the pointer.
void NameBesideLastItem(const char* label) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) return;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const float gap = ImGui::GetStyle().ItemSpacing.x + ImGui::GetStyle().WindowPadding.x;
    // Buttons in the right half (the held device's) are named on their left.
    const bool left = min.x > ImGui::GetIO().DisplaySize.x * 0.5f;
    ImGui::SetNextWindowPos({left ? min.x - gap : max.x + gap, (min.y + max.y) * 0.5f},
                            ImGuiCond_Always, {left ? 1.0f : 0.0f, 0.5f});
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(label);
    ImGui::EndTooltip();
}

// A square glyph button, lit while `selected`, named beside it while hovered or held.
bool ToolButton(const char* label, UiGlyph glyph, bool selected, float side) {
    ImGui::PushStyleColor(ImGuiCol_Button, selected ? UiPalette::kAccent : UiPalette::kPanelRaised);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                          selected ? UiPalette::kAccentHover : UiPalette::kPanelRaised);
    std::string id = std::string("##tool ") + label;
    UiIcon icon = GlyphIcon(glyph);
    bool pressed = IconButton(id.c_str(), icon, icon.IsValid() ? nullptr : label, {side, side});
    ImGui::PopStyleColor(2);
    ButtonLocator::RecordLastItem(label);
    NameBesideLastItem(label);
    return pressed;
}

// True when a finger other than the one holding an object began inside the last item this
// frame: the held-device buttons are pressed with a second finger, which ImGui never sees.
bool SecondFingerPressedLastItem(UiContext& ui) {
    const Input* input = CurrentInput();
    if (!input) return false;
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    for (int i = 1; i < input->TouchCount(); ++i) {
        Touch t = input->GetTouch(i);
        if (t.phase != TouchPhase::Began) continue;
        ImVec2 p = ui.ToUi(t.position);
        if (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y) return true;
    }
    return false;
}
}  // namespace

void SandboxHud::DrawToolBar(UiContext& ui) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    float margin = ui.Metrics().touchTarget * 0.2f;
    ImGui::SetNextWindowPos(
        ImVec2(viewport->WorkPos.x + viewport->WorkSize.x - margin, viewport->WorkPos.y + margin),
        ImGuiCond_Always, ImVec2(1, 0));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##toolbar", nullptr, flags)) {
        ImVec2 button(ui.Metrics().touchTarget * 1.6f, ui.Metrics().touchTarget);
        if (ImGui::Button("Undo", button) && ActionManager::Instance)
            ActionManager::Instance->Undo();
        ButtonLocator::RecordLastItem("Undo");
        ImGui::SameLine();
        if (ImGui::Button("Clear", button) && ActionManager::Instance)
            ActionManager::Instance->ClearWorldConfirmation();
        ButtonLocator::RecordLastItem("Clear");
        ImGui::SameLine();
        if (TimeManager::Instance) TimeManager::Instance->DrawControls(ui);
        ImGui::SameLine();
        if (ImGui::Button("Stats", button)) showStatistics = true;
        ButtonLocator::RecordLastItem("Stats");
        ImGui::SameLine();
        if (ImGui::Button("Settings", ImVec2(button.x * 1.3f, button.y))) showSettings = true;
        ButtonLocator::RecordLastItem("Settings");
        ReserveCurrentWindow(ui.Layout(), kTopBarPanel, UiEdge::Top);
    }
    ImGui::End();
}

void SandboxHud::DrawTools(UiContext& ui) {
    ToolsManager* tools = ToolsManager::Instance;
    if (!tools) return;
    // A column down the left edge, clear of the top bar and the inventory panel; never below
    // the smallest touch target.
    const float side = std::max(ui.Metrics().minTarget, ui.Metrics().touchTarget * 0.8f);
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    float margin = ui.Metrics().touchTarget * 0.2f;
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + margin, viewport->WorkPos.y + margin),
                            ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoFocusOnAppearing;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(margin * 0.5f, margin * 0.5f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
    bool open = ImGui::Begin("##tools", nullptr, flags);
    float columnRight = viewport->WorkPos.x + side + 2 * margin;
    ImGui::PopStyleVar();  // the padding is read by Begin; the spacing by every button below
    if (open) {
        // The column stays in the upper part of the screen, clear of the inventory along the
        // bottom (drawn after it, up to about two fifths of the height): when the seven buttons
        // do not fit there, as with finger-sized buttons on a phone, they stand in two columns.
        const float room = viewport->WorkSize.y * kToolColumnHeightShare - 2 * margin;
        const bool twoColumns = kToolButtonCount * (side + margin * 0.5f) + margin > room;
        int drawn = 0;
        // After each button: the next one on the same row in two columns, every other one.
        auto next = [&] {
            if (twoColumns && ++drawn % 2 == 1) ImGui::SameLine();
        };
        const bool removing = tools->isWireDeleting;
        auto selected = [&](ToolKind kind) { return !removing && tools->selectedTool == kind; };
        if (ToolButton("Move", UiGlyph::Move, selected(ToolKind::Move), side)) {
            tools->SelectTool();
            tools->SelectMove();
        }
        next();
        if (ToolButton("Interact", UiGlyph::Tap, selected(ToolKind::Interact), side)) {
            tools->SelectTool();
            tools->SetInteractTool(true);
        }
        next();
        if (ToolButton("Pin", UiGlyph::Pin, selected(ToolKind::Pin), side)) {
            tools->SelectTool();
            tools->SelectPin();
        }
        next();
        if (ToolButton("Unbreakable pin", UiGlyph::LockedPin, selected(ToolKind::UnbreakablePin),
                       side)) {
            tools->SelectTool();
            tools->SelectUnbreakablePin();
        }
        next();
        if (ToolButton("Wire", UiGlyph::Wire, selected(ToolKind::Wire), side)) {
            tools->SelectTool();
            tools->SelectWire(tools->currentCableId);
        }
        next();
        if (ToolButton("Remove wires", UiGlyph::WireCut, removing, side)) {
            // A second press leaves removal for the move tool.
            tools->SelectTool();
            if (!removing)
                tools->TurnWireRemoving();
            else
                tools->SelectMove();
        }
        next();
        // The grid switch stands apart from the tools.
        if (!twoColumns) ImGui::Dummy(ImVec2(side, margin * 0.5f));
        if (DragTool* drag = DragTool::Instance)
            if (ToolButton("Grid", UiGlyph::Grid, drag->grid, side)) drag->grid = !drag->grid;
        ReserveCurrentWindow(ui.Layout(), kToolColumnPanel, UiEdge::Left);
        columnRight = ImGui::GetWindowPos().x + ImGui::GetWindowSize().x;
    }
    ImGui::End();
    ImGui::PopStyleVar();
    if (open && !tools->isWireDeleting && tools->selectedTool == ToolKind::Wire)
        DrawCablePicker(*tools, columnRight + margin, viewport->WorkPos.y + margin, side);
}

void SandboxHud::DrawCablePicker(ToolsManager& tools, float left, float top, float side) {
    ImGui::SetNextWindowPos(ImVec2(left, top), ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##cables", nullptr, flags)) {
        // One finger-sized button per cable kind, the chosen one lit.
        for (int id = 0; id < kCableKindCount; ++id) {
            const bool chosen = tools.currentCableId == id;
            ImGui::PushStyleColor(ImGuiCol_Button,
                                  chosen ? UiPalette::kAccent : UiPalette::kPanelRaised);
            ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                                  chosen ? UiPalette::kAccentHover : UiPalette::kPanelRaised);
            const char* name = CableDisplayName(id);
            if (ImGui::Button(name, ImVec2(side * 3.2f, side))) tools.SelectWire(id);
            ImGui::PopStyleColor(2);
            ButtonLocator::RecordLastItem(std::string("Cable ") + name);
        }
    }
    ImGui::End();
}

void SandboxHud::DrawHeldButtons(UiContext& ui) {
    DragTool* drag = DragTool::Instance;
    if (!drag || !drag->isInteractButtonsShown) return;
    const float side = ui.Metrics().touchTarget * 1.5f;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    float margin = ui.Metrics().touchTarget * 0.3f;
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + viewport->WorkSize.x - margin,
                                   viewport->WorkPos.y + viewport->WorkSize.y * 0.42f),
                            ImGuiCond_Always, ImVec2(1, 0.5f));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##held", nullptr, flags)) {
        bool activate = ToolButton("Activate", UiGlyph::Bolt, false, side);
        if (activate || SecondFingerPressedLastItem(ui)) drag->ActivateDragged();
        if (drag->isToggleButtonShown) {
            GameObject* held = DragTool::draggedObject.Get();
            Interactable* device = held ? held->GetComponent<Interactable>() : nullptr;
            bool lit = device && device->isToggle;
            bool toggle = ToolButton("Auto-repeat", UiGlyph::Repeat, lit, side);
            if (toggle || SecondFingerPressedLastItem(ui)) drag->ToggleDraggedInteractable();
        }
        ReserveCurrentWindow(ui.Layout(), kHeldButtonsPanel);
    }
    ImGui::End();
}

}  // namespace qb

namespace qb {

void SandboxHud::DrawFirstStartHint(UiContext& ui, const Input& input) {
    const UiMetrics& m = ui.Metrics();
    const bool fingers = m.handheld || input.LastPointerSource() == PointerSource::Finger;
    const char* lines[] = {
        "Welcome to the sandbox!",
        "Drag an item up out of the tray below to put it in the world.",
        "Drag a thing to move it; drag empty space to look around.",
        fingers ? "Hold on empty space, then drag, to select several things."
                : "Hold the button on empty space, then drag, to select several things.",
        fingers ? "Tap a thing twice to open its menu." : "Right-click a thing to open its menu.",
        fingers ? "Hold a tool button on the left to see its name."
                : "Point at a tool button on the left to see its name.",
    };
    // Centred in the free area's upper half, over the sky, clear of every panel drawn so far.
    UiLayout& layout = ui.Layout();
    const UiRect free = layout.FreeArea();
    const ImGuiStyle& style = ImGui::GetStyle();
    float width = 0;
    for (const char* line : lines) width = std::max(width, ImGui::CalcTextSize(line).x);
    const float lineHeight = ImGui::GetTextLineHeightWithSpacing();
    const Vec2 size{width + style.WindowPadding.x * 2,
                    lineHeight * static_cast<float>(std::size(lines)) + style.WindowPadding.y * 2};
    const float margin = m.touchTarget * 0.2f;
    const UiRect at = layout.Place(
        size, {(free.min.x + free.max.x - size.x) * 0.5f, free.min.y + margin}, {.gap = margin});
    ImGui::SetNextWindowPos({at.min.x, at.min.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({size.x, size.y}, ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.92f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##first-start hint", nullptr, flags)) {
        ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(UiPalette::kAccentHover), "%s", lines[0]);
        for (size_t i = 1; i < std::size(lines); ++i) ImGui::TextUnformatted(lines[i]);
    }
    ImGui::End();
}

}  // namespace qb
