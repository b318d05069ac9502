// DialogueManager: the one modal dialogue box of a scene. Every question to the player goes
// through it: confirmations ("Yes"/"No"), messages ("Ok"), errors with a follow-up action and
// one-line text entry (save names, layer values, parameter values, codes).
//
// How a caller uses it, always in this order:
//   1. ConfigureButtons(positive action, negative action)
//   2. ShowDialogue(type, text, show positive?, show negative?, labels, input prefill)
//   3. input boxes only, after step 2 (which resets them): SetInputContentType and/or
//      SetInputCharacterLimit
//   4. the positive action reads GetValueFromInputField() when it needs the typed text.
//
// Invariants:
// - There is one box; showing a new dialogue replaces what is on screen.
// - A press runs the caller's action, then closes the box that was pressed. A dialogue the
//   action itself shows stays open (it is a different dialogue).
// - Typed text always satisfies the input's content type and character limit; text that would
//   break them is refused whole and the old text kept. (A prefill is cut to a later limit.)
// - The model works without a window: tests and scenarios answer through PressButton and
//   TypeText; Draw() only shows the model with Dear ImGui and feeds the same calls.
// - On its first frame the box tells the player, once per run, that the settings file could
//   not be read and where it was kept (SettingsStore::TakeUnreadableFileNotice).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/dialogue_input.h"
#include "platform/core/event.h"
#include "platform/core/scene_service.h"

namespace qb {

class UiContext;

enum class DialogueType : int {
    Information = 0,  // message only
    InputField = 1,   // message above a one-line text input
};

// A positive (index 0) or negative (index 1) button of the box.
struct DialogueButton {
    Event onClick;  // the caller's action, then the close
    bool isShown = false;
};

class DialogueManager : public SceneService<DialogueManager> {
    QB_COMPONENT(DialogueManager)

  public:
    static constexpr int kPositiveButton = 0;
    static constexpr int kNegativeButton = 1;

    // --- Runtime (rebuilt on load, never copied) ---
    // The box, as the screen shows it.
    bool isWindowShown = false;           // dialogueWindow
    bool isInformationTextShown = false;  // informationText visible
    bool isInputFieldShown = false;       // inputField visible
    std::string informationText;          // message of an Information box
    std::string inputFieldInfoText;       // message above the input
    DialogueInput inputFieldBehaviour;    // the input line
    std::array<DialogueButton, 2> buttons;
    std::array<std::string, 2> buttonsText;

    // --- Operations --------------------------------------------------------------------------
    // Replaces what the two buttons do; each press then also closes the box. Empty actions are
    // allowed (the press only closes).
    void ConfigureButtons(std::function<void()> posButtonEvent,
                          std::function<void()> negButtonEvent);
    // Fills and shows the box. For InputField the input is reset to standard text with no limit
    // and receives `inputfieldPreviewText`; an Information box never shows the input. Labels are
    // written even for hidden buttons.
    void ShowDialogue(DialogueType dialogueType, std::string_view text, bool posButton,
                      bool negButton, std::string_view posButtonText,
                      std::string_view negButtonText,
                      std::string_view inputfieldPreviewText = "Untitled");
    // Limits the input to `value` characters (0 = none); a longer text is cut to fit.
    void SetInputCharacterLimit(int value);
    // Sets what the input accepts. The text already there is kept as it is.
    void SetInputContentType(InputContentType contentType);
    // The input's current text; after the box closed, the last text typed.
    std::string GetValueFromInputField() const { return inputFieldBehaviour.text; }

    // --- Answering (headless and from the drawn box) ---------------------------------------------
    bool IsOpen() const { return isWindowShown; }
    DialogueType type() const { return type_; }
    // The message of the open box (information text or the text above the input).
    const std::string& text() const;
    // Replaces the input text as if the player typed it. False (and nothing changes) when no
    // input box is open or the text breaks the content type or the character limit.
    bool TypeText(std::string_view text);
    // Presses a shown button of the open box: runs its action, then closes the box. False when
    // no box is open or that button is hidden.
    bool PressButton(int index);
    // The button an answer word means: a shown button whose label matches (case-insensitive)
    // first, else "yes"/"ok"/"apply" the positive and "no"/"cancel"/"close" the negative one,
    // when shown. -1 when none fits.
    int ButtonForAnswer(std::string_view answer) const;

    // Draws the open box as a centred modal over everything (call once per UI frame, between
    // the UiContext's NewFrame and Render, outside any other window). Enter in the input presses
    // the positive button when it is shown.
    void Draw(UiContext& ui);

    void Start() override;  // shows the unreadable-settings notice, if one is due

  private:
    // Each press runs: RememberPressedDialogue, the caller's action, CloseIfStillShown.
    void RememberPressedDialogue();
    void CloseIfStillShown();
    void CloseDialogue();

    // --- Runtime (rebuilt on load, never copied) ---
    DialogueType type_ = DialogueType::Information;
    uint64_t shownCount_ = 0;       // counts ShowDialogue calls: identifies the dialogue on screen
    uint64_t pressedDialogue_ = 0;  // the dialogue whose button is being pressed
    uint64_t preparedFor_ = 0;      // the dialogue the view last prepared (glyphs, focus)
    std::string editBuffer_;        // ImGui's working copy of the input text
    bool prefillHeld_ = false;      // the prefill is untouched: the first press keeps it selected
    bool popupOpen_ = false;        // ImGui's modal is open
};

}  // namespace qb
