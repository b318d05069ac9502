// Pieces every built-in map shares: the main camera, the sky backdrop and a strip of
// grass-topped ground with its collider.
#pragma once

#include "platform/core/math.h"

namespace qb {

class Scene;
class GameObject;

struct GroundLayout {
    float top = 0.0f;  // world y of the walking surface
    float width = 60.0f;
    float depth = 4.0f;
};

GameObject& BuildMainCamera(Scene& scene, float orthographicSize, Vec2 position);
GameObject& BuildSkyBackdrop(Scene& scene, Vec2 center);
GameObject& BuildGrassGround(Scene& scene, const GroundLayout& layout = {});

}  // namespace qb
