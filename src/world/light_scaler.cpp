#include "world/light_scaler.h"

#include <cmath>

namespace qb {

void LightScaler::Awake() {
    if (PointLight2D* light = _light.Get()) {
        startInner = light->innerRadius;
        startOuter = light->outerRadius;
    }
}

void LightScaler::Update() {
    GameObject* parentObject = parentTransform.Get();
    PointLight2D* light = _light.Get();
    if (!parentObject || !light) return;
    Vec3 scale = parentObject->transform().localScale();
    if (scale == previousScale) return;
    previousScale = scale;
    // A radius has no side: a mirrored lamp must not get a negative one.
    light->innerRadius = startInner * std::fabs(scale.x);
    light->outerRadius = startOuter * std::fabs(scale.y);
}

}  // namespace qb
