// Ray casts and overlaps: every hit in distance order, layer masks, triggers on request, rays
// that start inside, point picks, and a fixed order where Box2D's tree has none.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace qb::testing {
namespace {

struct Queries : PhysicsScene {
    // Static boxes along the x axis at x = 2, 4, 6 on layers 0, 1, 2; the middle one a trigger.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            GameObject& o = scene.CreateObject("wall" + std::to_string(i));
            o.layer = i;
            o.transform().SetPosition({2.0f + 2.0f * static_cast<float>(i), 0});
            auto& box = o.AddComponent<BoxCollider>();
            box.SetTrigger(i == 1);
        }
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject->name);
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (auto* c : colliders) names.push_back(c->gameObject().name);
        return names;
    }
};

TEST_F(Queries, RaycastAllReturnsEveryHitNearestFirst) {
    // Cast from the far side so that Box2D's own callback order is no help.
    auto hits = world.RaycastAll({10, 0}, {-1, 0}, 20);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"wall2", "wall1", "wall0"}));
    // The name check above does not stop the test, so this ASSERT guards the indexing below. The
    // ray meets wall2's right face at 6.5, which is 10 - 6.5 = 3.5 along it, or 0.175 of its
    // length of 20.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].point.x, 6.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[0].fraction, 3.5f / 20, 1e-5f);
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-4f);
    EXPECT_FALSE(hits[0].rigidbody);
    // The walls have no rigidbody, so the hit's transform is that of the collider's own object.
    EXPECT_EQ(hits[0].transform(), &scene.Find("wall2")->transform());
}

TEST_F(Queries, LayerMasksAndTriggerFilter) {
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Include, {"wall0", "wall1", "wall2"}},
        {kAllLayers, QueryTriggers::Ignore, {"wall0", "wall2"}},
        {1u << 2, QueryTriggers::Include, {"wall2"}},
        {~(1u << 0), QueryTriggers::Include, {"wall1", "wall2"}},
        {0, QueryTriggers::Include, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(world.RaycastAll({0, 0}, {1, 0}, 20, c.mask, c.triggers)), c.expected);
    }
    // The mask ~1u removes wall0 and the trigger filter removes wall1, so the nearest hit is the
    // last box in the row.
    auto nearest = world.Raycast({0, 0}, {1, 0}, 20, ~1u, QueryTriggers::Ignore);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->gameObject->name, "wall2");
}

TEST_F(Queries, ARayStartingInsideHitsThatColliderAtDistanceZero) {
    auto hits = world.RaycastAll({2, 0}, {1, 0}, 20);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"wall0", "wall1", "wall2"}));
    // The start is wall0's centre, so no face is crossed: the hit point is the start itself and
    // the normal points back against the ray.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vec2(2, 0));
    EXPECT_EQ(hits[0].normal, Vec2(-1, 0));
}

TEST_F(Queries, AZeroLengthRayIsAPointPick) {
    EXPECT_EQ(Names(world.RaycastAll({4.2f, 0.1f}, {0, 0}, 10)), std::vector<std::string>{"wall1"});
    // x = 3 lies in the gap between wall0, ending at 2.5, and wall1, starting at 3.5.
    EXPECT_TRUE(world.RaycastAll({3, 0}, {0, 0}, 10).empty());
    EXPECT_EQ(Names(world.RaycastAll({6, 0}, {1, 0}, 0)), std::vector<std::string>{"wall2"});
}

TEST_F(Queries, RaysSeeBodiesMovedByScriptsBeforeTheNextStep) {
    GameObject& box = Box("mover", {0, 5});
    Steps(1);
    box.transform().SetPosition({0, 20});
    // The ray covers y from 30 down to 15. A body still at its old height near 5 would be out of
    // reach, so a hit at 20.5, the top face of the moved box, shows that the new position was
    // used.
    auto hits = world.RaycastAll({0, 30}, {0, -1}, 15);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.y, 20.5f, 1e-3f);
    ASSERT_TRUE(hits[0].rigidbody);
    EXPECT_EQ(hits[0].transform(), &box.transform());
}

