// The movements and poses of the fruit humanoids, as data: for each animation id, how long its
// clip runs, whether it loops, and for each body slot the world angles (degrees, facing right,
// counter-clockwise positive) its target takes over time and how hard the part follows them.
// Angles: a limb hanging straight down is 0; a leg or arm swung forward (toward the facing) is
// positive, an arm raised straight up is 180; a torso leaning forward is negative.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qb {

enum class BodySlot {
    Head,
    UpperBody,
    LowerBody,
    UpperArmFront,
    LowerArmFront,
    UpperArmBack,
    LowerArmBack,
    UpperLegFront,
    LowerLegFront,
    UpperLegBack,
    LowerLegBack,
};
inline constexpr int kBodySlotCount = 11;

// Names of the animation rig's targets, one per slot (the rig's children).
const char* BodySlotName(BodySlot slot);

struct PoseKey {
    float time = 0;   // seconds into the clip
    float angle = 0;  // degrees, world, facing right
};

struct PoseTrack {
    BodySlot slot = BodySlot::Head;
    std::vector<PoseKey> keys;
    float animForce = 10;      // fraction of the remaining angle per second
    float balancingForce = 0;  // 0 keeps the part's own balance strength
};

struct PoseClip {
    int id = 0;
    std::string name;  // trigger and animator state name
    float length = 1;  // seconds
    bool loop = false;
    bool isExtra = false;  // offered under "More Poses >"
    std::vector<PoseTrack> tracks;
};

// Animation ids of the fruit humanoids (the shared ones come from HumanoidBehaviour).
namespace FruitAnimationIds {
inline constexpr int kWalk = 0;
inline constexpr int kElectricShock = 4;
inline constexpr int kSinking = 8;
inline constexpr int kBurningPanic = 9;
inline constexpr int kTacticalSit = 10;
inline constexpr int kKneel = 14;
inline constexpr int kBow = 18;
inline constexpr int kCount = 20;
}  // namespace FruitAnimationIds

// Every animation of a fruit humanoid, indexed by id (kCount entries).
const std::vector<PoseClip>& FruitHumanoidClips();

}  // namespace qb
