// The same scene stepped twice gives the same world, bit for bit, and the same events in the
// same order: nothing in the physics layer may depend on addresses, hash order or the handle
// numbers left behind by the scenes built before.
#include <gtest/gtest.h>

#include <cstring>

#include "physics_test_scene.h"
#include "platform/physics/hinge_joint.h"

namespace qb::testing {
namespace {

// Every contact and trigger event of the scene in delivery order, with the step, the receiver
// and the other object by scene number.
std::vector<std::string>* deliveries = nullptr;

class DeliveryLog : public Component {
    QB_COMPONENT(DeliveryLog)
  public:
    void OnCollisionEnter(const Collision& c) override { Note("enter", c.gameObject); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c.gameObject); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.gameObject); }
    void OnTriggerEnter(const TriggerContact& t) override { Note("trigger enter", t.gameObject); }
    void OnTriggerStay(const TriggerContact& t) override { Note("trigger stay", t.gameObject); }
    void OnTriggerExit(const TriggerContact& t) override { Note("trigger exit", t.gameObject); }

  private:
    void Note(const char* kind, const Ref<GameObject>& other) {
        deliveries->push_back(std::to_string(scene().time().stepCount()) + " " + kind + " " +
                              std::to_string(gameObject().number()) + "<" +
                              std::to_string(other ? other->number() : 0));
    }
};

struct Outcome {
    std::vector<float> poses;
    std::vector<std::string> events;
    std::vector<std::string> deliveries;
};

Outcome Simulate() {
    Outcome outcome;
    deliveries = &outcome.deliveries;
    PhysicsSandbox s;
    s.Ground().AddComponent<HookLog>();
    s.Ground().AddComponent<DeliveryLog>();
    // A trigger band the falling bodies pass through.
    GameObject& band = s.scene.CreateObject("band");
    band.transform().SetPosition({0, 12});
    auto& sensor = band.AddComponent<BoxCollider>();
    sensor.SetSize({10, 1});
    sensor.SetTrigger(true);
    band.AddComponent<DeliveryLog>();
    for (int i = 0; i < 30; ++i) {
        GameObject& o =
            (i % 3 == 0)
                ? s.Ball("ball" + std::to_string(i),
                         {0.3f * static_cast<float>(i % 5), 1.0f + 1.1f * static_cast<float>(i)})
                : s.Box("box" + std::to_string(i), {0.4f * static_cast<float>(i % 4) - 0.6f,
                                                    1.0f + 1.1f * static_cast<float>(i)});
        o.AddComponent<HookLog>();
        o.AddComponent<DeliveryLog>();
    }
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject& link =
            s.Box("link" + std::to_string(i), {5.0f + static_cast<float>(i), 6}, {1, 0.2f});
        auto& hinge = link.AddComponent<HingeJoint>();
        hinge.SetAnchor({-0.5f, 0});
        hinge.SetConnectedBody(previous);
        previous = link.GetComponent<Rigidbody>();
    }
    s.Steps(250);
    for (auto& o : s.scene.objects()) {
        if (auto* rb = o->GetComponent<Rigidbody>()) {
            outcome.poses.push_back(rb->position().x);
            outcome.poses.push_back(rb->position().y);
            outcome.poses.push_back(rb->rotation());
        }
        if (auto* log = o->GetComponent<HookLog>())
            for (auto& line : log->lines) outcome.events.push_back(o->name + ">" + line);
    }
    deliveries = nullptr;
    return outcome;
}

TEST(Determinism, SameSceneSameWorldSameEvents) {
    Outcome first = Simulate();
    Outcome second = Simulate();
    ASSERT_EQ(first.poses.size(), second.poses.size());
    EXPECT_EQ(
        std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)),
        0);
    EXPECT_EQ(first.events, second.events);
    EXPECT_GT(first.events.size(), 30u);
    // One log across all objects: which side of each pair hears first shows here.
    EXPECT_EQ(first.deliveries, second.deliveries);
    EXPECT_GT(first.deliveries.size(), 100u);
}

}  // namespace
}  // namespace qb::testing
