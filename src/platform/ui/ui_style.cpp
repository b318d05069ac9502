// Every size in the style is derived from UiMetrics; colours come from UiPalette or sit close to
// it, so the style is rebuilt whole whenever the metrics change.
#include "platform/ui/ui_style.h"

#include <algorithm>

namespace qb {
namespace {
// ImGui stores style colours as four floats, while the palette holds packed 32-bit values.
ImVec4 Rgba(ImU32 c) {
    return ImGui::ColorConvertU32ToFloat4(c);
}
ImVec4 Rgba(int r, int g, int b, int a = 255) {
    return Rgba(IM_COL32(r, g, b, a));
}
}  // namespace

// Starting from a fresh ImGuiStyle drops every earlier change, so repeated calls never scale sizes
// twice. Fields and colours not assigned below keep ImGui's defaults.
void ApplyGameStyle(ImGuiStyle& style, const UiMetrics& m) {
    style = ImGuiStyle();
    const float s = m.scale;
    // Frames (buttons, fields, combo boxes) are exactly one touch target tall.
    const float framePadY = std::max(2.0f, (m.touchTarget - m.fontSize) * 0.5f);

    style.WindowPadding = {16 * s, 16 * s};
    // ImGui makes a frame as tall as its font plus twice the vertical padding: at scale 1, 24 + 2
    // * 18 = 60, the touch target. The horizontal floor of 12 takes over below scale 0.75.
    style.FramePadding = {std::max(12.0f, 16 * s), framePadY};
    style.ItemSpacing = {12 * s, 12 * s};
    style.ItemInnerSpacing = {10 * s, 8 * s};
    style.CellPadding = {8 * s, 6 * s};
    // Grows the area that reacts to a press beyond the drawn item. Neighbours 12 * s apart each
    // grow by 4 * s, which leaves a gap of 4 * s, so their areas do not overlap.
    style.TouchExtraPadding = {4 * s, 4 * s};
    style.IndentSpacing = 24 * s;
    // A target of 60 gives a bar 24 thick. The floor matters below 45: the smallest target, 44,
    // would give 17.6 and gets 18.
    style.ScrollbarSize = std::max(18.0f, 0.4f * m.touchTarget);
    style.GrabMinSize = std::max(24.0f, 0.6f * m.touchTarget);
    // No window can be shrunk below one touch target on either side.
    style.WindowMinSize = {m.touchTarget, m.touchTarget};

    style.WindowRounding = 18 * s;
    style.ChildRounding = 14 * s;
    style.FrameRounding = 14 * s;
    style.PopupRounding = 14 * s;
    // Half the bar's thickness gives fully round ends; ScrollbarSize has to be set before this
    // line.
    style.ScrollbarRounding = style.ScrollbarSize * 0.5f;
    style.GrabRounding = 12 * s;
    style.TabRounding = 12 * s;
    style.WindowBorderSize = 0;
    style.ChildBorderSize = 0;
    style.PopupBorderSize = 0;
    style.FrameBorderSize = 0;
    style.TabBorderSize = 0;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.ButtonTextAlign = {0.5f, 0.5f};
    style.DisplaySafeAreaPadding = {8 * s, 8 * s};
    style.AntiAliasedFill = style.AntiAliasedLines = true;

    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = Rgba(UiPalette::kText);
    c[ImGuiCol_TextDisabled] = Rgba(UiPalette::kTextDim);
    c[ImGuiCol_WindowBg] = Rgba(UiPalette::kPanel);
    // Fully transparent, so a child region shows the panel it sits on.
    c[ImGuiCol_ChildBg] = Rgba(0, 0, 0, 0);
    c[ImGuiCol_PopupBg] = Rgba(UiPalette::kPanel);
    c[ImGuiCol_Border] = Rgba(255, 255, 255, 40);
    c[ImGuiCol_BorderShadow] = Rgba(0, 0, 0, 0);
    c[ImGuiCol_FrameBg] = Rgba(UiPalette::kPanelRaised);
    c[ImGuiCol_FrameBgHovered] = Rgba(58, 68, 94);
    c[ImGuiCol_FrameBgActive] = Rgba(70, 82, 112);
    c[ImGuiCol_TitleBg] = Rgba(UiPalette::kPanel);
    // The same colour as the unfocused and collapsed titles, so a title bar does not change with
    // focus.
    c[ImGuiCol_TitleBgActive] = Rgba(UiPalette::kPanel);
    c[ImGuiCol_TitleBgCollapsed] = Rgba(UiPalette::kPanel);
    c[ImGuiCol_MenuBarBg] = Rgba(UiPalette::kPanelRaised);
    c[ImGuiCol_ScrollbarBg] = Rgba(0, 0, 0, 60);
    c[ImGuiCol_ScrollbarGrab] = Rgba(120, 132, 160);
    c[ImGuiCol_ScrollbarGrabHovered] = Rgba(150, 162, 190);
    c[ImGuiCol_ScrollbarGrabActive] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_CheckMark] = Rgba(255, 255, 255);
    c[ImGuiCol_SliderGrab] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_SliderGrabActive] = Rgba(UiPalette::kAccentActive);
    c[ImGuiCol_Button] = Rgba(UiPalette::kAccent);
    c[ImGuiCol_ButtonHovered] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_ButtonActive] = Rgba(UiPalette::kAccentActive);
    // Headers also cover selected list rows and open tree nodes, so these share the button
    // colours.
    c[ImGuiCol_Header] = Rgba(UiPalette::kAccent);
    c[ImGuiCol_HeaderHovered] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_HeaderActive] = Rgba(UiPalette::kAccentActive);
    c[ImGuiCol_Separator] = Rgba(255, 255, 255, 50);
    c[ImGuiCol_SeparatorHovered] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_SeparatorActive] = Rgba(UiPalette::kAccentActive);
    c[ImGuiCol_ResizeGrip] = Rgba(255, 255, 255, 30);
    c[ImGuiCol_ResizeGripHovered] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_ResizeGripActive] = Rgba(UiPalette::kAccentActive);
    c[ImGuiCol_Tab] = Rgba(UiPalette::kPanelRaised);
    c[ImGuiCol_TabHovered] = Rgba(UiPalette::kAccentHover);
    c[ImGuiCol_TabActive] = Rgba(UiPalette::kAccent);
    c[ImGuiCol_TabUnfocused] = Rgba(UiPalette::kPanelRaised);
    // Repeats the focused tab colours, so the selected tab stays marked when its window loses
    // focus.
    c[ImGuiCol_TabUnfocusedActive] = Rgba(UiPalette::kAccent);
    c[ImGuiCol_PlotLines] = Rgba(UiPalette::kAccentHover);
    // ImGui fills progress bars with this colour as well as histograms.
    c[ImGuiCol_PlotHistogram] = Rgba(250, 176, 32);
    // The accent hover colour at alpha 110 of 255, so the field behind a selection still shows
    // through.
    c[ImGuiCol_TextSelectedBg] = Rgba(59, 130, 246, 110);
    c[ImGuiCol_DragDropTarget] = Rgba(250, 176, 32);
    c[ImGuiCol_NavHighlight] = Rgba(UiPalette::kAccentHover);
    // Black at 150 of 255 darkens what lies behind a modal window by about 59 percent and leaves
    // it visible.
    c[ImGuiCol_ModalWindowDimBg] = Rgba(0, 0, 0, 150);
}

}  // namespace qb
