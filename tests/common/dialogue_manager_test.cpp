// The dialogue box answered headless: which callback a press runs, what the input accepts, and
// the resets that ShowDialogue makes between two uses.
#include "common/dialogue_manager.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace qb {
namespace {

// These tests drive a real DialogueManager inside a bare Scene, with PressButton and TypeText
// standing in for the player. A test sets the two actions with ConfigureButtons, opens the box
// with ShowDialogue, then answers it and checks the counters, the copied input text and whether
// the box is still open. Input limits and content type are set after ShowDialogue, because opening
// an input box puts both back to their defaults. The actions capture the fixture by pointer, so
// the counters outlive each box.
class DialogueTest : public ::testing::Test {
  protected:
    // The reference is taken from scene, so scene must stay declared above dialogue: members are
    // built in declaration order, and the other way round would use a Scene that does not exist
    // yet.
    DialogueTest() : dialogue(scene.CreateObject("dialogue").AddComponent<DialogueManager>()) {}

    void AskConfirmation() {
        dialogue.ConfigureButtons([this] { ++yesCalls; }, [this] { ++noCalls; });
        dialogue.ShowDialogue(DialogueType::Information, "Clear the world?", true, true, "Yes",
                              "No", "Untitled");
    }
    // Pressing Apply copies the input text into applied, while Cancel has an empty action. A
    // prefill is passed on to ShowDialogue and is therefore in place before the number rule is
    // set.
    void AskNumber(std::string_view prefill = "") {
        dialogue.ConfigureButtons([this] { applied = dialogue.GetValueFromInputField(); }, {});
        dialogue.ShowDialogue(DialogueType::InputField, "Layer", true, true, "Apply", "Cancel",
                              prefill);
        // This has to follow ShowDialogue. Set earlier, the number rule would be lost when the box
        // opens and letters would be accepted.
        dialogue.SetInputContentType(InputContentType::DecimalNumber);
    }

