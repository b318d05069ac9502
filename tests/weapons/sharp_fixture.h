// A small stabbing range for the blade tests: no gravity, body parts (or plain soft boxes) that
// blades can stick in, and a plain blade lying along +x with its tip at its right end, thrown
// at them along its axis.
#pragma once

#include "creatures/creature_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/slider_joint.h"
#include "weapons/sharp_behaviour.h"
#include "weapons/sharp_connector.h"
#include "weapons/sharp_exit_trigger.h"

namespace qb::test {

struct BladeOptions {
    Vec2 at{0, 0};
    float length = 0.6f;  // the blade's box, along x
    std::array<float, 2> limits{-0.5f, 0.5f};
    bool exitTrigger = false;
};

struct SharpFixture : CreatureFixture {
    SharpFixture() { scene.System<PhysicsWorld>().SetGravity({0, 0}); }

    // A body part of `widthPx` x 48 pixels centred at `x` that blades stick in.
    LivingBehaviour& AddTargetPart(float x, int widthPx = 32, bool dynamic = false) {
        PartOptions o;
        o.position = {x, 0};
        o.widthPx = widthPx;
        o.dynamic = dynamic;
        LivingBehaviour& part = AddPart("Part", o);
        part.gameObject().GetComponent<Rigidbody>()->SetGravityScale(0);
        part.gameObject().AddComponent<SharpConnector>();
        return part;
    }

    SharpBehaviour& AddBlade(const BladeOptions& o = {}) {
        Scene::BuildScope build(scene);
        GameObject& item = scene.CreateObject("Blade");
        item.transform().SetPosition(o.at);
        auto& body = item.AddComponent<Rigidbody>();
        body.SetGravityScale(0);
        body.SetMass(0.3f);
        auto& blade = item.AddComponent<BoxCollider>();
        blade.SetSize({o.length, 0.06f});
        item.AddComponent<PhysicalBehaviour>();
        GameObject& tip = scene.CreateObject("Tip", &item.transform());
        tip.transform().SetLocalPosition({o.length / 2, 0});
        auto& sharp = item.AddComponent<SharpBehaviour>();
        sharp.bladeCollider = blade;
        sharp.sharp = tip;
        sharp.jointAngleAddition = -90;  // slides along the blade's own right
        sharp.sharpLimits = o.limits;
        sharp.damage = {5, 6};
        sharp.damageRadius = {{2, 2}};
        if (o.exitTrigger) {
            auto& box = tip.AddComponent<BoxCollider>();
            box.SetTrigger(true);
            box.SetSize({0.04f, 0.04f});
            sharp.bladeExitTrigger = &tip.AddComponent<SharpExitTrigger>();
        }
        return sharp;
    }

    static Rigidbody& BodyOf(Component& c) { return *c.gameObject().GetComponent<Rigidbody>(); }
    static SharpConnector& ConnectorOf(Component& c) {
        return *c.gameObject().GetComponent<SharpConnector>();
    }

    void Throw(SharpBehaviour& blade, float speed) { BodyOf(blade).SetVelocity({speed, 0}); }
};

}  // namespace qb::test
