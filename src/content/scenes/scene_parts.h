// Pieces every built-in map shares: the main camera, the sky backdrop, strips of grass-topped
// ground with their colliders and the bare soil under them.
#pragma once

#include "platform/core/math.h"

namespace qb {

class Scene;
class GameObject;

struct GroundLayout {
    float top = 0.0f;  // world y of the walking surface
    float width = 60.0f;
    float depth = 4.0f;
    float centerX = 0.0f;  // world x of the strip's middle
};

GameObject& BuildMainCamera(Scene& scene, float orthographicSize, Vec2 position);
// The sky strip, `width` world units wide, centred on `center`.
GameObject& BuildSkyBackdrop(Scene& scene, Vec2 center, float width = 256.0f);
// The colour at the top of the sky strip: a camera clearing to it shows no edge above the strip.
Color SkyTopColor(const GameObject& sky);
GameObject& BuildGrassGround(Scene& scene, const GroundLayout& layout = {});
// Soil without a collider filling the rectangle from `min` to `max`, drawn behind the ground
// strips, so the earth has no bottom edge in view.
GameObject& BuildDeepSoil(Scene& scene, Vec2 min, Vec2 max);

}  // namespace qb
