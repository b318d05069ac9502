// The browser's modal. The result callback always runs after ImGui's popup is closed and the
// browser's state reset, so it may open another pick at once.
#include "platform/ui/file_browser.h"

#include <imgui.h>

#include <cstdlib>

#include "platform/ui/touch_drag_scroll.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

// OpenPopup and BeginPopupModal must get the same id to mean the same popup.
constexpr const char* kPopupId = "##file-browser";

// An unset or empty HOME falls back to the working directory. The error-code overload does not
// throw for a failed lookup; it returns an empty path.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::error_code error;
    return std::filesystem::current_path(error);
}

// A small flat glyph before each row: a folder tab or a page.
void DrawEntryIcon(ImDrawList* draw, ImVec2 min, float side, bool isFolder) {
    const float r = side * 0.12f;
    if (isFolder) {
        const ImU32 folder = IM_COL32(250, 190, 60, 255);
        draw->AddRectFilled({min.x, min.y + side * 0.18f},
                            {min.x + side * 0.45f, min.y + side * 0.35f}, folder, r);
        draw->AddRectFilled({min.x, min.y + side * 0.28f}, {min.x + side, min.y + side * 0.85f},
                            folder, r);
    } else {
        draw->AddRectFilled({min.x + side * 0.18f, min.y + side * 0.1f},
                            {min.x + side * 0.82f, min.y + side * 0.9f},
                            IM_COL32(230, 234, 242, 255), r);
        // Three text lines at 35%, 50% and 65% of the icon's height.
        for (int line = 0; line < 3; ++line) {
            const float y = min.y + side * (0.35f + 0.15f * line);
            draw->AddLine({min.x + side * 0.3f, y}, {min.x + side * 0.7f, y},
                          IM_COL32(130, 140, 160, 255), 2.0f);
        }
    }
}

}  // namespace

void FileBrowser::Open(FilePickRequest request, DoneCallback onDone) {
    // The old pick's callback runs here, before the new request replaces request_ and onDone_.
    if (open_) Finish({});
    request_ = std::move(request);
    onDone_ = std::move(onDone);
    open_ = true;
    popupShown_ = false;
    // Must come after request_ is set, because Navigate lists with its filter and mode.
    Navigate(request_.startFolder.empty() ? HomeFolder() : request_.startFolder);
}

// Clears the selection, so a pick of several files cannot span folders. It also replaces entries_,
// so it must not run while a loop walks them.
void FileBrowser::Navigate(std::filesystem::path folder) {
    folder_ = std::move(folder);
    entries_ = ListFolder(folder_, request_.filter, request_.mode == FilePickMode::Folder);
    selected_.clear();
}

void FileBrowser::Finish(std::vector<std::filesystem::path> picked) {
    open_ = false;
    entries_.clear();
    selected_.clear();
    // The callback is moved out and the member cleared before the call. If the callback opens a
    // new pick, nothing after it overwrites that pick's state.
    DoneCallback done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done(std::move(picked));
}

