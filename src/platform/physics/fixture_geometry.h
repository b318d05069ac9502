// Internal to the physics module: what colliders and queries measure on built Box2D fixtures,
// in world space: bounds, point containment and the nearest surface point. Polygons are
// measured without Box2D's thin skin (b2_polygonRadius), which is not part of the shape the
// game gave.
#pragma once

#include <box2d/box2d.h>

#include "platform/core/math.h"

namespace qb {

class Collider;

Bounds FixtureBounds(const b2Fixture& fixture);
// The union of the collider's fixture bounds; empty when it has none. No sync.
Bounds ColliderShapeBounds(const Collider& collider);
bool ColliderContains(const Collider& collider, Vec2 point);
// Distance from the point to the fixture's surface (0 inside) and the nearest point.
float FixtureDistance(const b2Fixture& fixture, Vec2 point, Vec2& nearest);

}  // namespace qb
