// The fruit humanoid templates; see fruit_humanoid.h.
//
// Joint angles follow the hinge: the parent's turn relative to the part. Facing right, a thigh
// swung forward or a bent elbow reads negative, a bent knee or a torso bent forward positive.
#include "content/creatures/fruit_humanoid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "content/art/art_units.h"
#include "content/creatures/creature_atlas.h"
#include "content/creatures/creature_icons.h"
#include "content/creatures/creature_variants.h"
#include "content/creatures/emote_set.h"
#include "content/creatures/fruit_animations.h"
#include "content/creatures/fruit_juice.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "creatures/bone.h"
#include "creatures/creature_face.h"
#include "creatures/entity_connection.h"
#include "creatures/fire_damage.h"
#include "creatures/hand_behaviour.h"
#include "creatures/hopping_gait.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/idle_life.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"

namespace qb {

FruitBodyPlan ApplePlan() {
    return {"Apple", FruitKind::Apple, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 11};
}
FruitBodyPlan OrangePlan() {
    return {"Orange", FruitKind::Orange, 2, 0.94f, 1.1f, 1.08f, 1.04f, 1.1f, 23};
}
FruitBodyPlan LemonPlan() {
    return {"Lemon", FruitKind::Lemon, 3, 1.05f, 0.9f, 0.9f, 1.2f, 0.9f, 37};
}
FruitBodyPlan WatermelonPlan() {
    return {"Watermelon Fellow", FruitKind::Watermelon, 5, 1.14f, 1.3f, 1.25f, 1.1f, 1.7f, 41};
}

namespace {

constexpr float kBodyMiddle = 0.95f;     // the root's height above the feet (apple)
constexpr float kLimbBreakForce = 9000;  // N: a limb tears off under a violent pull
constexpr float kHeadBreakForce = 15000;
constexpr int kOrderBase = 20;
// Parts are made heavier to turn than their shapes say, so that the turn each balancing step
// asks for is not undone by the joints pulling on the part (see BodyPlan's notes).
constexpr float kPartInertiaScale = 8;
// What a round spends to pass through a body part: more than a pistol round carries.
constexpr float kPartPierceStrength = 4;  // sorting orders of the creature's pictures start here

// One body part of the apple; the other fruit scale it.
struct PartPlan {
    BodySlot slot;
    BodyPartKind kind;
    float width, height;  // units
    float centerY;        // above the feet
    float mass;           // kg
    int parent;           // index in the plan, -1 for the root
    float jointY;         // where it hangs on its parent, above the feet
    JointAngleLimits limits;
    bool canBreak;
    int order;  // drawing order among the parts, back to front
};

// Back limbs first so indices of parents come before their children.
const std::array<PartPlan, kBodySlotCount>& BodyPlan() {
    // One row per part, read as a table.
    // clang-format off
    static const std::array<PartPlan, kBodySlotCount> plan = {{
        {BodySlot::LowerBody, BodyPartKind::LowerBody, 0.5f, 0.32f, 1.0f, 10.0f, -1, 0, {}, false, 6},
        {BodySlot::UpperBody, BodyPartKind::UpperBody, 0.56f, 0.42f, 1.3f, 12.0f, 0, 1.13f, {-30, 80}, false, 7},
        {BodySlot::Head, BodyPartKind::Head, 0.68f, 0.6f, 1.67f, 5.0f, 1, 1.49f, {-45, 45}, true, 8},
        {BodySlot::UpperArmBack, BodyPartKind::UpperArm, 0.18f, 0.4f, 1.27f, 2.5f, 1, 1.44f, {-178, 115}, true, 1},
        {BodySlot::LowerArmBack, BodyPartKind::LowerArm, 0.16f, 0.38f, 0.9f, 2.0f, 3, 1.08f, {-160, 25}, true, 0},
        {BodySlot::UpperLegBack, BodyPartKind::UpperLeg, 0.24f, 0.48f, 0.7f, 7.0f, 0, 0.9f, {-140, 45}, true, 3},
        {BodySlot::LowerLegBack, BodyPartKind::LowerLeg, 0.21f, 0.5f, 0.25f, 5.0f, 5, 0.47f, {-5, 140}, true, 2},
        {BodySlot::UpperLegFront, BodyPartKind::UpperLeg, 0.24f, 0.48f, 0.7f, 7.0f, 0, 0.9f, {-140, 45}, true, 10},
        {BodySlot::LowerLegFront, BodyPartKind::LowerLeg, 0.21f, 0.5f, 0.25f, 5.0f, 7, 0.47f, {-5, 140}, true, 9},
        {BodySlot::UpperArmFront, BodyPartKind::UpperArm, 0.18f, 0.4f, 1.27f, 2.5f, 1, 1.44f, {-178, 115}, true, 12},
        {BodySlot::LowerArmFront, BodyPartKind::LowerArm, 0.16f, 0.38f, 0.9f, 2.0f, 9, 1.08f, {-160, 25}, true, 11},
    }};
    // clang-format on
    return plan;
}

// Balance strength per slot (fraction of the remaining angle per second).
float BalanceForce(BodySlot slot) {
    switch (slot) {
        case BodySlot::Head:
            return 8;
        case BodySlot::UpperBody:
        case BodySlot::LowerBody:
            return 10;
        case BodySlot::UpperLegFront:
        case BodySlot::UpperLegBack:
        case BodySlot::LowerLegFront:
        case BodySlot::LowerLegBack:
            return 10;
        default:
            return 3;  // arms hang loosely
    }
}

bool IsTorso(BodySlot slot) {
    return slot == BodySlot::UpperBody || slot == BodySlot::LowerBody;
}
bool IsHead(BodySlot slot) {
    return slot == BodySlot::Head;
}
bool IsFoot(BodySlot slot) {
    return slot == BodySlot::LowerLegFront || slot == BodySlot::LowerLegBack;
}

struct ScaledPart {
    Vec2 size;
    float centerY, jointY, mass;
};

ScaledPart Scaled(const PartPlan& p, const FruitBodyPlan& plan) {
    ScaledPart s;
    float w = p.width, h = p.height;
    if (IsHead(p.slot)) {
        w *= plan.headWidth;
        h *= plan.headHeight;
    } else if (IsTorso(p.slot)) {
        w *= plan.width;
    } else {
        w *= std::sqrt(plan.width);
    }
    s.size = {w * plan.scale, h * plan.scale};
    s.centerY = (p.centerY - kBodyMiddle) * plan.scale;
    s.jointY = (p.jointY - kBodyMiddle) * plan.scale;
    // The head rests on the neck whatever its height.
    if (IsHead(p.slot)) s.centerY = s.jointY - 0.06f * plan.scale + s.size.y * 0.5f;
    s.mass = p.mass * plan.mass;
    return s;
}

int Pixels(float units) {
    return std::max(4, static_cast<int>(std::lround(units * kPixelsPerUnit)));
}

struct PartSprites {
    CreaturePartArt art;
    SpritePtr skin, bone;
};

// Pictures are painted once per fruit, part and size and shared by every copy: wounds paint
// private copies. A live creature's head is painted without its face, which it wears as a
// picture of its own (see AddFace); the one-piece pictures of the inventory keep it.
const PartSprites& SpritesOf(FruitKind fruit, BodyPartKind kind, int w, int h, uint32_t seed,
                             bool withFace = false) {
    static std::map<std::tuple<int, int, int, int, uint32_t, bool>, PartSprites> cache;
    auto key =
        std::make_tuple(static_cast<int>(fruit), static_cast<int>(kind), w, h, seed, withFace);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    PartSprites sprites;
    sprites.art = PaintCreaturePart(fruit, kind, w, h, seed, withFace);
    sprites.skin = Sprite::Create(Texture::FromImage(sprites.art.skin), {0.5f, 0.5f},
                                  static_cast<float>(kPixelsPerUnit));
    sprites.bone = Sprite::Create(Texture::FromImage(sprites.art.bone), {0.5f, 0.5f},
                                  static_cast<float>(kPixelsPerUnit));
    for (const SpritePtr& sprite : {sprites.skin, sprites.bone})
        if (sprite) DrawFromCreatureAtlas(sprite->texture());
    return cache.emplace(key, std::move(sprites)).first->second;
}

// One face picture per expression, painted once per fruit, part and size.
const std::array<SpritePtr, kFaceExpressionCount>& FacePictures(FruitKind fruit, BodyPartKind kind,
                                                                int w, int h) {
    static std::map<std::tuple<int, int, int, int>, std::array<SpritePtr, kFaceExpressionCount>>
        cache;
    auto key = std::make_tuple(static_cast<int>(fruit), static_cast<int>(kind), w, h);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::array<SpritePtr, kFaceExpressionCount> pictures;
    for (int i = 0; i < kFaceExpressionCount; ++i)
        pictures[static_cast<size_t>(i)] =
            Sprite::Create(Texture::FromImage(PaintCreatureFacePicture(
                               fruit, kind, w, h, static_cast<FaceExpression>(i))),
                           {0.5f, 0.5f}, static_cast<float>(kPixelsPerUnit));
    for (const SpritePtr& picture : pictures)
        if (picture) DrawFromCreatureAtlas(picture->texture());
    return cache.emplace(key, std::move(pictures)).first->second;
}

uint32_t SeedOf(const FruitBodyPlan& plan, BodySlot slot) {
    // Front and back limbs share their pictures.
    uint32_t s = static_cast<uint32_t>(slot);
    if (slot == BodySlot::UpperArmFront) s = static_cast<uint32_t>(BodySlot::UpperArmBack);
    if (slot == BodySlot::LowerArmFront) s = static_cast<uint32_t>(BodySlot::LowerArmBack);
    if (slot == BodySlot::UpperLegFront) s = static_cast<uint32_t>(BodySlot::UpperLegBack);
    if (slot == BodySlot::LowerLegFront) s = static_cast<uint32_t>(BodySlot::LowerLegBack);
    return plan.seed * 97u + s;
}

ItemBody PartBody(float mass, Vec2 size, bool round) {
    ItemBody body;
    body.mass = mass;
    body.drag = 0.4f;  // applied while standing (Grounded), 0 in the air
    body.angularDrag = 0.5f;
    float radius = std::min(size.x, size.y) * (round ? 0.49f : 0.3f);
    body.shape = round ? ItemShape::Circle(radius) : ItemShape::Box(size, radius);
    body.surface = {1, 0.9f, 0.05f};
    body.sounds = {SoundMaterial::Flesh, ImpactStrength::Soft};
    body.soundSpeed = 2.5f;
    return body;
}

// Impact thresholds on our scale. Box2D caps speeds at 100 units/s and our heaviest prop is a
// 60 kg anvil: dropped from the top of the screen onto a head it lands about 200 N·s, a 40 kg
// slab about 170, while a walking or running step never passes 20 on any part. The creature
// defaults (bruise 200, open wound 300, knockout 1000) assume heavier hits than that world can
// make, so the fruits keep their ratios on this scale instead: a dropped crate bruises, a heavy
// blow opens the skin and knocks out, and walking never hurts.
constexpr int kBruiseThreshold = 40;
constexpr int kCriticalBruiseThreshold = 60;
constexpr float kKnockOutStrength = 150;
// Whole seconds [min, max) a knockout lasts: short enough that a creature pushed over is up
// again within ten seconds, get-up included.
constexpr std::array<int, 2> kKnockoutTime{3, 7};
// Units from the palm that a hand reaches for an item: from a hanging arm down to what lies at
// the feet (the apple's palm is 0.75 above them), not what stands a step away.
constexpr float kHandReach = 0.9f;

std::vector<PhysicalDamage> ImpactDamage() {
    return {{50, 10, 0, true}, {100, 25, 0, true}, {200, 45, 0, true}};
}

struct BuiltPart {
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
    PhysicalBehaviour* physical = nullptr;
    LivingBehaviour* living = nullptr;
    LivingPart* part = nullptr;
    EntityConnection* connection = nullptr;
    HingeJoint* joint = nullptr;
    FireDamage* fire = nullptr;
};

// Skin, bone, body and the creature components of one part; joints come later.
BuiltPart BuildPart(Scene& scene, Transform& root, const FruitBodyPlan& plan, FruitKind fruit,
                    BodyPartKind kind, BodySlot slot, Vec2 size, Vec2 center, float mass, int order,
                    bool round) {
    BuiltPart built;
    GameObject& object = scene.CreateObject(std::string(BodySlotName(slot)), &root);
    object.transform().SetLocalPosition(center);
    int w = Pixels(size.x), h = Pixels(size.y);
    const PartSprites& sprites = SpritesOf(fruit, kind, w, h, SeedOf(plan, slot));
    auto& skin = object.AddComponent<SpriteRenderer>(sprites.skin);
    skin.sortingOrder = kOrderBase + order * 2 + 1;
    GameObject& boneObject = scene.CreateObject("Bone", &object.transform());
    auto& boneRenderer = boneObject.AddComponent<SpriteRenderer>(sprites.bone);
    boneRenderer.sortingOrder = kOrderBase + order * 2;
    Bone& bone = boneObject.AddComponent<Bone>();

    ItemPicture picture{sprites.art.skin, sprites.skin};
    // Colliders sit inside the outline margin of the picture.
    Vec2 shape = {size.x - 2.0f / kPixelsPerUnit, size.y - 2.0f / kPixelsPerUnit};
    built.physical = &AddItemBody(object, PartBody(mass, shape, round), picture);
    built.body = object.GetComponent<Rigidbody>();
    built.body->SetInertiaScale(kPartInertiaScale);
    built.collider = object.GetComponent<Collider>();
    auto& wounds = object.AddComponent<WoundBehaviour>();
    wounds.woundColor = FruitLookOf(fruit).juice;
    wounds.woundParticle = JuiceTemplate(fruit);
    wounds.bone = &bone;
    built.living = &object.AddComponent<LivingBehaviour>();
    built.living->statisticID = plan.statisticID;
    built.living->physicalDamage = ImpactDamage();
    built.living->bruiseThreshold = kBruiseThreshold;
    built.living->criticalBruiseThreshold = kCriticalBruiseThreshold;
    built.part = &object.AddComponent<LivingPart>();
    built.connection = &object.AddComponent<EntityConnection>();
    built.fire = &object.AddComponent<FireDamage>();
    AddPierceable(object, kPartPierceStrength);
    AddStabbable(object);
    built.object = &object;
    return built;
}

// The wet rip of a fruit limb coming off; each call gives the next variation, so the limbs
// of one creature tear differently.
AudioClip BreakSound() {
    return NextVariation("fruit_tear");
}

// The rig: one target per slot whose world angle the animated parts follow, and the animator
// that turns the targets through the clips.
Animator& BuildRig(Scene& scene, Transform& root, std::array<GameObject*, kBodySlotCount>& targets,
                   const std::vector<PoseClip>& clips) {
    GameObject& rig = scene.CreateObject("Animation Rig", &root);
    for (int i = 0; i < kBodySlotCount; ++i)
        targets[static_cast<size_t>(i)] =
            &scene.CreateObject(BodySlotName(static_cast<BodySlot>(i)), &rig.transform());
    Animator& animator = rig.AddComponent<Animator>();
    animator.AddState({"Idle", nullptr, 1, ""});
    for (const PoseClip& pose : clips) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = pose.name;
        clip->length = pose.length;
        clip->loop = pose.loop;
        for (const PoseTrack& track : pose.tracks) {
            std::vector<Keyframe> keys;
            size_t n = track.keys.size();
            for (size_t k = 0; k < n; ++k) {
                // Catmull-Rom slopes; a loop wraps around, a pose rests at its ends.
                float slope = 0;
                if (n > 2 && (pose.loop || (k > 0 && k + 1 < n))) {
                    size_t prev = k > 0 ? k - 1 : n - 2;
                    size_t next = k + 1 < n ? k + 1 : 1;
                    float dt = track.keys[next].time - track.keys[prev].time;
                    if (dt <= 0) dt += pose.length;
                    slope = (track.keys[next].angle - track.keys[prev].angle) / dt;
                }
                keys.push_back({track.keys[k].time, track.keys[k].angle, slope, slope});
            }
            clip->tracks.push_back(AnimationTrack::LocalRotation(BodySlotName(track.slot),
                                                                 AnimationCurve(std::move(keys))));
        }
        animator.AddState({pose.name, clip, 1, ""});
        animator.AddTransition({"", pose.name, pose.name});
    }
    animator.AddTransition({"", "Idle", "Idle"});
    animator.SetDefaultState("Idle");
    return animator;
}

// The animation records: each track's slot follows its target with the track's force.
std::vector<Animation> AnimationsFor(const std::vector<PoseClip>& clips,
                                     const std::array<LivingPart*, kBodySlotCount>& parts) {
    std::vector<Animation> animations;
    for (const PoseClip& pose : clips) {
        Animation animation;
        animation.animationName = pose.name;
        animation.isExtraAnimation = pose.isExtra;
        for (const PoseTrack& track : pose.tracks) {
            LivingPart* part = parts[static_cast<size_t>(track.slot)];
            if (!part) continue;
            AnimatedPart animated;
            animated.livingPart = part;
            animated.balancingForce = track.balancingForce;
            animated.isChangeAnimationForce = true;
            animated.animationForce = track.animForce;
            animated.isAnimated = true;
            animation.animatedParts.push_back(animated);
        }
        animations.push_back(std::move(animation));
    }
    return animations;
}

// The face over the head's skin: same size and pivot, drawn right after the skin at its order.
CreatureFace& AddFace(Scene& scene, const BuiltPart& head, FruitKind fruit, BodyPartKind kind,
                      Vec2 size, HumanoidBehaviour& human) {
    GameObject& object = scene.CreateObject("Face", &head.object->transform());
    const auto& pictures = FacePictures(fruit, kind, Pixels(size.x), Pixels(size.y));
    auto& renderer = object.AddComponent<SpriteRenderer>(pictures[0]);
    if (const auto* skin = head.object->GetComponent<SpriteRenderer>())
        renderer.sortingOrder = skin->sortingOrder;
    auto& face = object.AddComponent<CreatureFace>();
    face.pictures = pictures;
    face.emoteFaces = EmoteFaces();
    face.renderer = &renderer;
    face.head = head.living;
    face.humanoid = &human;
    face.pixelsPerUnit = static_cast<float>(kPixelsPerUnit);
    return face;
}

// A hand at the end of a lower arm: its palm a little inside the arm's end, where items are
// held.
void AddHand(Scene& scene, LivingPart& arm, const ScaledPart& size, float scale) {
    GameObject& palm = scene.CreateObject("Grab Zone", &arm.transform());
    palm.transform().SetLocalPosition({0, -size.size.y * 0.5f + 0.05f * scale});
    auto& hand = arm.gameObject().AddComponent<HandBehaviour>();
    hand.armPart = &arm;
    hand.grabZone = &palm;
    hand.radius = kHandReach * scale;
    arm.handBehaviour = &hand;
    arm.thisHandBehaviour = &hand;
}

void WireDrag(PhysicalBehaviour& physical, HumanoidBehaviour& human) {
    physical.onDrag.AddListener(human, &HumanoidBehaviour::OnPartDragged);
    physical.onDragEnded.AddListener(human, &HumanoidBehaviour::OnPartDragEnded);
}

}  // namespace

