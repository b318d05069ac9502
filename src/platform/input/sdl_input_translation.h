// Turns SDL events into InputEvents in screen space (drawable pixels, y up; see touch.h).
//
// Nothing is seen twice: the mouse events SDL synthesises from touches (SDL_TOUCH_MOUSEID)
// and the touches it synthesises from the mouse (SDL_MOUSE_TOUCHID) are dropped, because
// Input already treats the mouse as a pointer and its held left button as a touch.
// Key auto-repeat is dropped too; text fields repeat from the held state themselves.
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/input/input_event.h"

union SDL_Event;
struct SDL_Window;

namespace qb {

// Window size in SDL's window coordinates and in drawable pixels (they differ on HiDPI).
struct ScreenMetrics {
    Vec2 windowSize;
    Vec2 pixelSize;
};

ScreenMetrics QueryScreenMetrics(SDL_Window* window);

// The InputEvent for `event`, or nullopt for events that are not player input or are
// synthetic duplicates. A drop event's file name is copied; the caller still frees it with
// SDL_free, as SDL requires of whoever polls the event.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenMetrics& screen);

}  // namespace qb
