/*
 * Lets the player edit an item's number, text and colour through context menu entries. Start
 * applies the starting values and adds the entries; each entry opens a dialogue or the colour
 * picker, whose buttons call back into the Change, Confirm and Restore methods. While the picker
 * is open, _color follows every change and prevColor holds the colour to return to. Callbacks keep
 * a Ref instead of a bare pointer, so one that fires after the parameter is gone does nothing.
 */
#include "machines/parameter_behaviour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/dialogue_manager.h"
#include "creatures/destruction_behaviour.h"
#include "machines/color_picker_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/light_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "weapons/bomb_behaviour.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

// The whole text as a finite number, or nothing ("", "-", ".", "abc").
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop check refuses "12abc", where from_chars succeeds on the 12 alone. The finite check
    // refuses "inf" and "nan", which from_chars accepts as numbers.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ParameterNumberText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void ParameterBehaviour::Awake() {
    // A reference that is already set is kept; only an empty one is looked up on this object.
    if (!physicalBehaviour) physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    if (!destructionBehaviour)
        destructionBehaviour = gameObject().GetComponent<DestructionBehaviour>();
}

void ParameterBehaviour::Start() {
    if (hasStringParameter) TrySetDisplay();
    if (hasColorParameter && !randomStartColors.empty()) {
        const int count = static_cast<int>(randomStartColors.size());
        ChangeColor(randomStartColors[static_cast<size_t>(scene().random().Range(0, count))]);
    }
    // Every parameter knows its colour to go back to, so a child follows a cancel as well.
    prevColor = CurrentPaint();
    AddMenuEntries();
}

// Looks at the targets in the order ChangeColor paints them (sprite, image, light) and falls back
// to the stored colour when there is none.
Color ParameterBehaviour::CurrentPaint() const {
    if (const SpriteRenderer* sprite = spriteToChangeColor.Get()) return sprite->color;
    if (const SpriteRenderer* image = imageToChangeColor.Get()) return image->color;
    if (const Light2D* light = lightToChangeColor.Get()) return light->color;
    return _color;
}

StartButtons ParameterBehaviour::MakeEntry(const std::string& name,
                                           void (ParameterBehaviour::*click)(), bool border) {
    StartButtons entry;
    entry.buttonText = "Change " + name;
    entry.customSiblingIndex = true;
    entry.siblingIndex = 0;
    entry.createBorder = border;
    Ref<ParameterBehaviour> self(*this);
    entry.onClick.AddListener([self, click] {
        if (ParameterBehaviour* parameter = self.Get()) (parameter->*click)();
    });
    return entry;
}

void ParameterBehaviour::AddMenuEntries() {
    PhysicalBehaviour* physical = physicalBehaviour.Get();
    if (!physical) return;
    auto& buttons = physical->contextButtons;
    // A copy of the item arrives with the original's entries, whose actions edit the original:
    // take them out before adding this parameter's own.
    for (const StartButtons* own : {&floatButton, &stringButton, &colorButton}) {
        // An entry without text was never made, so there is nothing of it to find in the list.
        if (own->buttonText.empty()) continue;
        if (auto it = std::find(buttons.begin(), buttons.end(), *own); it != buttons.end())
            buttons.erase(it);
    }
    // The number leads the item's entries and a separator ends it; the text and the colour
    // follow at the end, and the first of the three carries the separator.
    if (hasFloatParameter) {
        floatButton = MakeEntry(floatChangingText, &ParameterBehaviour::ShowFloatDialogue, true);
        buttons.insert(buttons.begin(), floatButton);
    }
    if (hasStringParameter) {
        stringButton = MakeEntry(stringChangingText, &ParameterBehaviour::ShowStringDialogue,
                                 !hasFloatParameter);
        buttons.push_back(stringButton);
    }
    if (hasColorParameter) {
        // With a text and a colour but no number, the text entry gets the border and this one does
        // not; a colour on its own gets it.
        colorButton = MakeEntry(colorChangingText, &ParameterBehaviour::ShowColorPicker,
                                !hasFloatParameter && !hasStringParameter);
        buttons.push_back(colorButton);
    }
}

float ParameterBehaviour::ClampToRange(float value) const {
    if (value < minValue) return minValue;
    // kNoUpperLimit switches the upper check off. With a range of 0 to 10, 12 becomes 10 and -3
    // becomes 0.
    if (maxValue != kNoUpperLimit && value > maxValue) return maxValue;
    return value;
}

void ParameterBehaviour::ChangeFloat() {
    if (DialogueManager* dialogue = DialogueManager::Instance)
        ChangeFloat(dialogue->GetValueFromInputField());
}

void ParameterBehaviour::ChangeFloat(std::string_view input) {
    // Text that is no number leaves _float as it was, but the bomb update and the event below
    // still run.
    if (std::optional<float> value = ParseNumber(input)) _float = ClampToRange(*value);
    if (BombBehaviour* bomb = bombBehaviour.Get()) bomb->UpdateTimerValue();
    onFloatChanged.Invoke();
}

void ParameterBehaviour::ChangeString() {
    if (DialogueManager* dialogue = DialogueManager::Instance)
        ChangeString(dialogue->GetValueFromInputField());
}

void ParameterBehaviour::ChangeString(std::string_view input) {
    _string = std::string(input);
    TrySetDisplay();
}

