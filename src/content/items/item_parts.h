// Small pieces several item templates share: the grip that hands hold an item by, the marker
// that lets bullets pass through soft items, and the dust puff heavy items kick up where they
// land.
#pragma once

#include <string>

#include "platform/core/game_object.h"

namespace qb {

// Adds a Thing with a grip point at `local` (world units from the object's origin).
void AddGrip(GameObject& object, Vec2 local, bool moveHandToThing = true, float handAngle = 0);
// Marks the object as pierceable by shots and blasts carrying at least `strength` power.
void AddPierceable(GameObject& object, float strength);
// Spawns a dust puff where the object lands at a relative speed above `speed` (units/s).
void AddLandingDust(GameObject& object, float speed);

// The template of the dust puff effect; registered by RegisterItemEffects.
inline const std::string kDustPuffTemplate = "Effect/Dust Puff";
// Registers the effect templates the items spawn.
void RegisterItemEffects();

}  // namespace qb
