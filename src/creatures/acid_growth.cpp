/*
 * Grows a part in two stages: a delayed sequence fixes the target scale once and raises isGrowth,
 * then Update steps towards it and drops the flag.
 */
#include "creatures/acid_growth.h"

#include "platform/core/scene.h"

namespace qb {

SyringeEffect& AcidGrowth::InjectInto(GameObject& part) const {
    return AddInjected<AcidGrowth>(part, [&](AcidGrowth& copy) {
        copy.maxGrowth = maxGrowth;
        copy.growthSpeed = growthSpeed;
        copy.growthVariations = growthVariations;
    });
}

void AcidGrowth::OnEnable() {
    isGrowth = false;
    if (Part() && !growthVariations.empty()) StartSequence(StartGrowing());
}

Sequence AcidGrowth::StartGrowing() {
    co_await WaitSeconds{kStartDelay};
    // Read after the wait, so a scale change during the delay counts as the start.
    const Vec3 scale = transform().localScale();
    scaleLimit = {scale.x + maxGrowth, scale.y + maxGrowth};
    const int pick = scene().random().Range(0, static_cast<int>(growthVariations.size()));
    const float variation = growthVariations[static_cast<size_t>(pick)];
    scaleTarget = {scale.x + variation, scale.y + variation};
    isGrowth = scaleTarget.x <= scaleLimit.x && scaleTarget.y <= scaleLimit.y;
}

void AcidGrowth::Update() {
    if (!isGrowth) return;
    Vec3 scale = transform().localScale();
    // Both axes gain equal steps, keeping their difference; a gain of 0.1 at speed 0.2 takes half
    // a second.
    if (scale.x < scaleTarget.x && scale.y < scaleTarget.y) {
        const float step = growthSpeed * scene().time().deltaTime();
        transform().SetLocalScale({scale.x + step, scale.y + step, scale.z});
    } else {
        isGrowth = false;
    }
}

}  // namespace qb
