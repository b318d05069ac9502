// Rolling resistance, which Box2D 2.4 lacks: a circle rolling on flat ground keeps its speed for
// ever there. After each step, every touching contact that has a circle on one side takes away
// some of the spin between the two bodies: at most coefficient × radius × the contact's normal
// impulse of the step, as an angular impulse, never more than stops the relative spin. Friction
// at the contact then slows the roll itself, so a ball or a loose head comes to rest.
// Invariants:
//  - Only the two bodies' angular velocities change; a static, kinematic or fixed-rotation side
//    takes nothing (its inverse inertia is zero).
//  - It never reverses a spin, so something resting stays at rest.
#pragma once

#include <box2d/box2d.h>

namespace qb {

// Applies the resistance to every touching contact of `world` after a step; a coefficient of 0
// or less does nothing.
void ApplyRollingResistance(b2World& world, float coefficient);

}  // namespace qb
