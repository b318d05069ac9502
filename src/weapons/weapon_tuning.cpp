/*
 * Copies one row of gun numbers onto a gun and derives its wound sizes from a single half-axis;
 * the row's mass is not applied here.
 */
#include "weapons/weapon_tuning.h"

#include "weapons/weapon_behaviour.h"

namespace qb {

void ApplyTuning(WeaponBehaviour& gun, const GunTuning& t) {
    gun.damage = t.damage;
    gun.destructionDamage = {t.destructionDamage[0], t.destructionDamage[1]};
    gun.pushForce = t.pushForce;
    gun.recoilForce = t.recoilForce;
    gun.recoilTurn = t.recoilTurn;
    gun.bulletsCount = t.bulletsCount;
    gun.maxSpreadAngle = t.maxSpreadAngle;
    gun.cooldown = t.cooldown;
    gun.distance = t.distance;
    gun.lumbagoForce = t.lumbagoForce;
    gun.lumbagoDistance = t.lumbagoDistance;
    gun.lumbagoDistanceWeakening = t.lumbagoDistanceWeakening;
    gun.lumbagoChance = t.lumbagoChance;
    const float r = t.woundSize;
    // One round size and two ovals, one wide and one tall: 2.5 gives 2.5 x 2.5, 3 x 2 and 2 x 3.
    gun.radius = {{r, r}, {r + 0.5f, r - 0.5f}, {r - 0.5f, r + 0.5f}};
    gun.criticalShot = t.criticalShot;
    gun.criticalChance = t.criticalChance;
    // For 2.5 these are 5 x 5 and 6 x 4.
    gun.criticalShotRadius = {{r * 2, r * 2}, {r * 2 + 1, r * 2 - 1}};
    gun.shakeIntensity = t.shakeIntensity;
}

}  // namespace qb
