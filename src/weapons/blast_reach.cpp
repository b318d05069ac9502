// The shared blast steps; see blast_reach.h.
#include "weapons/blast_reach.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_mask.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

// With a multiplier of 3 the result is 3 up to and including criticalDistance and 1 beyond it.
// Multipliers of 1, 0 or less also give 1, so the factor never weakens a push.
float NearExplosiveFactor(const PhysicalBehaviour& body, float distance, float criticalDistance) {
    const int m = body.nearExplosiveMultiplier;
    return m > 1 && distance <= criticalDistance ? static_cast<float>(m) : 1.0f;
}

void ScorchAround(Scene& scene, std::string_view decal, Vec2 center, float radius) {
    if (decal.empty()) return;
    // Held by handle: each decal is a new object under a picture, made while the list is read.
    std::vector<Ref<SpriteMask>> masks;
    for (Collider* collider : scene.System<PhysicsWorld>().OverlapCircleAll(center, radius))
        if (auto* mask = collider->gameObject().GetComponent<SpriteMask>())
            masks.emplace_back(mask);
    // A mask destroyed since the query resolves to null and is skipped.
    for (const Ref<SpriteMask>& mask : masks)
        if (SpriteMask* live = mask.Get())
            Utility::SetDecal(decal, live, center, 0, Color::White(), false);
}

GameObject* InstantiateAsBuilt(Scene& scene, std::string_view templateName, Vec2 position) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    if (!builder) {
        // Only a non-empty unknown name is logged; an empty one returns null silently.
        if (!templateName.empty()) Log::Warning("Unknown template: " + std::string(templateName));
        return nullptr;
    }
    // The scope stays open until the return, so the object already has its position when the scope
    // closes.
    Scene::BuildScope build(scene);
    GameObject& built = (*builder)(scene);
    built.transform().SetPosition(position);
    return &built;
}

}  // namespace qb
