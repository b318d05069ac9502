// PointerOverUiLatch: whether the primary pointer counts as "over the UI" for game code.
// A press that begins over the UI stays over it until it is released, even when the finger
// slides onto the world, so a drag that started on a button never also pans the camera or
// drags an item. The release frame still counts as over the UI, so tools acting on release
// ignore it too; the latch opens at the next frame.
#pragma once

namespace qb {

class PointerOverUiLatch {
  public:
    // Once per frame with the pointer's edges and whether the UI is under it right now.
    void Update(bool pointerDown, bool pointerUp, bool hoveringUi) {
        if (releasePending_) latched_ = releasePending_ = false;
        if (pointerDown && hoveringUi) latched_ = true;
        if (pointerUp) releasePending_ = true;
        hovering_ = hoveringUi;
    }
    bool IsOverUi() const { return latched_ || hovering_; }
    bool IsHoldingUi() const { return latched_; }

  private:
    bool latched_ = false;
    bool releasePending_ = false;
    bool hovering_ = false;
};

}  // namespace qb