GameObject& BuildFruitHumanoid(Scene& scene, const FruitBodyPlan& plan) {
    RegisterJuiceTemplates();
    GameObject& root = scene.CreateObject(plan.name);
    auto& mediator = root.AddComponent<ObjectMediator>();
    const auto& layout = BodyPlan();
    std::array<BuiltPart, kBodySlotCount> built{};
    std::array<ScaledPart, kBodySlotCount> scaled{};
    for (size_t i = 0; i < layout.size(); ++i) {
        const PartPlan& p = layout[i];
        scaled[i] = Scaled(p, plan);
        bool round = IsHead(p.slot) && plan.fruit != FruitKind::Lemon;
        built[i] =
            BuildPart(scene, root.transform(), plan, plan.fruit, p.kind, p.slot, scaled[i].size,
                      {0, scaled[i].centerY}, scaled[i].mass, p.order, round);
    }
    auto indexOf = [&](BodySlot slot) {
        for (size_t i = 0; i < layout.size(); ++i)
            if (layout[i].slot == slot) return i;
        return size_t{0};
    };
    BuiltPart& upper = built[indexOf(BodySlot::UpperBody)];
    BuiltPart& head = built[indexOf(BodySlot::Head)];

    HumanoidBehaviour& human = upper.object->AddComponent<HumanoidBehaviour>();
    auto& emotes = upper.object->AddComponent<HumanoidEmoteController>();
    emotes.humanoidBehaviour = &human;
    human.emoteController = &emotes;
    AddEmotes(emotes, head.object->transform(), plan.fruit);
    CreatureFace& face = AddFace(scene, head, plan.fruit, BodyPartKind::Head,
                                 scaled[indexOf(BodySlot::Head)].size, human);

    const std::vector<PoseClip>& clips = FruitHumanoidClips();
    std::array<GameObject*, kBodySlotCount> targets{};
    Animator& animator = BuildRig(scene, root.transform(), targets, clips);

    std::array<LivingPart*, kBodySlotCount> bySlot{};
    for (size_t i = 0; i < layout.size(); ++i) {
        const PartPlan& p = layout[i];
        BuiltPart& b = built[i];
        LivingPart& part = *b.part;
        bySlot[static_cast<size_t>(p.slot)] = &part;
        part.humanBeh = &human;
        part.stabilizing = IsFoot(p.slot);
        part.isGlobalGrounded = true;  // a fresh creature balances at once, even dropped
        part.targetRotation = 0;
        part.force = BalanceForce(p.slot);
        part.animForce = 10;
        part.canBeKnockedOut = IsHead(p.slot) || IsTorso(p.slot);
        part.knockOutStrength = kKnockOutStrength;
        part.knockoutTime = kKnockoutTime;
        // The jump lifts the trunk: impulses on the light limbs would spin the body.
        part.applyJumpForce = IsHead(p.slot) || IsTorso(p.slot);
        part.target = targets[static_cast<size_t>(p.slot)];
        part.canBreak = p.canBreak;
        part.breakSound = BreakSound();
        part.breakWoundRadius = {{4, 4}, {5, 4}, {4, 5}};
        b.fire->isHumanoid = true;
        b.fire->humanoidBehaviour = &human;
        b.fire->animationID = FruitAnimationIds::kBurningPanic;
        human.bodyParts.emplace_back(b.collider);
        human.bodyPartsBeh.emplace_back(&part);
        if (part.stabilizing) human.foots.emplace_back(&part);
        b.connection->humanoidBehaviour = &human;
        WireDrag(*b.physical, human);
        if (p.parent < 0) continue;
        // The hinge to the parent, at a point on the body's centre line so that mirroring the
        // creature leaves every joint in place.
        BuiltPart& parent = built[static_cast<size_t>(p.parent)];
        auto& joint = b.object->AddComponent<HingeJoint>();
        joint.SetConnectedBody(parent.body);
        joint.SetAnchor({0, scaled[i].jointY - scaled[i].centerY});
        joint.SetLimits(p.limits);
        joint.SetUseLimits(true);
        // The waist holds whatever happens: only a limb or the head is torn off.
        if (p.slot != BodySlot::UpperBody)
            joint.SetBreakForce(IsHead(p.slot) ? kHeadBreakForce : kLimbBreakForce);
        b.joint = &joint;
        GameObject& connection = scene.CreateObject("Joint Point", &b.object->transform());
        connection.transform().SetLocalPosition({0, scaled[i].jointY - scaled[i].centerY});
        part.partConnection = &connection;
        b.connection->partConnection = &connection;
        // Graph of the whole-body effects: both ends know the joint.
        b.connection->connectedJoints.emplace_back(&joint);
        b.connection->connections.emplace_back(parent.connection);
        parent.connection->connectedJoints.emplace_back(&joint);
        parent.connection->connections.emplace_back(b.connection);
        // The knockout tree follows the joints out from the pelvis.
        parent.part->childParts.emplace_back(&part);
    }
    // Life: the head stands for the creature, and its death takes the body with it (through
    // the pelvis); otherwise a part's death takes the parts hanging from it.
    LivingBehaviour* headLiving = head.living;
    BuiltPart& pelvis = built[indexOf(BodySlot::LowerBody)];
    headLiving->childParts.emplace_back(pelvis.living);
    for (size_t i = 0; i < layout.size(); ++i) {
        const PartPlan& p = layout[i];
        if (p.parent < 0 || IsHead(p.slot)) continue;
        built[static_cast<size_t>(p.parent)].living->childParts.emplace_back(built[i].living);
    }
    for (auto& b : built) b.living->emoteController = &emotes;
    // Foam on any part puts the whole creature out: one part left burning would light the rest
    // again the moment their cooldown ends, and a panicking fruit does not hold still to be
    // sprayed limb by limb.
    for (auto& b : built)
        for (auto& other : built)
            if (&other != &b) b.fire->additionalExtinguishing.emplace_back(other.fire);

    // The pelvis is the root of the knockout tree; the upper body tells whether it is upright.
    LivingPart& main = *pelvis.part;
    main.getRotationFrom = upper.object;
    main.getUpAngles = {325, 35};
    human.mainLivingPart = &main;
    human.mainLivingBehaviour = headLiving;
    human.armsToControl = {bySlot[static_cast<size_t>(BodySlot::LowerArmFront)],
                           bySlot[static_cast<size_t>(BodySlot::LowerArmBack)]};
    for (BodySlot slot : {BodySlot::LowerArmFront, BodySlot::LowerArmBack})
        AddHand(scene, *bySlot[static_cast<size_t>(slot)], scaled[indexOf(slot)], plan.scale);
    human.controlSprite = CreatureIconSprite(plan.fruit);
    human.animator = &animator;
    human.animations = AnimationsFor(clips, bySlot);
    human.walkAnimationID = FruitAnimationIds::kWalk;
    human.sinkingAnimationID = FruitAnimationIds::kSinking;
    human.electrickShockAnimationID = FruitAnimationIds::kElectricShock;
    human.ignoredAnimationsIDs = {FruitAnimationIds::kSinking, HumanoidBehaviour::kJumpAnimation};
    human.lowPoseAnimationIDs = {HumanoidBehaviour::kSitAnimation, FruitAnimationIds::kTacticalSit,
                                 FruitAnimationIds::kKneel, FruitAnimationIds::kBow};
    // Three impulses on the trunk lift the whole 60 kg body at about 3.5 units per second.
    human.jumpForce = 70 * plan.mass;
    human.jumpTime = 0.5f;
    human.extraParents = {&root};
    mediator.mainObject = upper.physical;

    // Idle life: breathing in the chest and arms, a slow shift of weight in the legs (the
    // knees turning against the thighs so the feet stay put), the head tilting when it
    // glances up. Degrees and game seconds.
    auto& idle = upper.object->AddComponent<IdleLife>();
    idle.humanoid = &human;
    idle.face = &face;
    constexpr float kBreath = 4.2f, kShift = 9.0f;
    auto sway = [&](BodySlot slot, float amplitude, float period, float phase, float tilt) {
        idle.sways.push_back({bySlot[static_cast<size_t>(slot)], amplitude, period, phase, tilt});
    };
    sway(BodySlot::UpperBody, 1.6f, kBreath, 0, 0);
    sway(BodySlot::Head, 1.2f, kBreath, -0.6f, 7);
    sway(BodySlot::UpperArmFront, 2.5f, kBreath, 0.5f, 0);
    sway(BodySlot::UpperArmBack, 2.5f, kBreath, 0.9f, 0);
    sway(BodySlot::UpperLegFront, 1.5f, kShift, 0, 0);
    sway(BodySlot::UpperLegBack, 1.5f, kShift, 0, 0);
    sway(BodySlot::LowerLegFront, -1.5f, kShift, 0, 0);
    sway(BodySlot::LowerLegBack, -1.5f, kShift, 0, 0);
    return root;
}

