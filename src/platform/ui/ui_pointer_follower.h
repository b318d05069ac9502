// UiPointerFollower: picks the one pointer Dear ImGui sees as its mouse among the player's
// touches. ImGui follows a single touch from its first frame to its release, so a press and
// its release always reach ImGui in order and on the same finger; meanwhile other fingers and
// the touches owned by joysticks (TouchZones) are left to game code. It adopts only a touch
// that has just begun, so a finger resting on the screen never turns into a sudden click.
// With no touch, a hovering mouse is shown; after a finger lifts, the pointer disappears so
// nothing stays highlighted under a finger that is gone.
#pragma once

#include "platform/input/input.h"
#include "platform/ui/touch_zones.h"

namespace qb {

struct UiPointer {
    bool present = false;  // false: ImGui sees no mouse at all
    Vec2 position;         // screen pixels, y up
    bool held = false;
};

class UiPointerFollower {
  public:
    UiPointer Update(const Input& input, const TouchZones& zones);
    int FollowedTouchId() const { return followedId_; }

  private:
    int followedId_ = kNoTouchId;
};

}  // namespace qb
