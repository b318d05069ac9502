// Contact and trigger events: enter with relative velocity, points and impulses, stay, exit;
// one pair per collider pair; delivery to the collider's and the body's objects; triggers
// against colliders and against triggers.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_test_scene.h"
#include "platform/physics/polygon_collider.h"

namespace qb::testing {
namespace {

using ContactEvents = PhysicsScene;

float LargestImpulse(const Collision& c) {
    float largest = 0;
    for (const ContactPoint& p : c.contacts) largest = std::max(largest, p.normalImpulse);
    return largest;
}

TEST_F(ContactEvents, LandingReportsEnterStayAndExitWithImpactData) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<HookLog>();
    GameObject& ball = Ball("ball", {0, 3.5f});
    auto& log = ball.AddComponent<HookLog>();
    Body(ball).SetMass(2);

    for (int i = 0; i < 100 && log.lines.empty(); ++i) Steps(1);
    ASSERT_EQ(log.lines, std::vector<std::string>{"CollisionEnter:ground"});
    EXPECT_EQ(groundLog.lines, std::vector<std::string>{"CollisionEnter:ball"});
    const Collision& hit = log.lastEnter;
    // It fell about 3 units: ~7.7 units/s. Other minus own: the ground "rises" towards it.
    EXPECT_NEAR(hit.relativeVelocity.y, 7.7f, 0.5f);
    EXPECT_NEAR(groundLog.lastEnter.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
    ASSERT_EQ(hit.contacts.size(), 1u);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.contacts[0].normal.y, -1.0f, 1e-3f);  // from the ball towards the ground
    EXPECT_NEAR(groundLog.lastEnter.contacts[0].normal.y, 1.0f, 1e-3f);
    // The landing impulse stops it: about m * v.
    EXPECT_GT(LargestImpulse(hit), 0.8f * 2 * 7.7f);
    EXPECT_EQ(hit.otherCollider.Get(), ball.GetComponent<CircleCollider>());
    EXPECT_EQ(hit.collider.Get(), ground.GetComponent<BoxCollider>());
    EXPECT_FALSE(hit.rigidbody);  // the ground has no body

    Steps(5);
    EXPECT_EQ(log.stays, 5);
    Body(ball).SetPosition({0, 5});
    Steps(1);
    EXPECT_EQ(log.lines.back(), "CollisionExit:ground");
    EXPECT_EQ(groundLog.lines.back(), "CollisionExit:ball");
}

TEST_F(ContactEvents, SleepingPairsGetNoStays) {
    Ground();
    GameObject& box = Box("box", {0, 0.52f});
    auto& log = box.AddComponent<HookLog>();
    Steps(150);
    ASSERT_TRUE(Body(box).IsSleeping());
    int stays = log.stays;
    Steps(10);
    EXPECT_EQ(log.stays, stays);
    EXPECT_EQ(log.Count("CollisionExit:ground"), 0);
}

TEST_F(ContactEvents, ListenersAddedLaterHearTheNextEvents) {
    GameObject& ground = Ground();
    GameObject& box = Box("box", {0, 0.52f});
    GameObject& other = Box("other", {3, 0.52f});
    Steps(5);  // touching already, and nobody listens
    auto& log = box.AddComponent<HookLog>();
    Steps(3);
    EXPECT_EQ(log.stays, 3);
    auto& groundLog = ground.AddComponent<HookLog>();  // on the static side of both pairs
    Steps(2);
    EXPECT_EQ(groundLog.stays, 4);
    Steps(200);  // both boxes fall asleep
    ASSERT_TRUE(Body(other).IsSleeping());
    auto& otherLog = other.AddComponent<HookLog>();
    Body(other).SetPosition({3, 3});  // lifted: the pair ends
    Steps(1);
    EXPECT_EQ(otherLog.lines, std::vector<std::string>{"CollisionExit:ground"});
}

// Hears only the start of a touch, like most game objects.
class EnterOnly : public Component {
    QB_COMPONENT(EnterOnly)
  public:
    int enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};

TEST_F(ContactEvents, StaysGoOnlyWhereSomeoneWantsThem) {
    Ground();
    GameObject& quiet = Box("quiet", {0, 0.52f});
    auto& enterOnly = quiet.AddComponent<EnterOnly>();
    GameObject& chatty = Box("chatty", {0, 1.54f});  // rests on the quiet box
    Steps(5);
    EXPECT_EQ(enterOnly.enters, 2);  // the ground and the box above
    // A stay listener added to a pair whose other side only wanted enters starts hearing
    // stays at once; the enter-only side still gets none of them.
    auto& log = chatty.AddComponent<HookLog>();
    Steps(3);
    EXPECT_EQ(log.stays, 3);
    EXPECT_EQ(enterOnly.enters, 2);
}

TEST_F(ContactEvents, ColliderOnAChildReachesTheBodysObjectToo) {
    Ground();
    GameObject& body = scene.CreateObject("body");
    body.transform().SetPosition({0, 2});
    body.AddComponent<Rigidbody>();
    auto& bodyLog = body.AddComponent<HookLog>();
    GameObject& foot = scene.CreateObject("foot", &body.transform());
    foot.transform().SetLocalPosition({0, -0.5f});
    foot.AddComponent<BoxCollider>().SetSize({1, 0.2f});
    auto& footLog = foot.AddComponent<HookLog>();
    Steps(60);
    EXPECT_EQ(footLog.Count("CollisionEnter:ground"), 1);
    EXPECT_EQ(bodyLog.Count("CollisionEnter:ground"), 1);
    EXPECT_EQ(bodyLog.lastEnter.otherCollider.Get(), foot.GetComponent<BoxCollider>());
}

TEST_F(ContactEvents, ACollidersFixturesMakeOnePair) {
    Ground();
    GameObject& comb = scene.CreateObject("comb");
    comb.transform().SetPosition({0, 1});
    comb.AddComponent<Rigidbody>();
    // A comb: concave, cut into several convex pieces that all land together.
    comb.AddComponent<PolygonCollider>().SetPoints({{-2, 0},
                                                    {-1.5f, 0},
                                                    {-1.5f, 0.5f},
                                                    {-0.5f, 0.5f},
                                                    {-0.5f, 0},
                                                    {0.5f, 0},
                                                    {0.5f, 0.5f},
                                                    {1.5f, 0.5f},
                                                    {1.5f, 0},
                                                    {2, 0},
                                                    {2, 1},
                                                    {-2, 1}});
    auto& log = comb.AddComponent<HookLog>();
    ASSERT_GT(comb.GetComponent<PolygonCollider>()->shapeCount(), 1);
    Steps(120);
    EXPECT_EQ(log.lines, std::vector<std::string>{"CollisionEnter:ground"});
}

TEST_F(ContactEvents, RebuildingATouchingColliderIsNoExit) {
    Ground();
    GameObject& box = Box("box", {0, 0.52f});
    auto& log = box.AddComponent<HookLog>();
    Steps(20);
    for (int i = 0; i < 10; ++i) {
        box.transform().SetLocalScale(
            {1.0f + 0.01f * static_cast<float>(i), 1, 1});  // a blob growing
        Steps(1);
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{"CollisionEnter:ground"});
}

TEST_F(ContactEvents, DisablingAColliderEndsItsContacts) {
    Ground();
    GameObject& box = Box("box", {0, 0.52f});
    auto& log = scene.Find("ground")->AddComponent<HookLog>();
    Steps(10);
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"CollisionEnter:box", "CollisionExit:box"}));
}

