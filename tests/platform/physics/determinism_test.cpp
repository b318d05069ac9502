// The same scene stepped twice gives the same world, bit for bit, and the same events in the
// same order: nothing in the physics layer may depend on addresses or hash order.
#include <gtest/gtest.h>

#include <cstring>

#include "physics_test_scene.h"
#include "platform/physics/hinge_joint.h"

namespace qb::testing {
namespace {

struct Outcome {
    std::vector<float> poses;
    std::vector<std::string> events;
};

Outcome Simulate() {
    PhysicsSandbox s;
    s.Ground().AddComponent<HookLog>();
    for (int i = 0; i < 30; ++i) {
        GameObject& o =
            (i % 3 == 0)
                ? s.Ball("ball" + std::to_string(i),
                         {0.3f * static_cast<float>(i % 5), 1.0f + 1.1f * static_cast<float>(i)})
                : s.Box("box" + std::to_string(i), {0.4f * static_cast<float>(i % 4) - 0.6f,
                                                    1.0f + 1.1f * static_cast<float>(i)});
        o.AddComponent<HookLog>();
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
    Outcome outcome;
    for (auto& o : s.scene.objects()) {
        if (auto* rb = o->GetComponent<Rigidbody>()) {
            outcome.poses.push_back(rb->position().x);
            outcome.poses.push_back(rb->position().y);
            outcome.poses.push_back(rb->rotation());
        }
        if (auto* log = o->GetComponent<HookLog>())
            for (auto& line : log->lines) outcome.events.push_back(o->name + ">" + line);
    }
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
}

}  // namespace
}  // namespace qb::testing
