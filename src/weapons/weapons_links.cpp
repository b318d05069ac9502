#include "weapons/weapons_links.h"

#include "platform/core/scene.h"
#include "weapons/physical_bullet_behaviour.h"
#include "weapons/projectile_behaviour.h"
#include "world/world_links.h"

namespace qb {

void InstallWeaponsLinks() {
    // Shells and bolts in flight carry no PhysicalBehaviour, so clearing the world finds them
    // here.
    WorldLinks::findProjectiles.Install([](Scene& scene, std::vector<GameObject*>& out) {
        std::vector<ProjectileBehaviour*> shells;
        scene.FindObjectsOfType(shells);
        for (ProjectileBehaviour* shell : shells) out.push_back(&shell->gameObject());
        std::vector<PhysicalBulletBehaviour*> bolts;
        scene.FindObjectsOfType(bolts);
        for (PhysicalBulletBehaviour* bolt : bolts) out.push_back(&bolt->gameObject());
    });
}

}  // namespace qb