    Scene scene;
    DialogueManager& dialogue;
    int yesCalls = 0, noCalls = 0;
    std::string applied;
};

// After Destroy the test runs one frame before it looks, and then compares only the static
// pointer, since the dialogue reference may no longer refer to a live component.
TEST_F(DialogueTest, InstanceIsTheSceneBoxUntilItIsDestroyed) {
    EXPECT_EQ(DialogueManager::Instance, &dialogue);
    scene.Destroy(dialogue.gameObject());
    scene.Frame(0.02f);
    EXPECT_EQ(DialogueManager::Instance, nullptr);
}

// The counters run on across both boxes, so the second half expects yesCalls to stay at 1 while
// noCalls goes from 0 to 1.
TEST_F(DialogueTest, EachAnswerRunsItsOwnCallbackOnceAndCloses) {
    AskConfirmation();
    ASSERT_TRUE(dialogue.IsOpen());
    EXPECT_TRUE(dialogue.PressButton(DialogueManager::kPositiveButton));
    EXPECT_EQ(yesCalls, 1);
    EXPECT_EQ(noCalls, 0);
    EXPECT_FALSE(dialogue.IsOpen());
    // A closed box cannot be answered again.
    EXPECT_FALSE(dialogue.PressButton(DialogueManager::kPositiveButton));
    EXPECT_EQ(yesCalls, 1);

    AskConfirmation();
    EXPECT_TRUE(dialogue.PressButton(DialogueManager::kNegativeButton));
    EXPECT_EQ(yesCalls, 1);
    EXPECT_EQ(noCalls, 1);
    EXPECT_FALSE(dialogue.IsOpen());
}

// Both old actions share one counter, so a leftover on either side would show up as oldCalls above
// 0.
TEST_F(DialogueTest, ConfigureButtonsReplacesTheEarlierActions) {
    int oldCalls = 0;
    dialogue.ConfigureButtons([&] { ++oldCalls; }, [&] { ++oldCalls; });
    AskConfirmation();
    dialogue.PressButton(DialogueManager::kPositiveButton);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(yesCalls, 1);
}

// The first box opens with no ConfigureButtons call at all, the second with two empty actions. In
// both cases the press must count as an answer and close the box.
TEST_F(DialogueTest, EmptyActionsAndUnconfiguredButtonsStillClose) {
    dialogue.ShowDialogue(DialogueType::Information, "Saved", true, false, "Ok", "Cancel");
    EXPECT_TRUE(dialogue.PressButton(DialogueManager::kPositiveButton));
    EXPECT_FALSE(dialogue.IsOpen());

    dialogue.ConfigureButtons({}, {});
    dialogue.ShowDialogue(DialogueType::Information, "Saved", true, true, "Ok", "Close");
    EXPECT_TRUE(dialogue.PressButton(DialogueManager::kNegativeButton));
    EXPECT_FALSE(dialogue.IsOpen());
}

// A refused press returns false, runs nothing and leaves the box open. Word lookup skips the
// hidden button too: "yes" would name the positive role, but that button is not shown, so the
// result is -1.
TEST_F(DialogueTest, HiddenButtonKeepsItsLabelAndCannotBePressed) {
    dialogue.ConfigureButtons([this] { ++yesCalls; }, [this] { ++noCalls; });
    dialogue.ShowDialogue(DialogueType::Information, "Not installed", false, true, "Apply", "Ok");
    EXPECT_FALSE(dialogue.buttons[0].isShown);
    EXPECT_EQ(dialogue.buttonsText[0], "Apply");
    EXPECT_FALSE(dialogue.PressButton(DialogueManager::kPositiveButton));
    EXPECT_TRUE(dialogue.IsOpen());
    EXPECT_EQ(yesCalls, 0);
    // "ok" finds the shown negative button by its label.
    EXPECT_EQ(dialogue.ButtonForAnswer("ok"), DialogueManager::kNegativeButton);
    EXPECT_EQ(dialogue.ButtonForAnswer("yes"), -1);
}

// The labels here are "Yes" and "No". "YES" matches a label regardless of case, "cancel" matches
// no label and falls back to the negative role, and "maybe" matches neither and gives -1.
TEST_F(DialogueTest, AnswerWordsMatchLabelsThenRoles) {
    AskConfirmation();
    EXPECT_EQ(dialogue.ButtonForAnswer("YES"), DialogueManager::kPositiveButton);
    EXPECT_EQ(dialogue.ButtonForAnswer("cancel"), DialogueManager::kNegativeButton);
    EXPECT_EQ(dialogue.ButtonForAnswer("maybe"), -1);
}

// The first action replaces the actions and opens a new box while its own press is still being
// handled. Closing must therefore happen before the action runs; closing afterwards would shut the
// follow-up at once.
TEST_F(DialogueTest, FollowUpDialogueShownByAnActionStaysOpen) {
    int followUpCalls = 0;
    dialogue.ConfigureButtons(
        [&] {
            dialogue.ConfigureButtons([&] { ++followUpCalls; }, {});
            dialogue.ShowDialogue(DialogueType::Information, "Share the log?", true, true,
                                  "Share log", "Close");
        },
        {});
    dialogue.ShowDialogue(DialogueType::Information, "Saving failed", true, true, "Ok", "No");
    dialogue.PressButton(DialogueManager::kPositiveButton);
    ASSERT_TRUE(dialogue.IsOpen());
    EXPECT_EQ(dialogue.text(), "Share the log?");
    dialogue.PressButton(DialogueManager::kPositiveButton);
    EXPECT_EQ(followUpCalls, 1);
    EXPECT_FALSE(dialogue.IsOpen());
}

// The prefill is passed on purpose: an Information box must ignore it, keep the input hidden and
// refuse typed text.
TEST_F(DialogueTest, InformationBoxNeverShowsTheInput) {
    dialogue.ShowDialogue(DialogueType::Information, "Hello", true, false, "Ok", "Cancel",
                          "prefill");
    EXPECT_FALSE(dialogue.isInputFieldShown);
    EXPECT_TRUE(dialogue.isInformationTextShown);
    EXPECT_EQ(dialogue.text(), "Hello");
    EXPECT_FALSE(dialogue.TypeText("abc"));
}

// In an input box the message goes to inputFieldInfoText instead of the information text. The
// action reads the input during the press, so closing the box must not clear it.
TEST_F(DialogueTest, InputBoxShowsPrefillAndAppliesTheTypedText) {
    dialogue.ConfigureButtons([this] { applied = dialogue.GetValueFromInputField(); }, {});
    dialogue.ShowDialogue(DialogueType::InputField, "Name", true, true, "Apply", "Cancel",
                          "My contraption");
    EXPECT_TRUE(dialogue.isInputFieldShown);
    EXPECT_FALSE(dialogue.isInformationTextShown);
    EXPECT_EQ(dialogue.inputFieldInfoText, "Name");
    EXPECT_EQ(dialogue.GetValueFromInputField(), "My contraption");
    EXPECT_TRUE(dialogue.TypeText("Catapult 2"));
    dialogue.PressButton(DialogueManager::kPositiveButton);
    EXPECT_EQ(applied, "Catapult 2");
    // The text stays readable after the box closed.
    EXPECT_EQ(dialogue.GetValueFromInputField(), "Catapult 2");
}

// Text is judged as it stands while being typed, so unfinished numbers such as "-", "." and "3."
// pass, as does empty text. Exponents, a leading plus, spaces and a decimal comma are refused.
TEST_F(DialogueTest, DecimalInputAcceptsOnlyNumbersOnTheWay) {
    AskNumber();
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"-3.5", true}, {"42", true},   {"0.25", true}, {"-", true},      {".", true},
        {"3.", true},   {"", true},     {"1*2", false}, {"4/2", false},   {"abc", false},
        {"nan", false}, {"inf", false}, {"1e5", false}, {"1.2.3", false}, {"3-", false},
        {"+3", false},  {" 3", false},  {"1,5", false},
    };
    for (const Case& c : cases) {
        // Each case starts from a known "7", so a refusal can be told from a change: "1*2" must
        // leave "7", while "42" must replace it.
        ASSERT_TRUE(dialogue.TypeText("7"));
        EXPECT_EQ(dialogue.TypeText(c.text), c.accepted) << c.text;
        EXPECT_EQ(dialogue.GetValueFromInputField(), c.accepted ? c.text : "7") << c.text;
    }
    dialogue.TypeText("-3.5");
    dialogue.PressButton(DialogueManager::kPositiveButton);
    EXPECT_EQ(applied, "-3.5");
}

