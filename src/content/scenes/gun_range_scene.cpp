// The gun range; see gun_range_scene.h.
#include "content/scenes/gun_range_scene.h"

#include "content/creatures/fruit_humanoid.h"
#include "content/scenes/sandbox_scene.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "weapons/test_gun.h"
#include "weapons/weapon_attachment_behaviour.h"

namespace qb {

void BuildGunRangeScene(Scene& scene) {
    // The sandbox comes first; everything below is added to it.
    BuildSandboxScene(scene);
    {
        Scene::BuildScope build(scene);
        const FruitBodyPlan apple = ApplePlan();
        GameObject& creature = BuildFruitHumanoid(scene, apple);
        // The height follows the plan's scale, so a larger apple is placed higher in proportion.
        creature.transform().SetPosition({2, 1.0f * apple.scale});
    }
    WeaponBehaviour& pistol = BuildTestGun(scene);
    pistol.transform().SetPosition({-2, 1.3f});
    // A kinematic body ignores gravity and recoil, so the pistol stays at its height, four units
    // left of the apple.
    pistol.gameObject().GetComponent<Rigidbody>()->SetBodyType(
        BodyType::Kinematic);  // frozen, as the context menu freezes
    // Both attachments are built as objects in the scene, then handed to the pistol.
    pistol.SetAttachment(BuildTestAmmoBox(scene, AmmoType::Tracer));
    pistol.SetAttachment(BuildTestLaserSight(scene));
}

}  // namespace qb
