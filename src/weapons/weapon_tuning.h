// Recommended hit-scan numbers per gun kind, in this game's units, for the gun templates.
//
// How they were chosen:
// - Push: PhysicalBehaviour::Push adds a force for one physics step, so a struck body gets an
//   impulse of pushForce x 0.02 s (N·s; times the gun's world x-scale). A fruit creature weighs
//   about 60 kg in parts of 2 to 12 kg, and its balance pulls it upright again. A pistol round
//   (150) gives a part 3 N·s: a visible nudge of the torso, never a fall. Twelve shotgun pellets
//   (350 each) land up to 84 N·s over the front of the body at close range, which tips it over.
// - Recoil: an impulse recoilForce (N·s) against the barrel, plus a turn of recoilForce / 10
//   (N·m·s). A 1 kg pistol with 3 leaves at about 3 units/s and comes to rest within a body
//   length on the ground; the heavier guns get more but keep a similar kick speed, so that a
//   single shot of the submachine gun (3.5 on 2 kg) moves it as visibly as one of the rifle.
// - Damage: fruit parts have 100 health; pistol rounds take 25 to 39, so three or four hits
//   kill a part and the creature with it when it is the torso or head. Destruction damage is
//   divided by the distance from the gun, so it is given for a target about 4 units away:
//   a crate (100) takes four or five pistol rounds there, a glass pane (15) one.
// - Penetration: power lumbagoForce against each pierceable object's strength (pillow 0.5,
//   cardboard 1, glass 1, plank 2, book 2, a fruit body part 4); the first object passed is
//   free. Each paid pass also divides the reach by the weakening and takes the distance off,
//   which stops most rounds after two or three objects; the sniper's weakening of 1 only takes
//   the distance off, so with power 30 and reach 200 it passes two creatures standing in a row
//   (about six parts). A pistol round (power 3) passes one part or thin prop and stops in the
//   next body part.
//
//   kind        mass  damage   destr.    push  recoil  pellets spread cooldown range  power
//   pistol      1     25..39   80..120    150     3       1      1     0.15     40     3
//   revolver    1.4   40..59   120..160   220     5       1      0     0.45     45     5
//   shotgun     3.5   12..19   40..60     350     9      12      8     0.8      18     2
//   rifle       3.5   22..33   70..100    160     6       1      2     0.1      55     6
//   sniper      5     90..119  250..300   400    12       1      0     1.2      90    30
//   submachine  2     15..23   50..70     110     3.5     1      4     0.07     35     2
//   (damage ranges are as rolled: the upper bound is one below the stored second value)
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace qb {

class WeaponBehaviour;

struct GunTuning {
    float mass;  // kg the recoil was chosen for
    std::array<int, 2> damage;
    std::array<int, 2> destructionDamage;
    float pushForce;
    float recoilForce;
    int bulletsCount;
    int maxSpreadAngle;  // degrees
    float cooldown;      // seconds
    float distance;      // world units of ray length
    float lumbagoForce;
    float lumbagoDistance;
    float lumbagoDistanceWeakening;  // divisor of the remaining reach after each paid pass
    int lumbagoChance;               // percent
    float woundSize;                 // pixels, half-axis of the middle wound size
    bool criticalShot;
    std::array<int, 2> criticalChance;
    float shakeIntensity;
    float recoilTurn = 0.1f;  // angular recoil impulse per unit of recoilForce
};

namespace weapon_tuning {
// clang-format off
//                                      mass damage     destruction push recoil pellets spread cooldown reach power lumbago weaken chance wound critical chance   shake
inline constexpr GunTuning kPistol     {1, {25, 40},  {80, 121},  150, 3,  1,  1, 0.15f, 40, 3,  30,  5, 70,  2.5f, false, {0, 0},   0.04f, 0.03f};
inline constexpr GunTuning kRevolver   {1.4f, {40, 60},  {120, 161}, 220, 5,  1,  0, 0.45f, 45, 5,  30,  5, 75,  3.0f, true,  {10, 20}, 0.07f, 0.03f};
inline constexpr GunTuning kShotgun    {3.5f, {12, 20},  {40, 61},   350, 9,  12, 8, 0.8f,  18, 2,  12,  5, 60,  1.5f, false, {0, 0},   0.12f, 0.05f};
inline constexpr GunTuning kRifle      {3.5f, {22, 34},  {70, 101},  160, 6,  1,  2, 0.1f,  55, 6,  40,  5, 75,  2.5f, false, {0, 0},   0.05f, 0.05f};
inline constexpr GunTuning kSniper     {5, {90, 120}, {250, 301}, 400, 12, 1,  0, 1.2f,  90, 30, 200, 1, 100, 3.5f, true,  {40, 60}, 0.15f, 0.1f};
inline constexpr GunTuning kSubmachine {2, {15, 24},  {50, 71},   110, 3.5f, 1,  4, 0.07f, 35, 2,  25,  5, 65,  2.0f, false, {0, 0},   0.03f, 0.03f};
// clang-format on
}  // namespace weapon_tuning

// Copies a tuning into a gun, with wound sizes around woundSize and critical sizes twice that.
void ApplyTuning(WeaponBehaviour& gun, const GunTuning& tuning);

}  // namespace qb
