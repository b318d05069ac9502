// A small firing range for the ballistic weapon tests: the creature world's services (registry,
// statistics, a woundable part builder), a static floor, and test templates of a bolt (a small
// fast body that hurts what it strikes), a shell (nose-first, with a charge that counts how
// often it goes off), a spark effect, and a gun that fires either from a barrel half a unit in
// front of it.
#pragma once

#include <string>

#include "creatures/creature_fixture.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "weapons/ballistic_weapon_behaviour.h"
#include "weapons/explosive_charge.h"
#include "weapons/physical_bullet_behaviour.h"
#include "weapons/projectile_behaviour.h"
#include "world/interactable.h"

namespace qb::test {

inline const std::string kTestBolt = "test/bolt";
inline const std::string kTestShell = "test/shell";
inline const std::string kTestSpark = "test/spark";

// A charge that only counts how often it was set off.
class CountingCharge : public ExplosiveCharge {
    QB_COMPONENT(CountingCharge)
  public:
    int count = 0;
    void Interact() override { ++count; }
};

inline void RegisterBallisticTestTemplates() {
    Templates::Register(kTestSpark,
                        [](Scene& scene) -> GameObject& { return scene.CreateObject("Spark"); });
    Templates::Register(kTestBolt, [](Scene& scene) -> GameObject& {
        GameObject& bolt = scene.CreateObject("Bolt");
        auto& body = bolt.AddComponent<Rigidbody>();
        body.SetMass(0.05f);
        body.SetCollisionDetection(CollisionDetectionMode::Continuous);
        bolt.AddComponent<BoxCollider>().SetSize({0.3f, 0.05f});
        auto& hurt = bolt.AddComponent<PhysicalBulletBehaviour>();
        hurt.damage = {10, 11};
        hurt.radius = {{3, 2}};
        hurt.hitParticle = kTestSpark;
        return bolt;
    });
    Templates::Register(kTestShell, [](Scene& scene) -> GameObject& {
        GameObject& shell = scene.CreateObject("Shell");
        auto& body = shell.AddComponent<Rigidbody>();
        body.SetMass(0.3f);
        body.SetCollisionDetection(CollisionDetectionMode::Continuous);
        shell.AddComponent<BoxCollider>().SetSize({0.12f, 0.3f});
        auto& projectile = shell.AddComponent<ProjectileBehaviour>();
        projectile.bombBehaviour = &shell.AddComponent<CountingCharge>();
        GameObject& trail = scene.CreateObject("Trail", &shell.transform());
        projectile.particlesList.emplace_back(trail.AddComponent<ParticleSystem>());
        return shell;
    });
}

struct BallisticFixture : CreatureFixture {
    BallisticFixture() {
        RegisterBallisticTestTemplates();
        Scene::BuildScope build(scene);
        GameObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0, -5});
        floor.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
        floor.AddComponent<BoxCollider>().SetSize({100, 1});
    }

    // A static gun at `at`, turned `rotation` degrees and scaled `xScale` in x, firing
    // `bulletTemplate` with `force`.
    BallisticWeaponBehaviour& AddGun(const std::string& bulletTemplate, float force,
                                     Vec2 at = {0, 0}, float rotation = 0, float xScale = 1) {
        Scene::BuildScope build(scene);
        GameObject& gun = scene.CreateObject("Gun");
        gun.transform().SetPosition(at);
        gun.transform().SetRotation(rotation);
        gun.transform().SetLocalScale({xScale, 1, 1});
        gun.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
        gun.AddComponent<BoxCollider>().SetSize({0.6f, 0.2f});
        GameObject& barrel = scene.CreateObject("Barrel", &gun.transform());
        barrel.transform().SetLocalPosition({0.5f, 0});
        auto& weapon = gun.AddComponent<BallisticWeaponBehaviour>();
        weapon.bullet = bulletTemplate;
        weapon.barrel = &barrel;
        weapon.force = force;
        auto& interactable = gun.AddComponent<Interactable>();
        interactable.onInteract.AddListener(weapon, &BallisticWeaponBehaviour::Shoot);
        return weapon;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(0.02f);
    }

    int CountNamed(const std::string& name) const {
        int count = 0;
        for (auto& o : scene.objects())
            if (o->name == name && !o->isDestroyQueued()) ++count;
        return count;
    }

    void NoGravity() { scene.System<PhysicsWorld>().SetGravity({0, 0}); }
};

}  // namespace qb::test
