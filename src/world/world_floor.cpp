/*
 * Scans the scene on every tenth physics step and removes objects whose dynamic body is below
 * `depth`. RemoveFallen gathers references first, then for each one calls the listeners and hides
 * or destroys the object. Each reference is tested again on its turn, since handling an earlier
 * object can change a later one.
 */
#include "world/world_floor.h"

#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "world/physical_behaviour.h"

namespace qb {

void WorldFloor::FixedUpdate() {
    if (--stepsUntilCheck_ > 0) return;
    stepsUntilCheck_ = kCheckEverySteps;
    RemoveFallen();
}

void WorldFloor::RemoveFallen() {
    // Collected first: a listener or a removal may create or destroy objects.
    std::vector<Ref<GameObject>> fallen;
    for (const auto& object : scene().objects()) {
        if (!object->activeInHierarchy()) continue;
        const Rigidbody* body = object->GetComponent<Rigidbody>();
        if (!body || body->bodyType() != BodyType::Dynamic) continue;
        if (object->transform().position().y < depth) fallen.emplace_back(*object);
    }
    for (const Ref<GameObject>& ref : fallen) {
        GameObject* object = ref.Get();
        if (!object || !object->activeInHierarchy()) continue;
        onFellOutOfWorld(*object);
        // When a listener has already destroyed the object, it is neither counted nor destroyed
        // again.
        if (!ref) continue;
        ++removedCount;
        const auto* physical = object->GetComponent<PhysicalBehaviour>();
        if (physical && physical->disableInsteadDestroy)
            object->SetActive(false);
        else
            scene().Destroy(*object);
    }
}

}  // namespace qb
