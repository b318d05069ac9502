// The dying glow of a blast; see fading_light.h.
#include "content/items/fading_light.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/light_2d.h"

namespace qb {

void FadingLight::Start() {
    if (auto* light = gameObject().GetComponent<PointLight2D>()) startIntensity = light->intensity;
}

void FadingLight::Update() {
    auto* light = gameObject().GetComponent<PointLight2D>();
    if (!light || !light->enabled()) return;
    elapsed += scene().time().deltaTime();
    // A zero or negative duration counts as finished, which avoids dividing by zero.
    const float left = seconds > 0 ? 1 - elapsed / seconds : 0;
    // For example, 0.1 seconds into a 0.4 second fade, 0.75 is left, so an intensity of 3 has
    // dropped to 2.25.
    light->intensity = startIntensity * std::max(left, 0.0f);
    if (left <= 0) light->SetEnabled(false);
}

}  // namespace qb