void ParameterBehaviour::ChangeColor(Color color) {
    _color = color;
    // Only the first target that exists is painted: with a sprite set, the image and the light are
    // left alone.
    if (SpriteRenderer* sprite = spriteToChangeColor.Get()) {
        sprite->color = color;
        // The item's own sprite: a selection that ends later puts back this colour, not the
        // one from before the edit.
        if (PhysicalBehaviour* physical = physicalBehaviour.Get();
            physical && physical->spriteRenderer.Get() == sprite)
            physical->savedColor = color;
    } else if (SpriteRenderer* image = imageToChangeColor.Get()) {
        image->color = color;
    } else if (Light2D* light = lightToChangeColor.Get()) {
        light->color = color;
    }
    if (setColorInDestruction)
        if (DestructionBehaviour* destruction = destructionBehaviour.Get())
            destruction->changedParticleColor = color;
    // Children are painted directly and not through their own ChangeColor. The colour therefore
    // goes one level down, their onColorChanged stays silent, and two parameters listing each
    // other cannot loop.
    for (const Ref<ParameterBehaviour>& childRef : childSpriteRenders) {
        ParameterBehaviour* child = childRef.Get();
        if (!child) continue;
        if (SpriteRenderer* sprite = child->spriteToChangeColor.Get()) sprite->color = color;
        child->_color = color;
    }
    onColorChanged.Invoke();
}

// Makes the current colours the ones a later cancel returns to, for the children as well.
void ParameterBehaviour::ConfirmPreviousColor() {
    prevColor = _color;
    for (const Ref<ParameterBehaviour>& childRef : childSpriteRenders)
        if (ParameterBehaviour* child = childRef.Get()) child->prevColor = child->_color;
}

void ParameterBehaviour::RestorePreviousColor() {
    // This also paints the children, which is why the loop has to come after it. If the parent was
    // red, the child blue and green was picked, this call turns both red and the loop then makes
    // the child blue again.
    ChangeColor(prevColor);
    // A child may have had a colour of its own before the picker painted it along.
    for (const Ref<ParameterBehaviour>& childRef : childSpriteRenders) {
        ParameterBehaviour* child = childRef.Get();
        if (!child) continue;
        if (SpriteRenderer* sprite = child->spriteToChangeColor.Get())
            sprite->color = child->prevColor;
        child->_color = child->prevColor;
    }
}

void ParameterBehaviour::TrySetDisplay() {
    if (TextRenderer* label = stringDisplayText.Get()) label->text = _string;
}

void ParameterBehaviour::LoadSavedValues(float savedFloat, std::string savedString,
                                         std::optional<Color> savedColor) {
    _string = std::move(savedString);
    // Saved numbers are taken as they are, without ClampToRange and without raising
    // onFloatChanged.
    _float = savedFloat;
    TrySetDisplay();
    if (!hasColorParameter || !savedColor) return;
    // Start picks from this list, so emptying it keeps a colour loaded before Start from being
    // replaced by a random one.
    randomStartColors.clear();
    // The saved alpha is dropped and the colour is applied fully opaque.
    ChangeColor({savedColor->r, savedColor->g, savedColor->b, 1});
}

void ParameterBehaviour::ShowFloatDialogue() {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) return;
    Ref<ParameterBehaviour> self(*this);
    // The input field is read when Apply is pressed, not now. Cancel has no action, so the number
    // stays untouched.
    dialogue->ConfigureButtons(
        [self] {
            if (ParameterBehaviour* parameter = self.Get()) parameter->ChangeFloat();
        },
        {});
    // The field opens with the current number, so applying it unedited gives the same value back
    // as long as it lies within the range.
    dialogue->ShowDialogue(DialogueType::InputField, "Enter a " + floatChangingText, true, true,
                           "Apply", "Cancel", ParameterNumberText(_float));
    dialogue->SetInputContentType(InputContentType::DecimalNumber);
    dialogue->SetInputCharacterLimit(maxCharacterAmount);
}

void ParameterBehaviour::ShowStringDialogue() {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) return;
    Ref<ParameterBehaviour> self(*this);
    dialogue->ConfigureButtons(
        [self] {
            if (ParameterBehaviour* parameter = self.Get()) parameter->ChangeString();
        },
        {});
    // Opens with the current text, which ChangeString replaces as a whole; an empty entry is
    // accepted and clears it.
    dialogue->ShowDialogue(DialogueType::InputField, "Enter a " + stringChangingText, true, true,
                           "Apply", "Cancel", _string);
    dialogue->SetInputCharacterLimit(maxCharacterAmount);
}

void ParameterBehaviour::ShowColorPicker() {
    ColorPickerManager* picker = ColorPickerManager::Instance;
    if (!picker) return;
    Ref<ParameterBehaviour> self(*this);
    picker->ClosePicker();  // a picker still open for another item stops painting it
    picker->OpenPicker(
        [self](Color color) {
            if (ParameterBehaviour* parameter = self.Get()) parameter->ChangeColor(color);
        },
        _color);
    // Dragging goes through ChangeColor and leaves prevColor alone. OK copies the new colour into
    // it, while Cancel paints it back, undoing the whole drag at once.
    picker->ConfigureButtons(
        [self] {
            if (ParameterBehaviour* parameter = self.Get()) parameter->ConfirmPreviousColor();
        },
        [self] {
            if (ParameterBehaviour* parameter = self.Get()) parameter->RestorePreviousColor();
        });
}

}  // namespace qb
