// The shared blast steps; see blast_reach.h.
#include "weapons/blast_reach.h"

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_mask.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

float NearExplosiveFactor(const PhysicalBehaviour& body, float distance, float criticalDistance) {
    const int m = body.nearExplosiveMultiplier;
    return m > 1 && distance <= criticalDistance ? static_cast<float>(m) : 1.0f;
}

void ScorchAround(Scene& scene, std::string_view decal, Vec2 center, float radius) {
    if (decal.empty()) return;
    for (Collider* collider : scene.System<PhysicsWorld>().OverlapCircleAll(center, radius))
        if (auto* mask = collider->gameObject().GetComponent<SpriteMask>())
            Utility::SetDecal(decal, mask, center, 0, Color::White(), false);
}

}  // namespace qb
