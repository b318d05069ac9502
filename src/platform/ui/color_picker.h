// ColorPicker: a touch-sized colour picker (a saturation/value square beside a hue bar, the old
// and new colour side by side, Cancel and OK). Every change is reported at once so the item
// being painted previews it live; Cancel reports the starting colour again, so whatever the
// preview changed is undone, then closes; OK closes and keeps the current colour.
//
// The picker keeps its own hue and saturation while the colour is grey or black, so dragging
// through black and back does not lose the hue.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/color_hsv.h"

namespace qb {

class UiContext;

class ColorPicker {
  public:
    using ChangeCallback = std::function<void(Color)>;
    enum class Result { Open, Closed, Confirmed, Cancelled };

    void Open(Color start, ChangeCallback onChange);
    bool IsOpen() const { return open_; }
    Color CurrentColor() const { return HsvToColor(hsv_); }
    Color StartColor() const { return start_; }

    // Draws the picker at the cursor of the current window while open. Confirmed or Cancelled
    // in the frame the player closes it, Closed while it is not open.
    Result Draw(UiContext& ui, const char* confirmLabel = "OK", const char* cancelLabel = "Cancel");

  private:
    void Change(Hsv hsv);
    bool open_ = false;
    Color start_;
    Hsv hsv_;
    ChangeCallback onChange_;
};

}  // namespace qb
