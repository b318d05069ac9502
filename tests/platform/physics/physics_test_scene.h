// The small scenes the physics tests share: a headless Scene with its PhysicsWorld, a static
// ground whose top is at y = 0, boxes and balls with bodies, and a component that records the
// contact, trigger and joint-break hooks it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace qb::testing {

// Records hooks as "Kind:otherObjectName" lines, plus the last collision data.
class HookLog : public Component {
    QB_COMPONENT(HookLog)
  public:
    std::vector<std::string> lines;
    Collision lastEnter;
    int stays = 0;
    int triggerStays = 0;
    float breakForce = -1;
    Component* brokenJoint = nullptr;

    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("CollisionEnter:" + NameOf(c.gameObject));
        lastEnter = c;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override {
        lines.push_back("CollisionExit:" + NameOf(c.gameObject));
    }
    void OnTriggerEnter(const TriggerContact& t) override {
        lines.push_back("TriggerEnter:" + NameOf(t.gameObject));
    }
    void OnTriggerStay(const TriggerContact&) override { ++triggerStays; }
    void OnTriggerExit(const TriggerContact& t) override {
        lines.push_back("TriggerExit:" + NameOf(t.gameObject));
    }
    void OnJointBreak(float force, Component& joint) override {
        lines.push_back("JointBreak");
        breakForce = force;
        brokenJoint = &joint;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }

  private:
    static std::string NameOf(const Ref<GameObject>& o) { return o ? o->name : "?"; }
};

// Counts warnings logged while it lives.
class WarningCounter {
  public:
    WarningCounter()
        : id_(Log::Subscribe([this](LogLevel level, const std::string&) {
              count += level == LogLevel::Warning;
          })) {}
    ~WarningCounter() { Log::Unsubscribe(id_); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;
    int count = 0;

  private:
    int id_;
};

// A scene to fill; PhysicsScene is the same as a test fixture.
struct PhysicsSandbox {
    Scene scene{"physics", 1};
    PhysicsWorld& world = scene.System<PhysicsWorld>();

    GameObject& Ground(float width = 40) {
        GameObject& g = scene.CreateObject("ground");
        g.transform().SetPosition({0, -0.5f});
        g.AddComponent<BoxCollider>().SetSize({width, 1});
        return g;
    }
    GameObject& Box(const std::string& name, Vec2 position, Vec2 size = {1, 1},
                    Transform* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent);
        o.transform().SetPosition(position);
        o.AddComponent<Rigidbody>();
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }
    GameObject& Ball(const std::string& name, Vec2 position, float radius = 0.5f) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<Rigidbody>();
        o.AddComponent<CircleCollider>().SetRadius(radius);
        return o;
    }
    static Rigidbody& Body(GameObject& o) { return *o.GetComponent<Rigidbody>(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(Time::kFixedDeltaTime);
    }
};

struct PhysicsScene : ::testing::Test, PhysicsSandbox {};

}  // namespace qb::testing
