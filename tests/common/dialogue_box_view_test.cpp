// The drawn dialogue box on a real offscreen window, worked by a scripted finger and keyboard:
// the buttons run the model's actions, keystrokes are filtered like headless typing, and a box
// answered headless disappears from the screen.
#include <imgui_internal.h>

#include "common/dialogue_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/ui_harness.h"

namespace qb {
namespace {

class DialogueBoxViewTest : public UiHarness {
  protected:
    void SetUp() override {
        UiHarness::SetUp();
        dialogue = &scene.CreateObject("dialogue").AddComponent<DialogueManager>();
    }

    void DrawFrames(int count, std::initializer_list<InputEvent> events = {}) {
        for (int i = 0; i < count; ++i)
            Frame(i == 0 ? events : std::initializer_list<InputEvent>{},
                  [this] { dialogue->Draw(*ui); });
    }
    // Centre of a button in the box's bottom row: the negative one on the left when both show.
    Vec2 ButtonCenter(int index) const {
        const ImGuiWindow* box = ImGui::FindWindowByName("##dialogue-box");
        EXPECT_NE(box, nullptr);
        if (!box) return {};
        const float y = box->Pos.y + box->Size.y - ImGui::GetStyle().WindowPadding.y -
                        ui->Metrics().touchTarget * 0.5f;
        const float x =
            box->Pos.x + box->Size.x * (index == DialogueManager::kPositiveButton ? 0.75f : 0.25f);
        return ui->ToScreen({x, y});
    }
    // One keystroke per frame, as a player types.
    void TypeEach(std::string_view keys) {
        for (char key : keys) DrawFrames(1, {TextEvent{.utf8 = std::string(1, key)}});
        DrawFrames(1);
    }
    void Tap(Vec2 at) {
        DrawFrames(1, {Finger(1, TouchAction::Began, at)});
        DrawFrames(1, {Finger(1, TouchAction::Ended, at)});
    }

    Scene scene;
    DialogueManager* dialogue = nullptr;
};

TEST_F(DialogueBoxViewTest, TappingAButtonRunsItsActionOnceAndClosesTheModal) {
    for (int index : {DialogueManager::kPositiveButton, DialogueManager::kNegativeButton}) {
        SCOPED_TRACE(index);
        int yes = 0, no = 0;
        dialogue->ConfigureButtons([&] { ++yes; }, [&] { ++no; });
        dialogue->ShowDialogue(DialogueType::Information, "您确定要清除世界吗？", true, true, "Yes",
                               "No", "Untitled");
        DrawFrames(3);
        EXPECT_NE(ImGui::GetTopMostPopupModal(), nullptr);
        EXPECT_TRUE(ui->IsScreenPointOverUi({5, 5}));  // the world under the modal gets no presses
        Tap(ButtonCenter(index));
        EXPECT_EQ(yes, index == DialogueManager::kPositiveButton ? 1 : 0);
        EXPECT_EQ(no, index == DialogueManager::kNegativeButton ? 1 : 0);
        EXPECT_FALSE(dialogue->IsOpen());
        DrawFrames(1);
        EXPECT_EQ(ImGui::GetTopMostPopupModal(), nullptr);
    }
}

TEST_F(DialogueBoxViewTest, DecimalInputFiltersKeystrokesAndEnterApplies) {
    std::string applied;
    dialogue->ConfigureButtons([&] { applied = dialogue->GetValueFromInputField(); }, {});
    dialogue->ShowDialogue(DialogueType::InputField, "Layer", true, true, "Apply", "Cancel", "7");
    dialogue->SetInputContentType(InputContentType::DecimalNumber);
    DrawFrames(3);
    // The prefill is selected, so typing replaces it. Keys that never fit a number are
    // dropped even when they come in one burst; a second '.' or a late '-' is refused.
    DrawFrames(2, {TextEvent{.utf8 = "-1*2"}});
    TypeEach(".5.-x");
    EXPECT_EQ(dialogue->GetValueFromInputField(), "-12.5");
    DrawFrames(1, {KeyEvent{.key = Key::Enter, .pressed = true}});
    DrawFrames(1, {KeyEvent{.key = Key::Enter, .pressed = false}});
    EXPECT_EQ(applied, "-12.5");
    EXPECT_FALSE(dialogue->IsOpen());
}

// A phone player taps the field to raise the keyboard: the tap keeps the prefill selected, so
// the typed name replaces it. A later tap places the cursor as usual.
TEST_F(DialogueBoxViewTest, FirstTapOnThePrefillKeepsItSelectedForTyping) {
    dialogue->ShowDialogue(DialogueType::InputField, "Enter a save name", true, true, "Apply",
                           "Cancel", "Untitled");
    DrawFrames(3);
    const std::optional<UiRect> field = ButtonLocator::RectOf("dialogue-input");
    ASSERT_TRUE(field);
    // Right of the text: a tap there puts the cursor after "Untitled" when nothing is selected.
    const Vec2 at = ui->ToScreen({field->min.x + (field->max.x - field->min.x) * 0.8f,
                                  (field->min.y + field->max.y) * 0.5f});
    Tap(at);
    DrawFrames(1, {TextEvent{.utf8 = "我的箱子"}});
    DrawFrames(1);
    EXPECT_EQ(dialogue->GetValueFromInputField(), "我的箱子");
    DrawFrames(30);  // long enough that the next tap is no double tap (which selects all)
    Tap(at);
    TypeEach("2");
    EXPECT_EQ(dialogue->GetValueFromInputField(), "我的箱子2");
}

TEST_F(DialogueBoxViewTest, CharacterLimitHoldsWhileTyping) {
    dialogue->ShowDialogue(DialogueType::InputField, "Code", true, true, "Apply", "Cancel", "");
    dialogue->SetInputCharacterLimit(3);
    DrawFrames(3);
    TypeEach("abcd");
    EXPECT_EQ(dialogue->GetValueFromInputField(), "abc");
}

TEST_F(DialogueBoxViewTest, BoxAnsweredHeadlessLeavesTheScreen) {
    dialogue->ShowDialogue(DialogueType::Information, "Saved", true, false, "Ok", "Cancel");
    DrawFrames(2);
    ASSERT_NE(ImGui::GetTopMostPopupModal(), nullptr);
    dialogue->PressButton(DialogueManager::kPositiveButton);
    DrawFrames(1);
    EXPECT_EQ(ImGui::GetTopMostPopupModal(), nullptr);
}

}  // namespace
}  // namespace qb