TEST_F(ContactEvents, TriggersReportEnterStayExitAgainstCollidersAndTriggers) {
    world.SetGravity({});
    GameObject& zone = scene.CreateObject("zone");
    zone.AddComponent<BoxCollider>().SetSize({2, 2});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& zoneLog = zone.AddComponent<HookLog>();

    GameObject& solid = Box("solid", {-5, 0});
    GameObject& sensor = Box("sensor", {-5, 3});  // a moving trigger, e.g. a blade's
    sensor.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& sensorLog = sensor.AddComponent<HookLog>();
    auto& solidLog = solid.AddComponent<HookLog>();
    Body(solid).SetVelocity({5, 0});
    sensor.transform().SetPosition({-5, 0.5f});
    Body(sensor).SetVelocity({5, 0});

    Steps(120);  // both pass through the zone and out again, 12 units on
    EXPECT_EQ(zoneLog.Count("TriggerEnter:solid"), 1);
    EXPECT_EQ(zoneLog.Count("TriggerExit:solid"), 1);
    EXPECT_EQ(zoneLog.Count("TriggerEnter:sensor"), 1);  // trigger against trigger counts
    EXPECT_EQ(zoneLog.Count("TriggerExit:sensor"), 1);
    EXPECT_EQ(solidLog.Count("TriggerEnter:zone"), 1);
    EXPECT_EQ(sensorLog.Count("TriggerEnter:zone"), 1);
    EXPECT_EQ(zoneLog.Count("CollisionEnter:solid"), 0);  // triggers push nothing
    EXPECT_GT(zoneLog.triggerStays, 0);
    EXPECT_NEAR(Body(solid).velocity().x, 5.0f, 1e-4f);
}

// A component that destroys what it touches and spawns a ball in its place.
class Smasher : public Component {
    QB_COMPONENT(Smasher)
  public:
    void OnCollisionEnter(const Collision& c) override {
        if (GameObject* other = c.gameObject.Get(); other && other->name == "box") {
            other->GetComponent<BoxCollider>()->SetEnabled(false);
            scene().Destroy(*other);
            GameObject& ball = scene().CreateObject("spawned");
            ball.transform().SetPosition({0, 4});
            ball.AddComponent<Rigidbody>();
            ball.AddComponent<CircleCollider>();
        }
    }
};

TEST_F(ContactEvents, HooksMayChangeTheWorldDuringDelivery) {
    GameObject& ground = Ground();
    ground.AddComponent<Smasher>();
    Box("box", {0, 1});
    Steps(100);
    EXPECT_EQ(scene.Find("box"), nullptr);
    ASSERT_NE(scene.Find("spawned"), nullptr);
    EXPECT_NEAR(Body(*scene.Find("spawned")).position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace qb::testing
