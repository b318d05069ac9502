#include "weapons/gun_effects.h"

namespace qb {

ParticleSystem& AddMuzzleFlash(GameObject& barrel, const MuzzleFlashOptions&) {
    return barrel.AddComponent<ParticleSystem>();
}
ParticleSystem& AddSpentCases(GameObject& ejectionPort, const SpentCaseOptions&) {
    return ejectionPort.AddComponent<ParticleSystem>();
}
void RegisterGunEffectTemplates() {}

}  // namespace qb
