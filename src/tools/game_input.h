// GameInput: the few input questions the tools ask, answered from the program's one Input
// (platform/input/current_input.h) so that headless runs without an Input get empty answers.
#pragma once

#include "platform/input/touch.h"

namespace qb {

class GameInput {
  public:
    // The first touch (the held mouse counts as one), or the empty touch (id 0, position 0, 0)
    // when there is none or no Input.
    static Touch GetFirstTouch();
    // The touch at `index` in the order the touches began; the empty touch when out of range.
    static Touch GetTouch(int index);
    static int TouchCount();
    // Down and up also report a hand-over, so a tool ends the old press before it starts the
    // new one in the same frame.
    static bool IsPointerDown();
    static bool IsPointerHeld();
    static bool IsPointerUp();
    // One finger lands in the frame the last held one lifts: the pointer stays held, yet it is
    // a release and a new press.
    static bool IsPointerHandedOver();
};

}  // namespace qb
