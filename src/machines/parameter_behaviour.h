// ParameterBehaviour: the one to three values a player edits on an item from its context menu:
// a number (a range, an interval, a countdown), a short text (a label) and a colour. On the
// item's first frame it adds a "Change <name>" entry per value; the number and the text are
// edited in the dialogue box, the colour in the colour picker. The other components of the item
// hear about edits through onFloatChanged and onColorChanged and read the values afresh when
// they use them.
//
// Invariants:
// - An edited number is within [minValue, maxValue] (no upper bound while maxValue is -1); a
//   saved number restored by the loader is kept as it was, in range or not.
// - A colour paints exactly one target: the sprite, else the on-screen picture, else the light.
// - Child parameters follow the colour silently: their sprite and _color change, their events
//   stay quiet.
// - Cancelling the picker puts back the colours from before it opened, on the item and on its
//   children.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "world/start_buttons.h"

namespace qb {

class BombBehaviour;
class DestructionBehaviour;
class Light2D;
class PhysicalBehaviour;
class SpriteRenderer;
class TextRenderer;

class ParameterBehaviour : public Component {
    QB_COMPONENT(ParameterBehaviour)
  public:
    static constexpr float kNoUpperLimit = -1;

    ParameterBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<PhysicalBehaviour>
        physicalBehaviour;  // its contextButtons get the entries; found when empty
    bool hasFloatParameter = false;
    float minValue = 1;
    float maxValue = kNoUpperLimit;
    std::string floatChangingText = "Force";  // the number's name in the menu and the prompt
    bool hasStringParameter = false;
    std::string stringChangingText = "Text";
    Ref<TextRenderer> stringDisplayText;  // where the text shows: a label on the item
    bool hasColorParameter = false;
    std::vector<Color> randomStartColors;     // one is picked on the first frame, when any
    Ref<SpriteRenderer> spriteToChangeColor;  // first choice of what the colour paints
    Ref<SpriteRenderer> imageToChangeColor;   // second: a picture on screen (a button frame)
    Ref<Light2D> lightToChangeColor;          // third
    std::vector<Ref<ParameterBehaviour>> childSpriteRenders;  // painted along
    bool setColorInDestruction = false;  // the colour is also the debris particles' colour
    Ref<DestructionBehaviour> destructionBehaviour;  // found on the object when left empty
    Event onFloatChanged;                            // after every number edit
    Event onColorChanged;                            // after every colour change
    std::string colorChangingText = "color";
    int maxCharacterAmount = 6;        // input length for the number and the text
    Ref<BombBehaviour> bombBehaviour;  // a countdown bomb whose timer follows the number

    // --- Saved state ---
    float _float = 0;
    std::string _string;
    Color _color = Color::White();  // alpha is not saved

    // --- Runtime (rebuilt on load, never copied) ---
    Color prevColor = Color::White();                     // what a cancelled picker goes back to
    StartButtons floatButton, stringButton, colorButton;  // the entries this parameter added

    // --- Operations --------------------------------------------------------------------------
    // The dialogue's answer: reads its input text and applies it as ChangeFloat(text) does.
    void ChangeFloat();
    // Parses `input` as a number (text that is not one leaves the value), clamps it to the
    // range, hands it to the bomb's countdown when there is one, then invokes onFloatChanged,
    // whether or not the value changed.
    void ChangeFloat(std::string_view input);
    // The dialogue's answer: _string becomes the input text, shown on the label.
    void ChangeString();
    void ChangeString(std::string_view input);
    // Sets _color, paints the one target, the debris colour and the children, then invokes
    // onColorChanged.
    void ChangeColor(Color color);
    // The current colour becomes the one to go back to, here and on each child.
    void ConfirmPreviousColor();
    // Puts back the colours from before the picker opened, here and on each child.
    void RestorePreviousColor();
    // Shows _string on stringDisplayText, when there is one.
    void TrySetDisplay();
    // What a contraption load does: sets the number and text as saved (no range check, no
    // event), refreshes the label and, for a colour parameter, applies the saved colour in
    // place of any random start colour.
    void LoadSavedValues(float savedFloat, std::string savedString,
                         std::optional<Color> savedColor);

    // The menu entries' actions: the number or text dialogue, and the colour picker.
    void ShowFloatDialogue();
    void ShowStringDialogue();
    void ShowColorPicker();

    // Clamps `value` to [minValue, maxValue], with no upper bound while maxValue is -1.
    float ClampToRange(float value) const;

    void Awake() override;
    void Start() override;

  private:
    void AddMenuEntries();
    StartButtons MakeEntry(const std::string& name, void (ParameterBehaviour::*click)(),
                           bool border);
    Color CurrentPaint() const;
};

// The shortest text that reads back as `value` ("5", "0.2", "-1.5").
std::string ParameterNumberText(float value);

}  // namespace qb
