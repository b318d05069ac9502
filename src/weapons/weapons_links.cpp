#include "weapons/weapons_links.h"

#include "platform/core/assert.h"
#include "tools/context_menu.h"
#include "weapons/weapon_behaviour.h"
#include "world/physical_behaviour.h"
#include "world/thing.h"

#if __has_include("creatures/hand_behaviour.h")
#include "creatures/hand_behaviour.h"
#define QB_HAS_HANDS 1
#endif

namespace qb {

void InstallWeaponsLinks() {
    [[maybe_unused]] static bool installed = false;  // read only by the assert
    QB_ASSERT(!installed, "the weapons links were installed twice");
    installed = true;

    ContextMenu::AddButtonProvider(ContextMenuSlot::AttachmentRows,
                                   [](ContextMenu&, PhysicalBehaviour& hit) {
                                       if (WeaponBehaviour* gun = hit.weaponBehaviour.Get())
                                           gun->AddDetachButtons();
                                   });

#ifdef QB_HAS_HANDS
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
#endif
}

}  // namespace qb