// --- The grape ----------------------------------------------------------------------------------

GameObject& BuildGrape(Scene& scene) {
    RegisterJuiceTemplates();
    FruitBodyPlan plan{"Grape", FruitKind::Grape, 6, 1, 1, 1, 1, 1, 53};
    GameObject& root = scene.CreateObject("Grape");
    auto& mediator = root.AddComponent<ObjectMediator>();
    const float diameter = 0.62f;
    BuiltPart b =
        BuildPart(scene, root.transform(), plan, FruitKind::Grape, BodyPartKind::Body,
                  BodySlot::UpperBody, {diameter, diameter * 1.08f}, {0, 0}, 1.2f, 5, true);
    b.object->name = "Grape";
    b.part->spiderVariant = kGrapeSpiderTemplate;  // what the spider virus bursts it into
    HumanoidBehaviour& human = b.object->AddComponent<HumanoidBehaviour>();
    auto& emotes = b.object->AddComponent<HumanoidEmoteController>();
    emotes.humanoidBehaviour = &human;
    human.emoteController = &emotes;
    AddEmotes(emotes, b.object->transform(), FruitKind::Grape);
    CreatureFace& face = AddFace(scene, b, FruitKind::Grape, BodyPartKind::Body,
                                 {diameter, diameter * 1.08f}, human);

    // Its few movements: a rocking walk and run, a lean for sitting, a wobble for poses.
    std::vector<PoseClip> clips(FruitAnimationIds::kCount);
    for (int i = 0; i < FruitAnimationIds::kCount; ++i) {
        clips[static_cast<size_t>(i)].id = i;
        clips[static_cast<size_t>(i)].name = "Grape Pose " + std::to_string(i);
        clips[static_cast<size_t>(i)].tracks = {{BodySlot::UpperBody, {{0, 0}}, 6, 0}};
    }
    auto rock = [](float period, float amplitude) {
        return PoseTrack{
            BodySlot::UpperBody,
            {{0, 0}, {period * 0.25f, amplitude}, {period * 0.75f, -amplitude}, {period, 0}},
            10,
            0};
    };
    auto set = [&](int id, const char* name, float length, bool loop, bool extra, PoseTrack track) {
        PoseClip& c = clips[static_cast<size_t>(id)];
        c.name = name;
        c.length = length;
        c.loop = loop;
        c.isExtra = extra;
        c.tracks = {std::move(track)};
    };
    set(FruitAnimationIds::kWalk, "Grape Walk", 0.6f, true, false, rock(0.6f, 12));
    set(HumanoidBehaviour::kSitAnimation, "Grape Sit", 0.5f, false, false,
        {BodySlot::UpperBody, {{0, -18}}, 6, 0});
    set(HumanoidBehaviour::kFallingAnimation, "Grape Falling", 0.5f, true, false, rock(0.5f, 30));
    set(FruitAnimationIds::kElectricShock, "Grape Shock", 0.1f, true, false, rock(0.1f, 10));
    set(FruitAnimationIds::kBurningPanic, "Grape Panic", 0.3f, true, false, rock(0.3f, 25));
    set(11, "Grape Wave", 0.8f, true, true, rock(0.8f, 15));
    set(13, "Grape Dance", 0.4f, true, true, rock(0.4f, 22));
    set(HumanoidBehaviour::kRunAnimation, "Grape Run", 0.35f, true, false, rock(0.35f, 18));

    std::array<GameObject*, kBodySlotCount> targets{};
    Animator& animator = BuildRig(scene, root.transform(), targets, clips);
    LivingPart& part = *b.part;
    part.humanBeh = &human;
    part.stabilizing = true;
    part.isGlobalGrounded = true;
    part.force = 10;
    part.animForce = 10;
    part.canBeKnockedOut = true;
    part.knockOutStrength = kKnockOutStrength;
    part.knockoutTime = kKnockoutTime;
    part.target = targets[static_cast<size_t>(BodySlot::UpperBody)];
    part.getRotationFrom = b.object;
    part.getUpAngles = {325, 35};
    part.canBreak = false;
    b.fire->isHumanoid = true;
    b.fire->humanoidBehaviour = &human;
    b.fire->animationID = FruitAnimationIds::kBurningPanic;
    b.connection->humanoidBehaviour = &human;
    b.living->emoteController = &emotes;
    WireDrag(*b.physical, human);
    std::array<LivingPart*, kBodySlotCount> bySlot{};
    bySlot[static_cast<size_t>(BodySlot::UpperBody)] = &part;
    human.bodyParts = {b.collider};
    human.bodyPartsBeh = {&part};
    human.foots = {&part};
    human.mainLivingPart = &part;
    human.mainLivingBehaviour = b.living;
    human.controlSprite = CreatureIconSprite(FruitKind::Grape);
    human.animator = &animator;
    human.animations = AnimationsFor(clips, bySlot);
    human.walkAnimationID = FruitAnimationIds::kWalk;
    human.sinkingAnimationID = HumanoidBehaviour::kFallingAnimation;
    human.electrickShockAnimationID = FruitAnimationIds::kElectricShock;
    human.jumpForce = 6.5f;
    human.jumpTime = 0.3f;
    // No legs to walk on: it hops where it is told to go.
    b.object->AddComponent<HoppingGait>().runAnimationID = HumanoidBehaviour::kRunAnimation;
    human.extraParents = {&root};
    mediator.mainObject = b.physical;
    // The one body breathes by rocking a little.
    auto& idle = b.object->AddComponent<IdleLife>();
    idle.humanoid = &human;
    idle.face = &face;
    idle.sways.push_back({&part, 2.0f, 3.6f, 0, 4});
    return root;
}

