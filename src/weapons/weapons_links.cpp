#include "weapons/weapons_links.h"

#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "platform/core/assert.h"
#include "platform/core/scene.h"
#include "tools/context_menu.h"
#include "weapons/physical_bullet_behaviour.h"
#include "weapons/projectile_behaviour.h"
#include "weapons/sharp_behaviour.h"
#include "weapons/sharp_connector.h"
#include "weapons/weapon_behaviour.h"
#include "world/physical_behaviour.h"
#include "world/thing.h"
#include "world/world_links.h"

namespace qb {

void InstallWeaponsLinks() {
    [[maybe_unused]] static bool installed = false;  // read only by the assert
    QB_ASSERT(!installed, "the weapons links were installed twice");
    installed = true;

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

    ContextMenu::AddButtonProvider(ContextMenuSlot::AttachmentRows,
                                   [](ContextMenu&, PhysicalBehaviour& hit) {
                                       if (WeaponBehaviour* gun = hit.weaponBehaviour.Get())
                                           gun->AddDetachButtons();
                                   });

    // A held firearm knows its hand, and the item knows it is a firearm, while it is held.
    HandBehaviour::setWeaponHolder.Install([](Thing& thing, HandBehaviour* hand) {
        WeaponBehaviour* gun = thing.gameObject().GetComponent<WeaponBehaviour>();
        if (!gun) {
            thing.weapon = nullptr;
            return;
        }
        thing.weapon = hand ? gun : nullptr;
        gun->grabbingHand = hand;
    });

    // A held blade knows its holder, so that it never stabs the creature holding it.
    HandBehaviour::setSharpHolder.Install(
        [](Thing& thing, HumanoidBehaviour* holder) -> Component* {
            SharpBehaviour* blade = thing.gameObject().GetComponent<SharpBehaviour>();
            if (blade) blade->connectedHumanoid = holder;
            return blade;
        });

    // An object's PhysicalBehaviour finds the connector that lets blades stick in it.
    WorldLinks::onPhysicalCreated.Add([](PhysicalBehaviour& physical) {
        if (auto* connector = physical.gameObject().GetComponent<SharpConnector>())
            physical.sharpConnector = connector;
    });
}

}  // namespace qb
