// Clip-on part sounds; see gun_part_sounds.h.
#include "content/items/gun_part_sounds.h"

#include "platform/core/game_object.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "weapons/weapon_behaviour.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

void Play(Component& part, const AudioClip& clip) {
    // An object without a PhysicalBehaviour simply stays silent.
    if (auto* pb = part.gameObject().GetComponent<PhysicalBehaviour>()) pb->MakeSound(clip);
}

}  // namespace

void GunPartSounds::Awake() {
    // An attachment set beforehand is kept; only an empty one is looked up.
    if (!attachment) attachment = gameObject().GetComponent<WeaponAttachmentBehaviour>();
}

void GunPartSounds::Fitted() {
    Play(*this, fitted);
    if (!reloadsGun) return;
    // The reload sound needs both an attachment and a gun it is currently attached to; if either
    // is null, only the snap is heard.
    if (const WeaponAttachmentBehaviour* part = attachment.Get())
        if (WeaponBehaviour* gun = part->AttachedWeapon()) gun->PlayReloadSound();
}

void GunPartSounds::Freed() {
    Play(*this, freed);
}

void GunPartSounds::Switched() {
    Play(*this, switched);
}

}  // namespace qb