void FileBrowser::Draw(UiContext& ui) {
    if (!open_) return;
    // A folder pick takes nothing from the queue, so dropped files stay there for others.
    if (request_.mode != FilePickMode::Folder) {
        std::vector<std::filesystem::path> dropped = ui.DroppedFiles().Take(request_.filter);
        if (!dropped.empty()) {
            // Keeps the first file in drop order.
            if (request_.mode == FilePickMode::OneFile) dropped.resize(1);
            // ImGui closes the current popup only from inside its Begin/End pair, so the popup is
            // entered once more just to close it. If popupShown_ is false, this pick has not
            // opened one yet.
            if (popupShown_ && ImGui::BeginPopupModal(kPopupId)) {
                ImGui::CloseCurrentPopup();
                ImGui::EndPopup();
            }
            return Finish(std::move(dropped));
        }
    }
    // Opened once per pick. Opening it in every frame would bring back a popup closed from
    // outside, and the check below could not notice the closing.
    if (!popupShown_) {
        ImGui::OpenPopup(kPopupId);
        popupShown_ = true;
    }
    const UiMetrics& m = ui.Metrics();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Size and position apply to the next window begun, so they are set just before the modal.
    // With a touch target of 40, a display 1280 wide gives min(1152, 640) = 640, and one 600 wide
    // gives 540.
    ImGui::SetNextWindowSize({std::min(display.x * 0.9f, 16 * m.touchTarget), display.y * 0.85f});
    ImGui::SetNextWindowPos({display.x * 0.5f, display.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(
            kPopupId, nullptr,
            ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove)) {
        // Counts as a cancel. EndPopup is left out because it belongs only to a BeginPopupModal
        // that returned true.
        return Finish({});  // closed from outside (another modal took over)
    }
    std::vector<std::filesystem::path> picked;
    bool done = false;

    ImGui::PushFont(ui.TitleFont());
    ImGui::TextUnformatted(request_.title.c_str());
    ImGui::PopFont();
    const std::string folderText = folder_.string();
    ImGui::PushStyleColor(ImGuiCol_Text, UiPalette::kTextDim);
    // The path goes in as an argument, so a '%' in a folder name is not read as a format.
    ImGui::TextWrapped("%s", folderText.c_str());
    ImGui::PopStyleColor();

    const std::filesystem::path parent = folder_.parent_path();
    // At a root the parent is the folder itself, and a bare relative name has an empty parent;
    // neither can go up.
    ImGui::BeginDisabled(parent.empty() || parent == folder_);
    if (ImGui::Button(request_.upLabel.c_str())) Navigate(parent);
    ImGui::EndDisabled();

    // Leaves room under the scrolling rows for the button line, which therefore stays visible
    // however long the list is.
    const float footer = m.touchTarget + ImGui::GetStyle().ItemSpacing.y;
    DrawRows(ui, ImGui::GetContentRegionAvail().y - footer);

    const float buttonWidth =
        (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
    ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
    if (ImGui::Button(request_.cancelLabel.c_str(), {buttonWidth, m.touchTarget})) done = true;
    ImGui::PopStyleColor();
    ImGui::SameLine();
    // A folder pick confirms the folder being shown, so it needs no selection.
    const bool canConfirm = request_.mode == FilePickMode::Folder || !selected_.empty();
    ImGui::BeginDisabled(!canConfirm);
    if (ImGui::Button(request_.confirmLabel.c_str(), {buttonWidth, m.touchTarget})) {
        // Only noted here: the callback has to wait until the popup has ended.
        done = true;
        // selected_ is an ordered set, so several files arrive sorted by path and not in the order
        // they were clicked.
        if (request_.mode == FilePickMode::Folder)
            picked.push_back(folder_);
        else
            picked.assign(selected_.begin(), selected_.end());
    }
    ImGui::EndDisabled();
    if (done) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    // Last on purpose, as the callback may call Open and replace everything this function was
    // drawing.
    if (done) Finish(std::move(picked));
}

void FileBrowser::DrawRows(UiContext& ui, float height) {
    const float row = ui.Metrics().touchTarget;
    ImGui::BeginChild("rows", {0, height}, false);
    if (entries_.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, UiPalette::kTextDim);
        ImGui::TextUnformatted(request_.emptyLabel.c_str());
        ImGui::PopStyleColor();
    }
    // Remembers a clicked folder until the loop is over, since Navigate replaces the entries_
    // being walked.
    std::filesystem::path enter;
    for (const FileEntry& e : entries_) {
        // Each row uses the label "##row", so the entry's name is what makes its id unique.
        ImGui::PushID(e.name.c_str());
        const ImVec2 min = ImGui::GetCursorScreenPos();
        const bool isSelected = selected_.count(e.path) > 0;
        // The label shows no text; the icon and name are drawn over the row afterwards.
        if (ImGui::Selectable("##row", isSelected, 0, {0, row})) {
            if (e.isFolder) {
                enter = e.path;
            } else if (request_.mode == FilePickMode::SeveralFiles) {
                // Toggles: erase returns 0 when the path was not selected, and then it is
                // inserted.
                if (!selected_.erase(e.path)) selected_.insert(e.path);
            } else {
                selected_ = {e.path};
            }
        }
        // In a row 40 high the icon is 24 wide, placed 8 from the left and 8 from the top.
        const float icon = row * 0.6f;
        DrawEntryIcon(ImGui::GetWindowDrawList(), {min.x + row * 0.2f, min.y + (row - icon) * 0.5f},
                      icon, e.isFolder);
        ImGui::GetWindowDrawList()->AddText(
            {min.x + row, min.y + (row - ImGui::GetFontSize()) * 0.5f},
            ImGui::GetColorU32(ImGuiCol_Text), e.name.c_str());
        ImGui::PopID();
    }
    TouchDragScroll(0.25f * row);
    ImGui::EndChild();
    if (!enter.empty()) Navigate(enter);
}

}  // namespace qb
