// Drawing of the dialogue box (DialogueManager::Draw): a centred Dear ImGui modal with the
// message, the optional input line and one or two big buttons. The view keeps no state of its
// own beyond ImGui's: every change goes through the model's TypeText and PressButton, so a
// drawn box and a headless answer behave alike. The buttons are recorded with ButtonLocator
// under their text, the input line as "dialogue-input".
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "common/dialogue_manager.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/rich_text_view.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

constexpr const char* kPopupId = "##dialogue-box";

struct EditFilter {
    const DialogueInput* input;
    const std::string* lastAccepted;
    bool keepAllSelected;  // the first press on an untouched prefill must not place a cursor
};

// Drops keystrokes that can never stand in a decimal number, so "1*2" typed at once gives "12".
bool IsDecimalCharacter(ImWchar c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Filters keystrokes, then refuses an edit that the input would still not accept (a second
// '.', a '-' after the first character, one character over the limit) by putting the last
// accepted text back, with the cursor where it was before the keystroke.
int FilterInput(ImGuiInputTextCallbackData* data) {
    const auto* filter = static_cast<const EditFilter*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackAlways) {
        if (filter->keepAllSelected) {
            data->SelectAll();
            data->CursorPos = data->BufTextLen;
        }
        return 0;
    }
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter)
        return filter->input->contentType == InputContentType::DecimalNumber &&
                       !IsDecimalCharacter(data->EventChar)
                   ? 1
                   : 0;
    if (data->EventFlag != ImGuiInputTextFlags_CallbackEdit) return 0;
    if (filter->input->Accepts(std::string_view(data->Buf, static_cast<size_t>(data->BufTextLen))))
        return 0;
    const std::string& previous = *filter->lastAccepted;
    const int grownBy = data->BufTextLen - static_cast<int>(previous.size());
    const int cursor = std::clamp(data->CursorPos - grownBy, 0, static_cast<int>(previous.size()));
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, previous.data(), previous.data() + previous.size());
    data->CursorPos = data->SelectionStart = data->SelectionEnd = cursor;
    return 0;
}

}  // namespace

void DialogueManager::Draw(UiContext& ui) {
    if (!isWindowShown) {
        if (popupOpen_ && ImGui::BeginPopupModal(kPopupId)) {
            ImGui::CloseCurrentPopup();
            ImGui::EndPopup();
        }
        popupOpen_ = false;
        return;
    }
    if (!popupOpen_) {
        ImGui::OpenPopup(kPopupId);
        popupOpen_ = true;
    }
    const bool firstFrame = preparedFor_ != shownCount_;
    if (firstFrame) {
        preparedFor_ = shownCount_;
        // A caller's text may hold characters the font atlas lacks (item and save names).
        ui.AddGlyphText(text());
        for (const std::string& label : buttonsText) ui.AddGlyphText(label);
        ui.AddGlyphText(inputFieldBehaviour.text);
    }
    const UiMetrics& metrics = ui.Metrics();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float width = std::min(display.x * 0.9f, 11.0f * metrics.touchTarget);
    ImGui::SetNextWindowSize({width, 0});
    ImGui::SetNextWindowPos({display.x * 0.5f, display.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(kPopupId, nullptr,
                                ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize)) {
        popupOpen_ = false;  // another modal took over; ask again next frame
        return;
    }

    ImGui::Dummy({0, metrics.touchTarget * 0.15f});
    RichTextOptions textOptions;
    textOptions.centered = true;
    RichText(text(), textOptions);
    ImGui::Dummy({0, metrics.touchTarget * 0.15f});

    int pressed = -1;
    if (isInputFieldShown) {
        if (firstFrame) {
            // The field opens focused with its prefill selected, so typing replaces it. On a
            // phone the player taps the field to raise the keyboard: that first tap keeps the
            // prefill selected instead of placing the cursor in it; later taps place it.
            ImGui::SetKeyboardFocusHere();
            prefillHeld_ = !inputFieldBehaviour.text.empty();
        }
        editBuffer_ = inputFieldBehaviour.text;
        EditFilter filter{&inputFieldBehaviour, &inputFieldBehaviour.text,
                          prefillHeld_ && ImGui::IsMouseDown(ImGuiMouseButton_Left)};
        ImGui::SetNextItemWidth(-1);
        ImGuiInputTextFlags flags =
            ImGuiInputTextFlags_CallbackEdit | ImGuiInputTextFlags_CallbackCharFilter |
            ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_EnterReturnsTrue |
            ImGuiInputTextFlags_AutoSelectAll;
        // EnterReturnsTrue reports edits only on Enter, so the text is read back every frame.
        const bool entered =
            ImGui::InputText("##dialogue-input", &editBuffer_, flags, FilterInput, &filter);
        ButtonLocator::RecordLastItem("dialogue-input");
        if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) prefillHeld_ = false;
        if (editBuffer_ != inputFieldBehaviour.text) {
            prefillHeld_ = false;
            TypeText(editBuffer_);
        }
        if (entered && buttons[kPositiveButton].isShown) pressed = kPositiveButton;
        ImGui::Dummy({0, metrics.touchTarget * 0.15f});
    }

    const bool both = buttons[kPositiveButton].isShown && buttons[kNegativeButton].isShown;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float available = ImGui::GetContentRegionAvail().x;
    const float buttonWidth = both ? (available - spacing) * 0.5f : available * 0.6f;
    if (!both) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (available - buttonWidth) * 0.5f);
    // The negative button sits on the left, the positive one on the right in the accent colour;
    // a lone button is the accent one, whichever it is.
    for (int index : {kNegativeButton, kPositiveButton}) {
        const auto slot = static_cast<size_t>(index);
        if (!buttons[slot].isShown) continue;
        if (index == kPositiveButton && both) ImGui::SameLine();
        ImGui::PushID(index);
        const bool muted = both && index == kNegativeButton;
        if (muted) ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
        if (ImGui::Button(buttonsText[slot].c_str(), {buttonWidth, metrics.touchTarget}))
            pressed = index;
        ButtonLocator::RecordLastItem(buttonsText[slot]);
        if (muted) ImGui::PopStyleColor();
        ImGui::PopID();
    }

    if (pressed >= 0) {
        PressButton(pressed);
        if (!isWindowShown) {
            ImGui::CloseCurrentPopup();
            popupOpen_ = false;
        }
    }
    ImGui::EndPopup();
}

}  // namespace qb
