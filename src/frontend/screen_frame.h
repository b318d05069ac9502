// ScreenFrame: the frame the menu screens share: a centred panel nearly as big as the window,
// a title on the left and a "Close" button on the right of its top row, and a scrolling body
// that follows the finger. Open it, draw the body, then End it (always, when Begin returned).
#pragma once

namespace qb {

class UiContext;

class ScreenFrame {
  public:
    // Begins the panel; `open` is cleared when the player presses "Close".
    ScreenFrame(UiContext& ui, const char* title, bool& open);
    ~ScreenFrame();
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;

    // True in the frame the player pressed "Close".
    bool closed() const { return closed_; }

  private:
    bool closed_ = false;
};

// Draws `label` vertically centred in a row one touch target tall, then moves to `controlX`
// (points from the left of the content region) on the same line for the row's control.
void RowLabel(UiContext& ui, const char* label, float controlX);

}  // namespace qb
