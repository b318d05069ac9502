// Touch: one finger on the screen, or the mouse while its left button is held, as game code
// sees it in a frame.
//
// Screen space (every position the input module reports): drawable pixels with the origin at
// the lower-left corner of the window and y pointing up, the same orientation as world space,
// Rect and Image. UI code that talks to Dear ImGui converts to its top-left origin itself.
//
// Ids: fingers get the smallest free id from 1 upwards while they touch; the held mouse is
// kMouseTouchId; 0 (kNoTouchId) is the empty touch that stands for "no touch".
#pragma once

#include "platform/core/math.h"

namespace qb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

inline constexpr int kNoTouchId = 0;
inline constexpr int kMouseTouchId = -1;

struct Touch {
    int id = kNoTouchId;
    TouchPhase phase = TouchPhase::Ended;
    Vec2 position;       // screen pixels, y up
    Vec2 deltaPosition;  // movement since the previous frame, pixels (0 on the first frame)
    bool isMouse = false;

    bool IsEmpty() const { return id == kNoTouchId; }
    // Still on the screen after this frame (not ending or cancelled).
    bool IsActive() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

}  // namespace qb
