#include "weapons/weapon_behaviour.h"

#include "weapons/weapon_attachment_behaviour.h"

namespace qb {

const char* AmmoTypeName(AmmoType type) {
    switch (type) {
        case AmmoType::Default:
            return "Default";
        case AmmoType::Incendiary:
            return "Incendiary";
        case AmmoType::Explosive:
            return "Explosive";
        case AmmoType::Tracer:
            return "Tracer";
        case AmmoType::Shock:
            return "Shock";
    }
    return "Default";
}

WeaponBehaviour::WeaponBehaviour() {}
void WeaponBehaviour::Interact() {}
void WeaponBehaviour::Shoot() {}
std::vector<RaycastHit> WeaponBehaviour::RayHit() {
    return {};
}
int WeaponBehaviour::GetSpreadAngle() {
    return 0;
}
void WeaponBehaviour::SpawnTracer(Vec2) {}
void WeaponBehaviour::MakeSound() {}
void WeaponBehaviour::PlayReloadSound() {}
void WeaponBehaviour::PlaySleeveParticle() {}
void WeaponBehaviour::DisableAnimatedParts() {}
void WeaponBehaviour::SetAttachment(WeaponAttachmentBehaviour&) {}
void WeaponBehaviour::DetachAttachment(WeaponAttachmentBehaviour&) {}
void WeaponBehaviour::AddDetachButtons() {}
float WeaponBehaviour::FacingSign() const {
    return 1;
}
bool WeaponBehaviour::TracersOn() const {
    return false;
}
void WeaponBehaviour::Awake() {}
void WeaponBehaviour::Start() {}
void WeaponBehaviour::OnDestroy() {}

}  // namespace qb