TEST_F(Queries, OverlapCircleFindsWhatItTouches) {
    EXPECT_EQ(Names(world.OverlapCircleAll({4, 0.9f}, 0.5f)), std::vector<std::string>{"wall1"});
    EXPECT_TRUE(world.OverlapCircleAll({4, 1.1f}, 0.5f).empty());
    // Both walls are 0.5 from (3, 0), so a radius of 0.6 touches them and 0.4 does not. Their
    // centres are equally far away too, so this also pins the order of a tie.
    EXPECT_EQ(Names(world.OverlapCircleAll({3, 0}, 0.6f)),
              (std::vector<std::string>{"wall0", "wall1"}));
    EXPECT_TRUE(world.OverlapCircleAll({3, 0}, 0.4f).empty());
    EXPECT_EQ(Names(world.OverlapCircleAll({3, 0}, 0.6f, kAllLayers, QueryTriggers::Ignore)),
              std::vector<std::string>{"wall0"});
    EXPECT_EQ(world.OverlapCircle({6, 0}, 0.1f, 1u << 2)->gameObject().name, "wall2");
    EXPECT_EQ(world.OverlapCircle({6, 0}, 0.1f, 1u << 1), nullptr);
}

TEST_F(Queries, OverlapPointOrdersByDistanceToEachCentre) {
    // A small box inside a big one: the point is nearer the small one's centre.
    GameObject& big = scene.CreateObject("big");
    big.transform().SetPosition({0, 10});
    big.AddComponent<BoxCollider>().SetSize({10, 10});
    GameObject& small = scene.CreateObject("small");
    small.transform().SetPosition({3, 10});
    small.AddComponent<BoxCollider>();
    // The point is 0.2 from the small box's centre and 3.2 from the big one's, so the small box
    // comes first although it was created last.
    EXPECT_EQ(Names(world.OverlapPointAll({3.2f, 10})), (std::vector<std::string>{"small", "big"}));
    EXPECT_EQ(Names(world.OverlapPointAll({0.5f, 10})), std::vector<std::string>{"big"});
    EXPECT_EQ(world.OverlapPoint({3.2f, 10}), small.GetComponent<BoxCollider>());
}

TEST_F(Queries, OverlapBoxHonoursItsAngle) {
    // A thin box between wall0 and wall2, reaching both only when turned to lie along x.
    EXPECT_EQ(
        Names(world.OverlapBoxAll({4, 0}, {0.2f, 4.4f}, 90, kAllLayers, QueryTriggers::Ignore)),
        (std::vector<std::string>{"wall0", "wall2"}));
    // Turned by 90 degrees, the box spans x from 1.8 to 6.2 but y from 2.9 to 3.1, clear above the
    // walls' top at 0.5.
    EXPECT_TRUE(world.OverlapBoxAll({4, 3}, {0.2f, 4.4f}, 90).empty());
    EXPECT_EQ(Names(world.OverlapBoxAll({4, 0}, {0.2f, 1.0f}, 0)),
              std::vector<std::string>{"wall1"});
}

TEST_F(Queries, ColliderGeometry) {
    auto& box = *scene.Find("wall0")->GetComponent<BoxCollider>();
    Bounds b = box.bounds();
    EXPECT_NEAR(b.min().x, 1.5f, 1e-4f);
    EXPECT_NEAR(b.max().y, 0.5f, 1e-4f);
    EXPECT_TRUE(box.OverlapPoint({2.4f, 0.4f}));
    EXPECT_FALSE(box.OverlapPoint({2.6f, 0}));
    Vec2 nearest = box.ClosestPoint({2, 3});
    EXPECT_NEAR(nearest.x, 2, 1e-3f);
    EXPECT_NEAR(nearest.y, 0.5f, 1e-3f);
    // A point inside the box comes back unchanged, not moved to the nearest face, so the
    // comparison is exact.
    EXPECT_EQ(box.ClosestPoint({2.1f, 0.1f}), Vec2(2.1f, 0.1f));  // inside
}

}  // namespace
}  // namespace qb::testing
