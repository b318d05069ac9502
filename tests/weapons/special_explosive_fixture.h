// A small world for the special explosives: the creature fixture's services and parts, plain
// physical items (a box with a body, hanging where they are put unless asked to fall), and a
// counter of the objects of one name that exist.
#pragma once

#include <string>
#include <vector>

#include "creatures/creature_fixture.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"

namespace qb::test {

struct ItemOptions {
    Vec2 position{0, 0};
    Vec2 size{0.3f, 0.3f};
    bool dynamic = true;
    bool gravity = false;
};

struct SpecialExplosiveFixture : CreatureFixture {
    GameObject& AddItem(const std::string& name, const ItemOptions& o = {}) {
        Scene::BuildScope build(scene);
        GameObject& item = scene.CreateObject(name);
        item.transform().SetPosition(o.position);
        auto& body = item.AddComponent<Rigidbody>();
        body.SetBodyType(o.dynamic ? BodyType::Dynamic : BodyType::Static);
        body.SetGravityScale(o.gravity ? 1.0f : 0.0f);
        item.AddComponent<BoxCollider>().SetSize(o.size);
        item.AddComponent<PhysicalBehaviour>();
        return item;
    }

    int CountAlive(const std::string& name) const {
        int count = 0;
        for (auto& object : scene.objects()) count += object->name == name;
        return count;
    }

    void Step() { scene.Frame(1.0f / 50); }
};

}  // namespace qb::test
