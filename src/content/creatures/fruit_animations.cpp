// The fruit humanoids' clips; see fruit_animations.h. Cyclic movements are written as functions
// of the cycle's phase and sampled, poses as a few held keys.
#include "content/creatures/fruit_animations.h"

#include <cmath>
#include <functional>

#include "creatures/humanoid_behaviour.h"

namespace qb {

const char* BodySlotName(BodySlot slot) {
    static constexpr std::array<const char*, kBodySlotCount> kNames = {
        "Head",           "Upper Body",     "Lower Body",      "Upper Arm Front", "Lower Arm Front",
        "Upper Arm Back", "Lower Arm Back", "Upper Leg Front", "Lower Leg Front", "Upper Leg Back",
        "Lower Leg Back"};
    return kNames[static_cast<size_t>(slot)];
}

namespace {
constexpr float kPi = 3.14159265f;
// Parts that carry the body's weight follow their targets firmly: anything softer lets the
// weight fold the legs, anything harder makes the feet hop off the ground at every step.
constexpr float kCarry = 15;
constexpr float kStride = 22;                     // degrees each way from upright
constexpr float kGive = 0;                        // knee give at mid-stance
constexpr float kLift = 55;                       // knee fold of the swinging leg
using Cycle = std::function<float(float phase)>;  // phase 0..1 -> degrees

// A looping track sampled from a cycle function, `samples` keys per period.
PoseTrack Looped(BodySlot slot, float period, const Cycle& angle, float force, int samples = 12) {
    PoseTrack track{slot, {}, force, 0};
    for (int i = 0; i <= samples; ++i) {
        float phase = static_cast<float>(i) / static_cast<float>(samples);
        track.keys.push_back({phase * period, angle(phase)});
    }
    return track;
}

// A held pose: the target jumps to `angle` and the part eases toward it by its force.
PoseTrack Held(BodySlot slot, float angle, float force) {
    return {slot, {{0, angle}}, force, 0};
}

PoseTrack Keys(BodySlot slot, std::vector<PoseKey> keys, float force) {
    return {slot, std::move(keys), force, 0};
}

float Wave(float phase) {
    return std::cos(2 * kPi * phase);
}
float Wrap(float phase) {
    return phase - std::floor(phase);
}

// The legs of a gait: the thigh swings +-stride about `lean`; the knee stays nearly straight
// while the foot is planted (first half) and folds by up to `lift` while it swings forward.
void AddLegs(PoseClip& clip, float period, float stride, float lift, float force, float lean = 0,
             float give = 0) {
    auto thigh = [=](float p) { return lean + stride * Wave(p); };
    auto shin = [=](float p) {
        float q = Wrap(p);
        // A little give at mid-stance keeps the hip from vaulting over the planted leg.
        float knee = q < 0.5f ? 4.0f + give * std::sin(kPi * q / 0.5f)
                              : 4.0f + lift * std::sin(kPi * (q - 0.5f) / 0.5f);
        return thigh(p) - knee;
    };
    clip.tracks.push_back(Looped(BodySlot::UpperLegFront, period, thigh, force));
    clip.tracks.push_back(Looped(BodySlot::LowerLegFront, period, shin, force));
    clip.tracks.push_back(Looped(
        BodySlot::UpperLegBack, period, [=](float p) { return thigh(p + 0.5f); }, force));
    clip.tracks.push_back(Looped(
        BodySlot::LowerLegBack, period, [=](float p) { return shin(p + 0.5f); }, force));
}

// Arms swinging against the legs, the elbows bent by `elbow`.
void AddSwingingArms(PoseClip& clip, float period, float swing, float elbow, float force) {
    auto upper = [=](float p) { return -swing * Wave(p); };
    clip.tracks.push_back(Looped(BodySlot::UpperArmFront, period, upper, force));
    clip.tracks.push_back(Looped(
        BodySlot::LowerArmFront, period, [=](float p) { return upper(p) + elbow; }, force));
    clip.tracks.push_back(Looped(
        BodySlot::UpperArmBack, period, [=](float p) { return upper(p + 0.5f); }, force));
    clip.tracks.push_back(Looped(
        BodySlot::LowerArmBack, period, [=](float p) { return upper(p + 0.5f) + elbow; }, force));
}

void AddArms(PoseClip& clip, float upperFront, float lowerFront, float upperBack, float lowerBack,
             float force) {
    clip.tracks.push_back(Held(BodySlot::UpperArmFront, upperFront, force));
    clip.tracks.push_back(Held(BodySlot::LowerArmFront, lowerFront, force));
    clip.tracks.push_back(Held(BodySlot::UpperArmBack, upperBack, force));
    clip.tracks.push_back(Held(BodySlot::LowerArmBack, lowerBack, force));
}

void AddLegsHeld(PoseClip& clip, float upperFront, float lowerFront, float upperBack,
                 float lowerBack, float force) {
    clip.tracks.push_back(Held(BodySlot::UpperLegFront, upperFront, force));
    clip.tracks.push_back(Held(BodySlot::LowerLegFront, lowerFront, force));
    clip.tracks.push_back(Held(BodySlot::UpperLegBack, upperBack, force));
    clip.tracks.push_back(Held(BodySlot::LowerLegBack, lowerBack, force));
}

PoseClip Clip(int id, std::string name, float length, bool loop, bool extra = false) {
    PoseClip clip;
    clip.id = id;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.isExtra = extra;
    return clip;
}

// Getting up: knees to the chest, the torso pushed up by the legs and arms, then standing.
PoseClip GetUp(int id, const char* name, float torsoStart) {
    PoseClip clip = Clip(id, name, 1.8f, false);
    clip.tracks.push_back(Keys(BodySlot::UpperBody, {{0, torsoStart}, {0.9f, -25}, {1.6f, 0}}, 5));
    clip.tracks.push_back(Keys(BodySlot::LowerBody, {{0, torsoStart}, {0.9f, -10}, {1.6f, 0}}, 5));
    clip.tracks.push_back(Keys(BodySlot::Head, {{0, 0}, {1.6f, 0}}, 5));
    for (BodySlot thigh : {BodySlot::UpperLegFront, BodySlot::UpperLegBack})
        clip.tracks.push_back(Keys(thigh, {{0, 95}, {0.9f, 60}, {1.6f, 0}}, 9));
    for (BodySlot shin : {BodySlot::LowerLegFront, BodySlot::LowerLegBack})
        clip.tracks.push_back(Keys(shin, {{0, -40}, {0.9f, -30}, {1.6f, 0}}, 9));
    for (BodySlot arm : {BodySlot::UpperArmFront, BodySlot::UpperArmBack})
        clip.tracks.push_back(Keys(arm, {{0, 60}, {0.9f, 40}, {1.6f, 0}}, 6));
    for (BodySlot arm : {BodySlot::LowerArmFront, BodySlot::LowerArmBack})
        clip.tracks.push_back(Keys(arm, {{0, 80}, {0.9f, 50}, {1.6f, 10}}, 6));
    return clip;
}

std::vector<PoseClip> MakeClips() {
    std::vector<PoseClip> clips(FruitAnimationIds::kCount);
    auto put = [&](PoseClip clip) { clips[static_cast<size_t>(clip.id)] = std::move(clip); };

    PoseClip walk = Clip(FruitAnimationIds::kWalk, "Walk", 1.0f, true);
    AddLegs(walk, 1.0f, kStride, kLift, kCarry, 0, kGive);
    AddSwingingArms(walk, 1.0f, 18, 20, 6);
    put(std::move(walk));

    // Down into a squat with the feet planted, then the legs slide out onto the ground.
    PoseClip sit = Clip(HumanoidBehaviour::kSitAnimation, "Sit", 1.4f, false);
    for (BodySlot thigh : {BodySlot::UpperLegFront, BodySlot::UpperLegBack})
        sit.tracks.push_back(Keys(thigh, {{0, 45}, {0.7f, 86}, {1.4f, 86}}, kCarry));
    for (BodySlot shin : {BodySlot::LowerLegFront, BodySlot::LowerLegBack})
        sit.tracks.push_back(Keys(shin, {{0, -40}, {0.7f, -8}, {1.4f, 72}}, kCarry));
    AddArms(sit, 25, 55, 15, 45, 5);
    put(std::move(sit));

    // Crouch, then stretch with the arms flung up as the jump impulse comes.
    PoseClip jump = Clip(HumanoidBehaviour::kJumpAnimation, "Jump", 0.9f, false);
    for (BodySlot thigh : {BodySlot::UpperLegFront, BodySlot::UpperLegBack})
        jump.tracks.push_back(Keys(thigh, {{0, 55}, {0.42f, 55}, {0.55f, 8}, {0.9f, 20}}, kCarry));
    for (BodySlot shin : {BodySlot::LowerLegFront, BodySlot::LowerLegBack})
        jump.tracks.push_back(
            Keys(shin, {{0, -40}, {0.42f, -40}, {0.55f, 0}, {0.9f, -20}}, kCarry));
    jump.tracks.push_back(Keys(BodySlot::UpperBody, {{0, -22}, {0.42f, -22}, {0.55f, 0}}, kCarry));
    for (BodySlot arm : {BodySlot::UpperArmFront, BodySlot::UpperArmBack})
        jump.tracks.push_back(Keys(arm, {{0, -35}, {0.42f, -35}, {0.55f, 160}}, 10));
    for (BodySlot arm : {BodySlot::LowerArmFront, BodySlot::LowerArmBack})
        jump.tracks.push_back(Keys(arm, {{0, -20}, {0.42f, -20}, {0.55f, 170}}, 10));
    put(std::move(jump));

    PoseClip falling = Clip(HumanoidBehaviour::kFallingAnimation, "Falling", 0.8f, true);
    falling.tracks.push_back(Looped(
        BodySlot::UpperArmFront, 0.8f, [](float p) { return 150 + 25 * Wave(p); }, 8));
    falling.tracks.push_back(Looped(
        BodySlot::LowerArmFront, 0.8f, [](float p) { return 165 + 30 * Wave(p + 0.2f); }, 8));
    falling.tracks.push_back(Looped(
        BodySlot::UpperArmBack, 0.8f, [](float p) { return -150 - 25 * Wave(p); }, 8));
    falling.tracks.push_back(Looped(
        BodySlot::LowerArmBack, 0.8f, [](float p) { return -165 - 30 * Wave(p + 0.2f); }, 8));
    AddLegs(falling, 0.8f, 25, 50, 10);
    put(std::move(falling));

    PoseClip shock = Clip(FruitAnimationIds::kElectricShock, "Electric Shock", 0.12f, true);
    shock.tracks.push_back(Looped(
        BodySlot::Head, 0.12f, [](float p) { return 12 * Wave(p); }, 25, 4));
    shock.tracks.push_back(Looped(
        BodySlot::UpperBody, 0.12f, [](float p) { return -8 * Wave(p); }, 25, 4));
    shock.tracks.push_back(Looped(
        BodySlot::UpperArmFront, 0.12f, [](float p) { return 70 + 20 * Wave(p); }, 25, 4));
    shock.tracks.push_back(Looped(
        BodySlot::LowerArmFront, 0.12f, [](float p) { return 110 - 25 * Wave(p); }, 25, 4));
    shock.tracks.push_back(Looped(
        BodySlot::UpperArmBack, 0.12f, [](float p) { return -70 - 20 * Wave(p); }, 25, 4));
    shock.tracks.push_back(Looped(
        BodySlot::LowerArmBack, 0.12f, [](float p) { return -110 + 25 * Wave(p); }, 25, 4));
    put(std::move(shock));

    put(GetUp(HumanoidBehaviour::kGetUpForwardAnimation, "Get Up Forward", -60));
    put(GetUp(HumanoidBehaviour::kGetUpBackwardAnimation, "Get Up Backward", 40));

    PoseClip zombie = Clip(7, "Zombie Walk", 1.5f, true);
    AddLegs(zombie, 1.5f, 16, 35, kCarry);
    AddArms(zombie, 88, 92, 80, 86, 6);
    zombie.tracks.push_back(Held(BodySlot::Head, -12, 5));
    put(std::move(zombie));

    PoseClip sinking = Clip(FruitAnimationIds::kSinking, "Sinking", 1.2f, true);
    sinking.tracks.push_back(Looped(
        BodySlot::UpperArmFront, 1.2f, [](float p) { return 150 + 25 * Wave(p); }, 6));
    sinking.tracks.push_back(Looped(
        BodySlot::LowerArmFront, 1.2f, [](float p) { return 160 + 25 * Wave(p); }, 6));
    sinking.tracks.push_back(Looped(
        BodySlot::UpperArmBack, 1.2f, [](float p) { return 150 + 25 * Wave(p + 0.5f); }, 6));
    sinking.tracks.push_back(Looped(
        BodySlot::LowerArmBack, 1.2f, [](float p) { return 160 + 25 * Wave(p + 0.5f); }, 6));
    AddLegs(sinking, 1.2f, 18, 30, 5);
    put(std::move(sinking));

    // Running about with the arms flapping over the head.
    PoseClip panic = Clip(FruitAnimationIds::kBurningPanic, "Burning Panic", 0.55f, true);
    AddLegs(panic, 0.55f, 38, 80, kCarry, 8);
    panic.tracks.push_back(Looped(
        BodySlot::UpperArmFront, 0.55f, [](float p) { return 150 + 30 * Wave(p); }, 10));
    panic.tracks.push_back(Looped(
        BodySlot::LowerArmFront, 0.55f, [](float p) { return 170 + 30 * Wave(p); }, 10));
    panic.tracks.push_back(Looped(
        BodySlot::UpperArmBack, 0.55f, [](float p) { return 150 + 30 * Wave(p + 0.5f); }, 10));
    panic.tracks.push_back(Looped(
        BodySlot::LowerArmBack, 0.55f, [](float p) { return 170 + 30 * Wave(p + 0.5f); }, 10));
    panic.tracks.push_back(Held(BodySlot::UpperBody, -12, kCarry));
    put(std::move(panic));

    PoseClip crouch = Clip(FruitAnimationIds::kTacticalSit, "Tactical Sit", 0.5f, false);
    AddLegsHeld(crouch, 80, 0, -5, -88, kCarry);
    AddArms(crouch, 60, 80, 40, 70, 5);
    put(std::move(crouch));

    // Seen from the side every pose must read by its outline alone: the waving hand swings
    // out in front of the face, the raised hands go straight up, the flexing arms bend up in
    // front of and behind the body, the saluting hand comes back to the brow and the thinking
    // one props the lowered chin.
    PoseClip wave = Clip(11, "Wave", 0.5f, true, true);
    wave.tracks.push_back(Held(BodySlot::UpperArmFront, 115, 9));
    wave.tracks.push_back(Looped(
        BodySlot::LowerArmFront, 0.5f, [](float p) { return 110 + 40 * Wave(p); }, 12, 8));
    wave.tracks.push_back(Held(BodySlot::UpperArmBack, 0, 5));
    wave.tracks.push_back(Held(BodySlot::LowerArmBack, 0, 5));
    wave.tracks.push_back(Held(BodySlot::Head, 8, 4));
    put(std::move(wave));

    PoseClip handsUp = Clip(12, "Hands Up", 0.5f, false, true);
    AddArms(handsUp, 165, 178, 160, 175, 8);
    put(std::move(handsUp));

    PoseClip dance = Clip(13, "Dance", 0.8f, true, true);
    dance.tracks.push_back(Looped(
        BodySlot::UpperArmFront, 0.8f, [](float p) { return 60 + 90 * Wave(p); }, 9));
    dance.tracks.push_back(Looped(
        BodySlot::LowerArmFront, 0.8f, [](float p) { return 110 + 70 * Wave(p); }, 9));
    dance.tracks.push_back(Looped(
        BodySlot::UpperArmBack, 0.8f, [](float p) { return 60 + 90 * Wave(p + 0.5f); }, 9));
    dance.tracks.push_back(Looped(
        BodySlot::LowerArmBack, 0.8f, [](float p) { return 110 + 70 * Wave(p + 0.5f); }, 9));
    dance.tracks.push_back(Looped(
        BodySlot::UpperBody, 0.8f, [](float p) { return 10 * Wave(2 * p); }, kCarry));
    dance.tracks.push_back(Looped(
        BodySlot::Head, 0.8f, [](float p) { return -12 * Wave(2 * p); }, 6));
    dance.tracks.push_back(Looped(
        BodySlot::UpperLegFront, 0.8f, [](float p) { return 10 + 12 * Wave(2 * p); }, kCarry));
    dance.tracks.push_back(Looped(
        BodySlot::LowerLegFront, 0.8f, [](float p) { return -8 + 12 * Wave(2 * p); }, kCarry));
    put(std::move(dance));

    PoseClip kneel = Clip(FruitAnimationIds::kKneel, "Kneel", 0.5f, false, true);
    AddLegsHeld(kneel, 82, 0, -8, -90, kCarry);
    AddArms(kneel, 20, 75, -5, 10, 5);
    kneel.tracks.push_back(Held(BodySlot::Head, -10, 4));
    put(std::move(kneel));

    PoseClip flex = Clip(15, "Flex", 0.5f, false, true);
    AddArms(flex, 85, 170, -85, -170, 9);
    flex.tracks.push_back(Held(BodySlot::UpperBody, 6, kCarry));  // chest out
    flex.tracks.push_back(Held(BodySlot::Head, 6, 4));
    flex.tracks.push_back(Held(BodySlot::UpperLegFront, 12, kCarry));
    flex.tracks.push_back(Held(BodySlot::UpperLegBack, -12, kCarry));
    flex.tracks.push_back(Held(BodySlot::LowerLegFront, 10, kCarry));
    flex.tracks.push_back(Held(BodySlot::LowerLegBack, -10, kCarry));
    put(std::move(flex));

    PoseClip salute = Clip(16, "Salute", 0.5f, false, true);
    salute.tracks.push_back(Held(BodySlot::UpperArmFront, 120, 9));
    // Past straight up the forearm must come round the front: a target set at once would be
    // reached the short way, backwards through the elbow.
    salute.tracks.push_back(
        Keys(BodySlot::LowerArmFront, {{0, 120}, {0.25f, 170}, {0.5f, 200}}, 9));
    salute.tracks.push_back(Held(BodySlot::UpperArmBack, 0, 6));
    salute.tracks.push_back(Held(BodySlot::LowerArmBack, 0, 6));
    salute.tracks.push_back(Held(BodySlot::Head, 5, 4));  // chin up
    put(std::move(salute));

    PoseClip think = Clip(17, "Think", 0.5f, false, true);
    AddArms(think, 20, 150, 10, 85, 6);  // a hand under the chin, the other arm across
    think.tracks.push_back(Held(BodySlot::Head, -22, 4));
    think.tracks.push_back(Held(BodySlot::UpperBody, -6, kCarry));
    put(std::move(think));

    PoseClip bow = Clip(FruitAnimationIds::kBow, "Bow", 0.6f, false, true);
    bow.tracks.push_back(Held(BodySlot::UpperBody, -65, 20));
    bow.tracks.push_back(Held(BodySlot::Head, -80, 6));
    AddArms(bow, -60, -60, -55, -55, 5);
    put(std::move(bow));

    PoseClip run = Clip(HumanoidBehaviour::kRunAnimation, "Run", 0.6f, true);
    AddLegs(run, 0.6f, 36, 85, kCarry, 6);
    AddSwingingArms(run, 0.6f, 40, 85, 9);
    run.tracks.push_back(Held(BodySlot::UpperBody, -10, kCarry));
    put(std::move(run));

    // Slots nobody filled stay plain: an idle pose that moves nothing.
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name.empty())
            clips[i] = Clip(static_cast<int>(i), "Pose " + std::to_string(i), 0.5f, false);
    return clips;
}
}  // namespace

const std::vector<PoseClip>& FruitHumanoidClips() {
    static const std::vector<PoseClip> clips = MakeClips();
    return clips;
}

}  // namespace qb
