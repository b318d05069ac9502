// A small creature world for the creature tests: the registry and statistics services and a
// body part built the way the creature templates build one: body, box collider, a painted
// skin sprite at 32 pixels per unit with its bone layer as a child, the physical, wound and
// living components. Parts are plain enough to be linked into small bodies by hand.
#pragma once

#include <string>
#include <vector>

#include "common/settings.h"
#include "common/statistics_manager.h"
#include "creatures/bone.h"
#include "creatures/entity_connection.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"

namespace qb::test {

inline constexpr float kPixelsPerUnit = 32;
inline constexpr int kTestStatisticId = 1;

// A rounded skin of w x h pixels: opaque fruit colour with a darker rim, the corners left
// transparent, and its bone picture: flesh with a pale bar down the middle.
struct PartPictures {
    Image skin, bone;
};
inline PartPictures PaintTestPart(int w, int h) {
    PartPictures p{Image(w, h), Image(w, h)};
    const Rgba8 skin{200, 60, 50, 255}, rim{150, 40, 35, 255};
    const Rgba8 flesh{235, 215, 160, 255}, boneColor{245, 240, 225, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner) continue;
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            p.skin.Set(x, y, edge ? rim : skin);
            bool bar = x >= w / 2 - w / 6 && x <= w / 2 + w / 6;
            p.bone.Set(x, y, bar ? boneColor : flesh);
        }
    return p;
}

struct PartOptions {
    Vec2 position{0, 0};
    int widthPx = 32, heightPx = 48;
    bool withBone = true;
    float health = 100;
    bool dynamic = false;  // static parts stay where the test puts them
    bool balance = false;  // with a LivingPart (knockouts, bones)
};

struct CreatureFixture {
    CreatureFixture() {
        Scene::BuildScope build(scene);
        GameObject& services = scene.CreateObject("Services");
        registry = &services.AddComponent<ActionManager>();
        statistics = &services.AddComponent<StatisticsManager>();
        statistics->statistics = {
            {StatisticType::DestroyedCount, "TestFruit", kTestStatisticId, false}};
    }
    CreatureFixture(const CreatureFixture&) = delete;
    CreatureFixture& operator=(const CreatureFixture&) = delete;

    // A body part with skin (and bone), awake and ready to be hurt.
    LivingBehaviour& AddPart(const std::string& name, const PartOptions& o = {}) {
        Scene::BuildScope build(scene);
        GameObject& part = scene.CreateObject(name);
        part.transform().SetPosition(o.position);
        auto& body = part.AddComponent<Rigidbody>();
        if (!o.dynamic) body.SetBodyType(BodyType::Static);
        auto& box = part.AddComponent<BoxCollider>();
        box.SetSize({static_cast<float>(o.widthPx) / kPixelsPerUnit,
                     static_cast<float>(o.heightPx) / kPixelsPerUnit});
        PartPictures pictures = PaintTestPart(o.widthPx, o.heightPx);
        part.AddComponent<SpriteRenderer>(
            Sprite::Create(Texture::FromImage(pictures.skin), {0.5f, 0.5f}, kPixelsPerUnit));
        part.AddComponent<PhysicalBehaviour>();
        auto& wounds = part.AddComponent<WoundBehaviour>();
        wounds.woundColor = {0.5f, 0.05f, 0.05f, 1};
        if (o.withBone) {
            GameObject& boneObject = scene.CreateObject(name + " bone", &part.transform());
            auto& boneRenderer = boneObject.AddComponent<SpriteRenderer>(
                Sprite::Create(Texture::FromImage(pictures.bone), {0.5f, 0.5f}, kPixelsPerUnit));
            boneRenderer.sortingOrder = -1;
            wounds.bone = &boneObject.AddComponent<Bone>();
        }
        if (o.balance) part.AddComponent<LivingPart>().updateSideOnStart = false;
        auto& living = part.AddComponent<LivingBehaviour>();
        living.health = o.health;
        living.statisticID = kTestStatisticId;
        return living;
    }

    // Joins `child` to `parent` with a hinge, as the templates join limbs: the child part gets
    // the joint, both get an EntityConnection naming each other, and the child's life hangs on
    // the parent's.
    HingeJoint& Connect(LivingBehaviour& child, LivingBehaviour& parent) {
        EntityConnection& c = ConnectionOf(child);
        EntityConnection& p = ConnectionOf(parent);
        auto& joint = child.gameObject().AddComponent<HingeJoint>();
        joint.SetConnectedBody(parent.gameObject().GetComponent<Rigidbody>());
        c.connectedJoints.emplace_back(joint);
        c.connections.emplace_back(p);
        p.connectedJoints.emplace_back(joint);
        p.connections.emplace_back(c);
        parent.childParts.emplace_back(child);
        child.parentPart = &parent;
        if (LivingPart* part = child.gameObject().GetComponent<LivingPart>())
            part->connectedJoint = &joint;
        return joint;
    }
    static EntityConnection& ConnectionOf(LivingBehaviour& part) {
        if (auto* c = part.gameObject().GetComponent<EntityConnection>()) return *c;
        return part.gameObject().AddComponent<EntityConnection>();
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 50) scene.Frame(1.0f / 50);
    }

    Scene scene;
    ActionManager* registry = nullptr;
    StatisticsManager* statistics = nullptr;
};

// Pixels of a texture that differ from another picture of the same size.
inline int ChangedPixels(const Texture& texture, const Image& original) {
    int changed = 0;
    for (int y = 0; y < original.height; ++y)
        for (int x = 0; x < original.width; ++x)
            if (!(texture.GetPixel(x, y) == original.Get(x, y))) ++changed;
    return changed;
}

}  // namespace qb::test
