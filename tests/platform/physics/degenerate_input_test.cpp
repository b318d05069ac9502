// Bad data from maps, mods and saves must never reach Box2D, which asserts on it: each case
// is refused or left out with a log line, and the world keeps stepping.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "physics_test_scene.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/slider_joint.h"
#include "platform/physics/spring_joint.h"
#include "platform/physics/target_joint.h"

namespace qb::testing {
namespace {

// Feeds colliders, bodies, joints and queries values such as NaN, infinity, zero sizes and
// reversed limits, and checks that the world survives them. A table pairs a name with a function
// that fills a fresh PhysicsSandbox; one loop builds the case, steps the world, then looks at the
// logged warnings and the body positions. A second test keeps rewriting the limits of a live hinge
// between steps. Both start from Thing, which supplies an object with a body but no collider.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
    const char* name;
    std::function<void(PhysicsSandbox&)> build;
    // When false, the loop does not ask for a warning, though one would not fail the case either.
    // Entries that leave it out get true.
    bool warns = true;
};

// The body is added here, so cases can look up the Rigidbody and dereference it unchecked. No
// ground is made, so the object has nothing to land on.
GameObject& Thing(PhysicsSandbox& s) {
    GameObject& o = s.scene.CreateObject("thing");
    o.transform().SetPosition({0, 2});
    o.AddComponent<Rigidbody>();
    return o;
}

// Bad values can surface as late as the step that uses them, so the 30 steps after build are as
// much a part of the check as the setters. An assert inside Box2D would end the whole run, not
// just one case.
TEST(DegenerateInput, IsRefusedOrLeftOutWithoutCrashing) {
    const Case cases[] = {
        {"box of zero size",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<BoxCollider>().SetSize({0, 0});
         }},
        {"box of NaN size",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<BoxCollider>().SetSize({kNaN, 1});
         }},
        {"box thinner than Box2D's tolerance",
         [](PhysicsSandbox& s) {
             // Positive and finite, so a check for size > 0 alone would let it through.
             Thing(s).AddComponent<BoxCollider>().SetSize({1, 0.0001f});
         }},
        {"box on an object scaled to zero",
         [](PhysicsSandbox& s) {
             GameObject& o = Thing(s);
             // The scale is set before the collider is added, so the collider meets the zero from
             // its start.
             o.transform().SetLocalScale({0, 1, 1});
             o.AddComponent<BoxCollider>();
         }},
        {"box scaled to NaN later",
         [](PhysicsSandbox& s) {
             GameObject& o = Thing(s);
             o.AddComponent<BoxCollider>();
             // Stepping first lets the collider take part with a good scale, so the NaN arrives as
             // a change to a running world.
             s.Steps(1);
             o.transform().SetLocalScale({kNaN, 1, 1});
         }},
        {"circle of radius 0",
         [](PhysicsSandbox& s) { Thing(s).AddComponent<CircleCollider>().SetRadius(0); }},
        {"circle of negative radius",
         [](PhysicsSandbox& s) { Thing(s).AddComponent<CircleCollider>().SetRadius(-1); }},
        {"circle of infinite radius",
         [](PhysicsSandbox& s) { Thing(s).AddComponent<CircleCollider>().SetRadius(kInf); }},
        {"capsule of zero size",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<CapsuleCollider>().SetSize({0, 0});
         }},
        {"polygon of two points",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<PolygonCollider>().SetPoints({{0, 0}, {1, 1}});
         }},
        {"collinear polygon",
         [](PhysicsSandbox& s) {
             // Enough points for a triangle, but all lie on y = x, so the area is 0.
             Thing(s).AddComponent<PolygonCollider>().SetPoints({{0, 0}, {1, 1}, {2, 2}});
         }},
        {"polygon of NaN points",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<PolygonCollider>().SetPoints({{kNaN, 0}, {1, kNaN}, {0, 1}});
         }},
        {"polygon smaller than Box2D welds",
         [](PhysicsSandbox& s) {
             // A true triangle with legs of 0.001: neither the point count nor a zero-area check
             // would catch it.
             Thing(s).AddComponent<PolygonCollider>().SetPoints({{0, 0}, {0.001f, 0}, {0, 0.001f}});
         }},
        {"edge of one point",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<EdgeCollider>().SetPoints({{0, 0}});
         }},
        {"edge of repeated points",
         [](PhysicsSandbox& s) {
             // Three points, yet the gaps between neighbours are 0 and 0.0001, so counting points
             // is not enough to refuse it.
             Thing(s).AddComponent<EdgeCollider>().SetPoints({{1, 1}, {1, 1}, {1, 1.0001f}});
         }},
        {"NaN mass, force, torque and velocity",
         [](PhysicsSandbox& s) {
             Rigidbody& rb = *Thing(s).GetComponent<Rigidbody>();
             rb.SetMass(kNaN);
             rb.AddForce({kNaN, 0});
             rb.AddTorque(kInf);
             rb.SetVelocity({0, kInf});
             rb.MovePosition({kNaN, kNaN});
         }},
        {"mass 0 and negative drag",
         [](PhysicsSandbox& s) {
             Rigidbody& rb = *Thing(s).GetComponent<Rigidbody>();
             rb.SetMass(0);
             rb.SetDrag(-1);
             // Mass 0 must be replaced by something positive, not stored. This is the one case
             // that does not require a warning.
             EXPECT_GT(rb.mass(), 0);
         },
         false},
        {"hinge limits of NaN",
         [](PhysicsSandbox& s) {
             auto& hinge = Thing(s).AddComponent<HingeJoint>();
             hinge.SetUseLimits(true);
             hinge.SetLimits({kNaN, 10});
         }},
        {"joint connected to its own body",
         [](PhysicsSandbox& s) {
             GameObject& o = Thing(s);
             o.AddComponent<DistanceJoint>().SetConnectedBody(o.GetComponent<Rigidbody>());
         }},
        {"joint without a body",
         [](PhysicsSandbox& s) { s.scene.CreateObject("loose").AddComponent<SpringJoint>(); }},
        {"slider with NaN angle and limits max < min",
         [](PhysicsSandbox& s) {
             auto& slider = Thing(s).AddComponent<SliderJoint>();
             slider.SetAngle(kNaN);
             slider.SetUseLimits(true);
             slider.SetLimits({1, -1});
         }},
        {"target with negative force and frequency",
         [](PhysicsSandbox& s) {
             auto& drag = Thing(s).AddComponent<TargetJoint>();
             drag.SetMaxForce(-5);
             drag.SetFrequency(-3);
             drag.SetDampingRatio(-1);
             drag.SetTarget({kNaN, 0});
         }},
        {"layer out of range",
         [](PhysicsSandbox& s) {
             GameObject& o = Thing(s);
             // Set before the collider is added, so the collider starts out on the bad layer. The
             // matrix call below tries the other side of the range with -1.
             o.layer = 40;
             o.AddComponent<BoxCollider>();
             s.world.SetLayerCollision(-1, 3, false);
         }},
        {"queries with bad numbers",
         [](PhysicsSandbox& s) {
             Thing(s).AddComponent<BoxCollider>();
             s.Steps(1);
             EXPECT_TRUE(s.world.RaycastAll({kNaN, 0}, {1, 0}).empty());
             EXPECT_EQ(s.world.RaycastAll({0, 10}, {0, -1}, kInf).size(),
                       1u);  // cut to the maximum
             EXPECT_TRUE(s.world.OverlapCircleAll({0, 0}, kNaN).empty());
             EXPECT_EQ(s.world.OverlapCircleAll({0, 2}, 0).size(), 1u);  // a point test
             // A box of zero size also acts as a point test: (0, 2) still lies inside the collider
             // after one step of falling.
             EXPECT_EQ(s.world.OverlapBoxAll({0, 2}, {0, 0}, 0).size(), 1u);
             EXPECT_TRUE(s.world.OverlapBoxAll({0, 2}, {1, 1}, kNaN).empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the sandbox so that it hears warnings from the build onwards and is
        // still subscribed while the sandbox is destroyed.
        WarningCounter warnings;
        PhysicsSandbox s;
        c.build(s);
        s.Steps(30);
        if (c.warns) {
            // One warning is enough, so a case with several bad values does not show which of them
            // was reported.
            EXPECT_GT(warnings.count, 0);
        }
        for (auto& o : s.scene.objects()) {
            // Objects without a body, such as "loose", have no simulated position to check.
            if (auto* rb = o->GetComponent<Rigidbody>()) {
                EXPECT_TRUE(IsFinite(rb->position()));
            }
        }
    }
}

TEST(DegenerateInput, MirroredHingeLimitsNeverAssert) {
    PhysicsSandbox s;
    GameObject& a = Thing(s);
    GameObject& b = s.scene.CreateObject("b");
    b.transform().SetPosition({1, 2});
    b.AddComponent<Rigidbody>();
    auto& hinge = a.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(b.GetComponent<Rigidbody>());
    hinge.SetUseLimits(true);
    for (int i = 0; i < 20; ++i) {
        JointAngleLimits l = hinge.limits();
        hinge.SetLimits({-l.max - 10, -l.min + 10});  // the way a turning creature flips them
        // Both ends come from the copy in l, so the new min does not disturb the new max. {10, 50}
        // becomes {-60, 0}, then {-10, 70}: the span grows by 20 a round, 400 over the loop, which
        // takes it past a full turn.
        s.Steps(1);
    }
    EXPECT_TRUE(hinge.isBuilt());
}

}  // namespace
}  // namespace qb::testing
