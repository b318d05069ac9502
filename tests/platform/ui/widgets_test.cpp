// The game's own widgets on a real window, worked by scripted fingers: the colour picker's
// live preview with confirm and cancel, paging by swipe, and the file browser taking a file
// dropped onto the window.
#include <fstream>

#include "platform/ui/color_picker.h"
#include "platform/ui/file_browser.h"
#include "platform/ui/paged_scroll_view.h"
#include "ui_harness.h"

namespace qb {
namespace {

class WidgetTest : public UiHarness {
  protected:
    // Hosts `content` in a fixed window at the top-left corner.
    std::function<void()> Hosted(std::function<void()> content) {
        return [content = std::move(content)] {
            ImGui::SetNextWindowPos({20, 20});
            ImGui::SetNextWindowSize({1000, 680});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
            content();
            ImGui::End();
        };
    }
};

TEST_F(WidgetTest, ColorPickerPreviewsEveryChangeAndCancelRestoresTheStart) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        ColorPicker picker;
        std::vector<Color> changes;
        const Color start{1, 0, 0, 1};
        picker.Open(start, [&](Color c) { changes.push_back(c); });
        ImVec2 origin, okMin, okMax;
        ColorPicker::Result result = ColorPicker::Result::Open;
        auto draw = Hosted([&] {
            origin = ImGui::GetCursorScreenPos();
            result = picker.Draw(*ui);
            okMin = ImGui::GetItemRectMin();  // the last item is the OK button
            okMax = ImGui::GetItemRectMax();
        });
        Frame({}, draw);
        Frame({}, draw);
        const float side = 5 * ui->Metrics().touchTarget;
        // Drag on the square: saturation to the left, value down to about a quarter.
        Frame({Finger(1, TouchAction::Began,
                      ui->ToScreen({origin.x + side * 0.9f, origin.y + side * 0.1f}))},
              draw);
        Frame({Finger(1, TouchAction::Moved,
                      ui->ToScreen({origin.x + side * 0.5f, origin.y + side * 0.75f}))},
              draw);
        Frame({Finger(1, TouchAction::Ended,
                      ui->ToScreen({origin.x + side * 0.5f, origin.y + side * 0.75f}))},
              draw);
        ASSERT_GE(changes.size(), 2u);
        const Hsv dragged = ColorToHsv(changes.back());
        EXPECT_NEAR(dragged.h, 0.0f, 0.5f);  // the hue stays
        EXPECT_NEAR(dragged.s, 0.5f, 0.02f);
        EXPECT_NEAR(dragged.v, 0.25f, 0.02f);

        const float okWidth = okMax.x - okMin.x;
        const ImVec2 okCenter{(okMin.x + okMax.x) / 2, (okMin.y + okMax.y) / 2};
        const ImVec2 cancelCenter{okCenter.x - okWidth - ImGui::GetStyle().ItemSpacing.x,
                                  okCenter.y};
        const Vec2 tap = ui->ToScreen(confirm ? okCenter : cancelCenter);
        Frame({Finger(2, TouchAction::Began, tap)}, draw);
        Frame({Finger(2, TouchAction::Ended, tap)}, draw);
        EXPECT_EQ(result,
                  confirm ? ColorPicker::Result::Confirmed : ColorPicker::Result::Cancelled);
        EXPECT_FALSE(picker.IsOpen());
        if (confirm) {
            EXPECT_EQ(changes.back(), picker.CurrentColor());
        } else {
            EXPECT_EQ(changes.back(), start);
        }
    }
}

TEST_F(WidgetTest, SwipeTurnsThePageWithoutTappingTheCellUnderTheFinger) {
    PagedScrollView view;
    std::vector<int> tapped;
    std::vector<int> shown;
    auto draw = Hosted([&] {
        shown.clear();
        view.Draw(*ui, "cells", 20, {200, 200}, [&](int index, ImVec2 size) {
            shown.push_back(index);
            if (ImGui::Button(std::to_string(index).c_str(), size)) tapped.push_back(index);
        });
    });
    Frame({}, draw);
    Frame({}, draw);
    ASSERT_GT(view.PageCount(), 1);
    const int perPage = static_cast<int>(shown.size());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), perPage - 1);  // index order, nothing skipped

    const Vec2 from = ui->ToScreen({700, 150}), to = ui->ToScreen({250, 150});
    // A swipe that comes back springs back, and does not tap the cell it began and ended on.
    Frame({Finger(1, TouchAction::Began, from)}, draw);
    Frame({Finger(1, TouchAction::Moved, ui->ToScreen({500, 150}))}, draw);
    Frame({Finger(1, TouchAction::Moved, from)}, draw);
    Frame({Finger(1, TouchAction::Ended, from)}, draw);
    Frame({}, draw);
    EXPECT_EQ(view.Page(), 0);
    EXPECT_TRUE(tapped.empty());

    Frame({Finger(1, TouchAction::Began, from)}, draw);
    Frame({Finger(1, TouchAction::Moved, to)}, draw);
    Frame({Finger(1, TouchAction::Ended, to)}, draw);
    Frame({}, draw);
    EXPECT_EQ(view.Page(), 1);
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(shown.front(), perPage);

    // A plain tap still presses a cell.
    Frame({Finger(2, TouchAction::Began, to)}, draw);
    Frame({Finger(2, TouchAction::Ended, to)}, draw);
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_EQ(view.Page(), 1);
}

TEST_F(WidgetTest, FileBrowserTakesADroppedFileThePickAccepts) {
    FileBrowser browser;
    std::optional<std::vector<std::filesystem::path>> result;
    browser.Open({.mode = FilePickMode::OneFile,
                  .filter = FileFilter::ForMimeType("image/*"),
                  .startFolder = testing::TempDir()},
                 [&](std::vector<std::filesystem::path> picked) { result = std::move(picked); });
    auto draw = [&] { browser.Draw(*ui); };
    Frame({}, draw);
    EXPECT_TRUE(browser.IsOpen());
    EXPECT_TRUE(ui->IsScreenPointOverUi({5, 5}));  // a modal panel

    Frame({FileDropEvent{"drop/readme.txt"}, FileDropEvent{"drop/picture.png"}}, draw);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, std::vector<std::filesystem::path>{"drop/picture.png"});
    EXPECT_FALSE(browser.IsOpen());
    EXPECT_EQ(ui->DroppedFiles().Take({}), std::vector<std::filesystem::path>{"drop/readme.txt"});

    // Starting a new pick cancels the one still running.
    int cancelled = 0;
    browser.Open({},
                 [&](std::vector<std::filesystem::path> picked) { cancelled += picked.empty(); });
    browser.Open({}, {});
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace qb