// --- Pictures ------------------------------------------------------------------------------------

namespace {
void Blit(Image& into, const Image& part, int left, int bottom) {
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) {
            Rgba8 c = part.Get(x, y);
            if (c.a > 0) into.Set(left + x, bottom + y, c);
        }
}
}  // namespace

Image PaintFruitHumanoidPicture(const FruitBodyPlan& plan) {
    const auto& layout = BodyPlan();
    float width = 0, top = 0, bottom = 0;
    std::array<ScaledPart, kBodySlotCount> scaled{};
    for (size_t i = 0; i < layout.size(); ++i) {
        scaled[i] = Scaled(layout[i], plan);
        width = std::max(width, scaled[i].size.x);
        top = std::max(top, scaled[i].centerY + scaled[i].size.y * 0.5f);
        bottom = std::min(bottom, scaled[i].centerY - scaled[i].size.y * 0.5f);
    }
    Image picture(Pixels(width) + 2, Pixels(top - bottom) + 2);
    std::array<size_t, kBodySlotCount> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return layout[a].order < layout[b].order; });
    for (size_t i : order) {
        int w = Pixels(scaled[i].size.x), h = Pixels(scaled[i].size.y);
        const PartSprites& sprites =
            SpritesOf(plan.fruit, layout[i].kind, w, h, SeedOf(plan, layout[i].slot), true);
        int left = (picture.width - w) / 2;
        int low = Pixels(scaled[i].centerY - bottom) - h / 2 + 1;
        Blit(picture, sprites.art.skin, left, low);
    }
    return picture;
}

Image PaintGrapePicture() {
    const float diameter = 0.62f;
    int w = Pixels(diameter), h = Pixels(diameter * 1.08f);
    return SpritesOf(FruitKind::Grape, BodyPartKind::Body, w, h,
                     53u * 97u + static_cast<uint32_t>(BodySlot::UpperBody), true)
        .art.skin;
}

}  // namespace qb
