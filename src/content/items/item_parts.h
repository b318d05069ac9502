// Small pieces several item templates share: the grip that hands hold an item by, the marker
// that lets bullets pass through soft items, the connector blades stick in, the dust puff heavy
// items kick up where they land, the mask that keeps scorch marks on an item's picture, and the
// glass of a monitor that shows a camera's picture.
#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

// Adds a Thing with a grip point at `local` (world units from the object's origin).
void AddGrip(GameObject& object, Vec2 local, bool moveHandToThing = true, float handAngle = 0);
// Marks the object as pierceable by shots and blasts carrying at least `strength` power.
void AddPierceable(GameObject& object, float strength);
// Lets blades and spikes stick in the object (a SharpConnector with its trigger box).
void AddStabbable(GameObject& object);
// Spawns a dust puff where the object lands at a relative speed above `speed` (units/s).
void AddLandingDust(GameObject& object, float speed);
// Lets marks stick to the object: blast scorches and creatures' impact decals are drawn
// clipped to its picture (a mask that follows its SpriteRenderer) and move with it.
void AddDecalMask(GameObject& object);
// Adds the screen of a monitor: a renderer just above `casing`, centred on `glass` (world units
// in the monitor's frame), that scales whatever picture it is given to fill the glass.
SpriteRenderer& AddMonitorScreen(GameObject& monitor, const SpriteRenderer& casing,
                                 const Rect& glass);

// The template of the dust puff effect; registered by RegisterItemEffects.
inline const std::string kDustPuffTemplate = "Effect/Dust Puff";
// Registers the effect templates the items spawn.
void RegisterItemEffects();

}  // namespace qb
