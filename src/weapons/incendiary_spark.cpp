// The incendiary round's spark; see incendiary_spark.h.
#include "weapons/incendiary_spark.h"

#include "creatures/fire_damage.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "world/physical_behaviour.h"

namespace qb {

// Trigger colliders are ignored. The body is looked up through the parents, so touching a child's
// collider is enough to light the whole object, and objects without a PhysicalBehaviour or a
// FireDamage are skipped.
void IncendiarySpark::Start() {
    for (Collider* collider : scene().System<PhysicsWorld>().OverlapCircleAll(
             transform().position(), radius, kAllLayers, QueryTriggers::Ignore)) {
        auto* pb = collider->gameObject().GetComponentInParent<PhysicalBehaviour>();
        if (!pb) continue;
        if (FireDamage* fire = pb->fireDamage.Get()) fire->StartBurning();
    }
}

}  // namespace qb
