// ColorPickerManager: the scene's one colour picker panel, shared by everything that lets the
// player choose a colour (item parameters now, the item editor later). A caller opens it with a
// listener that receives every colour the player drags through, so what it paints previews
// live, and gives the confirm and cancel buttons their actions.
//
// How a caller uses it:
//   1. OpenPicker(listener, start colour)
//   2. ConfigureButtons(confirm action, cancel action)
//   3. each press runs its action, then ClosePicker(), which drops every listener.
//
// Invariants:
// - Listeners only hear colours while the panel is shown; closing drops all of them, so a
//   picker opened for another item never paints the previous one.
// - The model works without a window: tests and scenarios answer through PickColor and
//   PressButton; Draw() (color_picker_manager_view.cpp) shows it and feeds the same calls.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/scene_service.h"
#include "platform/ui/color_hsv.h"

namespace qb {

class UiContext;

// The picker control: the colour it shows and who hears it change.
struct ColorPickerControl {
    Hsv hsv;  // kept as hue, saturation, value so dragging through grey keeps the hue
    std::vector<std::function<void(Color)>> onColorChanged;

    Color CurrentColor() const { return HsvToColor(hsv); }
    // Tells every listener the current colour.
    void ReportChange() const;
};

class ColorPickerManager : public SceneService<ColorPickerManager> {
    QB_COMPONENT(ColorPickerManager)
  public:
    static constexpr int kConfirmButton = 0;
    static constexpr int kCancelButton = 1;

    ColorPickerManager() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    bool isPickerShown = false;  // the picker panel is on screen
    ColorPickerControl colorPickerBehaviour;
    Event posButton;   // confirm: the caller's action, then the close
    Event negButton;   // cancel: the caller's action, then the close
    Color startColor;  // the colour the panel opened with, shown beside the new one

    // --- Operations --------------------------------------------------------------------------
    // Sets the picker to `startColor` (without reporting it), shows it and adds
    // `onColorChangedAction` as a listener of every change from now until it closes.
    void OpenPicker(std::function<void(Color)> onColorChangedAction, Color startColor);
    // Replaces the confirm and cancel actions; each press runs its action, then ClosePicker().
    // Empty actions are allowed (the press only closes).
    void ConfigureButtons(std::function<void()> posButtonEvent,
                          std::function<void()> negButtonEvent);
    // Hides the panel and removes every colour listener.
    void ClosePicker();

    // --- Answering (headless and from the drawn panel) -----------------------------------------
    // Moves the picker to `hsv` as a drag does and reports the colour. False (and nothing
    // changes) while the panel is hidden.
    bool PickHsv(Hsv hsv);
    bool PickColor(Color color) { return PickHsv(ColorToHsv(color)); }
    // Presses confirm (0) or cancel (1). False while the panel is hidden.
    bool PressButton(int index);

    // Draws the shown panel (once per UI frame, between NewFrame and Render). The wheel is
    // recorded with ButtonLocator as "color-wheel", the buttons as "color-ok" and
    // "color-cancel".
    void Draw(UiContext& ui);
};

}  // namespace qb
