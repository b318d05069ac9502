#include "weapons/weapon_attachment_behaviour.h"

namespace qb {

void WeaponAttachmentBehaviour::AttachCooldown() {}
WeaponBehaviour* WeaponAttachmentBehaviour::AttachedWeapon() const {
    return nullptr;
}
void WeaponAttachmentBehaviour::Awake() {}
void WeaponAttachmentBehaviour::Start() {}
void WeaponAttachmentBehaviour::Update() {}
void WeaponAttachmentBehaviour::OnCollisionEnter(const Collision&) {}

}  // namespace qb