// Setting the limit trims text that is already there, so "12345" becomes "123". Typed text over
// the limit is refused whole, not cut: "abcd" leaves "abc" in place.
TEST_F(DialogueTest, CharacterLimitCountsCharactersAndCutsThePrefill) {
    dialogue.ShowDialogue(DialogueType::InputField, "Layer", true, true, "Apply", "Cancel",
                          "12345");
    dialogue.SetInputCharacterLimit(3);
    EXPECT_EQ(dialogue.GetValueFromInputField(), "123");
    EXPECT_TRUE(dialogue.TypeText("abc"));
    EXPECT_FALSE(dialogue.TypeText("abcd"));
    EXPECT_EQ(dialogue.GetValueFromInputField(), "abc");
    // Three Chinese characters are three characters, not nine bytes.
    EXPECT_TRUE(dialogue.TypeText("保存成"));
    EXPECT_FALSE(dialogue.TypeText("保存成功"));
}

// The last text has 24 characters, many of them letters, so it would fail if either the limit of 3
// or the number rule had survived from the first box.
TEST_F(DialogueTest, NextInputDialogueResetsLimitAndContentType) {
    AskNumber("5");
    dialogue.SetInputCharacterLimit(3);
    dialogue.PressButton(DialogueManager::kNegativeButton);

    dialogue.ShowDialogue(DialogueType::InputField, "Name", true, true, "Apply", "Cancel", "");
    EXPECT_TRUE(dialogue.TypeText("a long name with letters"));
}

TEST_F(DialogueTest, OneLineInputRefusesLineBreaks) {
    dialogue.ShowDialogue(DialogueType::InputField, "Name", true, true, "Apply", "Cancel", "");
    EXPECT_FALSE(dialogue.TypeText("two\nlines"));
}

}  // namespace
}  // namespace qb
