// Blast reach: the small steps the special explosives share besides BombBehaviour::PushBody:
// the near-explosive multiplier of a body close to the blast, and scorch marks on the pictures
// around it, and effects placed with the turn their template gives them.
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace qb {

class GameObject;
class PhysicalBehaviour;
class Scene;

// The body's near-explosive multiplier when it is above 1 and the body is within
// `criticalDistance`, else 1.
float NearExplosiveFactor(const PhysicalBehaviour& body, float distance, float criticalDistance);
// Puts the scorch template on every masked picture whose collider is within `radius` of
// `center`; nothing for an empty template.
void ScorchAround(Scene& scene, std::string_view decal, Vec2 center, float radius);

// Builds the template at `position` keeping the rotation its builder gave it; nullptr (and a
// log line) for an unknown or empty name.
GameObject* InstantiateAsBuilt(Scene& scene, std::string_view templateName, Vec2 position);

}  // namespace qb
