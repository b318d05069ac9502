// Heavy landings shake the camera; see impact_shake.h.
#include "tools/impact_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/contact.h"
#include "tools/shake_manager.h"

namespace qb {

float ImpactShake::IntensityAt(float relativeSpeed) const {
    // Written as a negated test so a NaN speed also gives 0; the second test keeps the division
    // valid.
    if (!(relativeSpeed >= speed) || speed <= 0) return 0;
    // With the defaults, 18 units/s gives 0.24, and 27 would give 0.36 but is capped at 0.3.
    return std::min(maxIntensity, intensity * relativeSpeed / speed);
}

void ImpactShake::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty() || !ShakeManager::Instance) return;
    const float shake = IntensityAt(std::sqrt(collision.relativeVelocity.LengthSquared()));
    if (shake <= 0) return;
    ShakeManager::Instance->Shake(shake, duration, true, collision.contacts.front().point);
}

}  // namespace qb
