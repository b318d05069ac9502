// TouchZones: screen circles that take the touches beginning inside them, for on-screen
// joysticks. A zone keeps its touch wherever the finger goes until the finger lifts, and each
// zone has its own finger, so two thumbs steer two joysticks at once. A touch a zone owns is
// never shown to ImGui as the mouse and always counts as "over the UI".
//
// Timing: the widget declares its zone while it is drawn (frame N); Route at the start of
// frame N+1 hands out that frame's new touches. A zone not declared during a frame is gone at
// the next Route, and so is its claim.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace qb {

class TouchZones {
  public:
    using ZoneId = uint32_t;

    // Declares (or moves) a circle in screen pixels (y up) for the next Route.
    void Declare(ZoneId id, Vec2 center, float radius);
    // Once per frame, after Input::BeginFrame: frees zones whose touch is gone, then gives each
    // touch that began this frame to the nearest free zone it landed in.
    void Route(const Input& input);

    // The touch a zone owns this frame (possibly in its Ended phase), or nullopt.
    std::optional<Touch> OwnedTouch(ZoneId id) const;
    bool IsClaimed(int touchId) const;

  private:
    struct Zone {
        ZoneId id = 0;
        Vec2 center;
        float radius = 0;
        bool declared = false;  // declared since the last Route
        int touchId = kNoTouchId;
        Touch touch;  // this frame's state of the owned touch
    };
    Zone* Find(ZoneId id);
    std::vector<Zone> zones_;
};

}  // namespace qb
