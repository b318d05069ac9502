/*
 * Holds the state of the game's dialogue box and carries out presses on it. ConfigureButtons sets
 * what the two buttons do, ShowDialogue fills in and opens the box, and PressButton runs the
 * chosen button's listeners, which normally end by closing it. A counter raised on each showing
 * tells one box from the next, so an action can open a follow-up that survives the press.
 * Listeners stay until the next ConfigureButtons, so a box shown without it keeps the earlier
 * actions.
 */
#include "common/dialogue_manager.h"

#include <cctype>
#include <utility>

#include "common/audio_manager.h"
#include "common/settings_store.h"

namespace qb {
namespace {

// Compares byte by byte. The unsigned casts are required because std::tolower is undefined for
// negative values other than EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsOneOf(std::string_view answer, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (EqualsIgnoringCase(answer, word)) return true;
    return false;
}

}  // namespace

void DialogueManager::Start() {
    // On the first frame, once every service has woken and the settings have been read.
    if (auto notice = SettingsStore::TakeUnreadableFileNotice()) {
        // Empty actions leave a button that just closes the box, and clear whatever was configured
        // before.
        ConfigureButtons(nullptr, nullptr);
        ShowDialogue(DialogueType::Information, *notice, true, false, "Ok", "");
    }
}

// The order of listeners matters: remember the box, run the action, then close. If box 4 is
// pressed and its action shows box 5, the last step compares 5 with the remembered 4 and leaves
// the new box open.
void DialogueManager::ConfigureButtons(std::function<void()> posButtonEvent,
                                       std::function<void()> negButtonEvent) {
    std::function<void()> actions[2] = {std::move(posButtonEvent), std::move(negButtonEvent)};
    for (int i = 0; i < 2; ++i) {
        Event& onClick = buttons[static_cast<size_t>(i)].onClick;
        onClick.RemoveAllListeners();
        onClick.AddListener(*this, &DialogueManager::RememberPressedDialogue);
        if (actions[i]) onClick.AddListener(std::move(actions[i]));
        onClick.AddListener(*this, &DialogueManager::CloseIfStillShown);
    }
}

void DialogueManager::ShowDialogue(DialogueType dialogueType, std::string_view text, bool posButton,
                                   bool negButton, std::string_view posButtonText,
                                   std::string_view negButtonText,
                                   std::string_view inputfieldPreviewText) {
    type_ = dialogueType;
    isInputFieldShown = false;
    isInformationTextShown = false;
    if (dialogueType == DialogueType::InputField) {
        // Limit and type are reset for each input box, so SetInputCharacterLimit and
        // SetInputContentType must be called after ShowDialogue to have an effect.
        inputFieldBehaviour.characterLimit = 0;
        inputFieldBehaviour.contentType = InputContentType::Standard;
        isInputFieldShown = true;
        inputFieldBehaviour.text = std::string(inputfieldPreviewText);
        inputFieldInfoText = std::string(text);
    } else {
        isInformationTextShown = true;
        informationText = std::string(text);
    }
    buttonsText[kPositiveButton] = std::string(posButtonText);
    buttonsText[kNegativeButton] = std::string(negButtonText);
    buttons[kPositiveButton].isShown = posButton;
    buttons[kNegativeButton].isShown = negButton;
    isWindowShown = true;
    // Gives this showing its own number, even when a box replaces one that is still open. Draw
    // uses it to prepare a new box once.
    ++shownCount_;
    AudioManager::PlayInterface(InterfaceSound::MenuOpen);
}

// Zero or a negative value removes the limit. A positive one also shortens the text already in the
// field, so a prefill of "abcdef" with limit 4 becomes "abcd".
void DialogueManager::SetInputCharacterLimit(int value) {
    inputFieldBehaviour.characterLimit = value > 0 ? value : 0;
    if (inputFieldBehaviour.characterLimit > 0)
        inputFieldBehaviour.text = std::string(
            FirstCharacters(inputFieldBehaviour.text, inputFieldBehaviour.characterLimit));
}

void DialogueManager::SetInputContentType(InputContentType contentType) {
    inputFieldBehaviour.contentType = contentType;
}

const std::string& DialogueManager::text() const {
    return type_ == DialogueType::InputField ? inputFieldInfoText : informationText;
}

// Replaces the whole text rather than appending. A refused text returns false and leaves the
// current one in place.
bool DialogueManager::TypeText(std::string_view typed) {
    if (!isWindowShown || !isInputFieldShown) return false;
    if (!inputFieldBehaviour.Accepts(typed)) return false;
    inputFieldBehaviour.text = std::string(typed);
    return true;
}

bool DialogueManager::PressButton(int index) {
    if (!isWindowShown || index < 0 || index > 1) return false;
    DialogueButton& button = buttons[static_cast<size_t>(index)];
    if (!button.isShown) return false;
    // Played before the listeners run: once this sound has played, the opening sound of a
    // follow-up box in the same frame stays silent.
    AudioManager::PlayInterface(index == kPositiveButton ? InterfaceSound::Confirm
                                                         : InterfaceSound::Cancel);
    // A box that was never configured still closes on a press.
    if (button.onClick.listenerCount() == 0) {
        CloseDialogue();
        return true;
    }
    button.onClick.Invoke();
    return true;
}

// Labels are matched before the general words, so "close" picks a positive button labelled "Close"
// instead of the negative one. Hidden buttons are never chosen, and -1 means no match.
int DialogueManager::ButtonForAnswer(std::string_view answer) const {
    for (int i = 0; i < 2; ++i)
        if (buttons[static_cast<size_t>(i)].isShown &&
            EqualsIgnoringCase(buttonsText[static_cast<size_t>(i)], answer))
            return i;
    if (IsOneOf(answer, {"yes", "ok", "apply"}) && buttons[kPositiveButton].isShown)
        return kPositiveButton;
    if (IsOneOf(answer, {"no", "cancel", "close"}) && buttons[kNegativeButton].isShown)
        return kNegativeButton;
    return -1;
}

void DialogueManager::RememberPressedDialogue() {
    pressedDialogue_ = shownCount_;
}

void DialogueManager::CloseIfStillShown() {
    // An action that showed a follow-up dialogue has replaced the pressed one: keep it open.
    if (shownCount_ == pressedDialogue_) CloseDialogue();
}

// Only hides the box; the typed text and the listeners remain, so the input can still be read
// after closing.
void DialogueManager::CloseDialogue() {
    isWindowShown = false;
}

}  // namespace qb
