// A small shooting range for the weapon tests: the creature fixture's services and parts, the
// gun effect templates, a test gun at the origin facing right (no gravity, so it hangs where it
// is put), and plain targets: boxes with a PhysicalBehaviour that may be pierceable or
// breakable.
#pragma once

#include <cmath>
#include <vector>

#include "creatures/creature_fixture.h"
#include "creatures/destruction_behaviour.h"
#include "platform/physics/box_collider.h"
#include "weapons/gun_effects.h"
#include "weapons/test_gun.h"
#include "weapons/tracer_streak.h"
#include "world/lumbagable_object.h"

namespace qb::test {

struct TargetOptions {
    float x = 3;
    Vec2 size{0.2f, 2};
    float pierceStrength = -1;  // >= 0: pierceable with that strength
    bool dynamic = false;
    bool breakable = false;
    float destructionHealth = 100;
};

struct WeaponFixture : CreatureFixture {
    WeaponFixture() {
        RegisterGunEffectTemplates();
        gun = &BuildTestGun(scene, {});
        Aim(*gun);
    }

    // Puts a gun at `at` facing right with x-scale `scale`, its fields ready for exact tests.
    void Aim(WeaponBehaviour& weapon, Vec2 at = {0, 0}, float scale = 1) {
        weapon.transform().SetPosition(at);
        weapon.transform().SetLocalScale({scale, 1, 1});
        weapon.rb->SetGravityScale(0);
        weapon.lumbagoChance = 100;
        weapon.maxSpreadAngle = 0;
    }

    PhysicalBehaviour& AddTarget(const TargetOptions& o = {}) {
        Scene::BuildScope build(scene);
        GameObject& target = scene.CreateObject("Target");
        target.transform().SetPosition({o.x, 0});
        auto& body = target.AddComponent<Rigidbody>();
        body.SetBodyType(o.dynamic ? BodyType::Dynamic : BodyType::Static);
        body.SetGravityScale(0);
        target.AddComponent<BoxCollider>().SetSize(o.size);
        if (o.pierceStrength >= 0)
            target.AddComponent<LumbagableObject>().strength = o.pierceStrength;
        if (o.breakable)
            target.AddComponent<DestructionBehaviour>().destructionHealth = o.destructionHealth;
        return target.AddComponent<PhysicalBehaviour>();
    }

    // End points of the tracer streaks alive now, sorted by x.
    std::vector<Vec2> StreakEnds() {
        std::vector<TracerStreak*> streaks;
        scene.FindObjectsOfType(streaks);
        std::vector<Vec2> ends;
        for (TracerStreak* s : streaks) ends.push_back(s->end());
        std::sort(ends.begin(), ends.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        return ends;
    }

    void Step() { scene.Frame(1.0f / 50); }

    WeaponBehaviour* gun = nullptr;
};

}  // namespace qb::test
