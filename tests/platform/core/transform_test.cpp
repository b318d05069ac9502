// World placement through parents, mirroring and re-parenting.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

// Places objects under rotated, mirrored and changing parents and compares world and local values
// with results worked out by hand. Positions are compared within a small tolerance because
// rotation goes through floating-point arithmetic. The later tests cover which writes mark a
// transform as moved and how children are ordered under a parent.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(TransformTest, WorldPoseThroughRotatedAndMirroredParents) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    parent.transform().SetPosition({10, 0});
    parent.transform().SetRotation(90);
    child.transform().SetLocalPosition({1, 0});
    child.transform().SetLocalRotation(30);
    // The local offset (1, 0) turned by 90 degrees is (0, 1); added to the parent's (10, 0) it
    // gives (10, 1).
    ExpectNear(child.transform().position(), {10, 1});
    EXPECT_NEAR(child.transform().rotation(), 120, 1e-3f);

    parent.transform().SetRotation(0);
    parent.transform().SetLocalScale({-1, 1, 1});
    // Mirroring turns the offset into (-1, 0), so the child lands at 10 - 1 = 9.
    ExpectNear(child.transform().position(), {9, 0});
    EXPECT_NEAR(child.transform().rotation(), -30, 1e-3f);  // a mirror reverses the turn
    EXPECT_LT(child.transform().lossyScale().x, 0);

    child.transform().SetRotation(45);
    EXPECT_NEAR(child.transform().rotation(), 45, 1e-3f);
    // World setters must undo the mirror: with the parent at x = 10, world x = 7 needs a local x
    // of 3.
    child.transform().SetPosition({7, 2});
    ExpectNear(child.transform().position(), {7, 2});
    ExpectNear(
        child.transform().InverseTransformPoint(child.transform().TransformPoint({0.3f, -2})),
        {0.3f, -2});
}

TEST(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    GameObject& item = scene.CreateObject("item");
    a.transform().SetPosition({5, 5});
    a.transform().SetRotation(90);
    item.transform().SetPosition({6, 5});
    item.transform().SetParent(&a.transform(), true);
    ExpectNear(item.transform().position(), {6, 5});
    // The world offset (1, 0) turned back by 90 degrees is (0, -1).
    ExpectNear(item.transform().localPosition(), {0, -1});
    item.transform().SetParent(&b.transform(), false);
    // With false the local (0, -1) is kept, and b stands unrotated at the origin, so the world
    // position is the same.
    ExpectNear(item.transform().position(), {0, -1});
    // A cycle is refused.
    b.transform().SetParent(&item.transform());
    EXPECT_EQ(b.transform().parent(), nullptr);
}

TEST(TransformTest, ScriptMovesMarkTheSubtreeButPhysicsWritesDoNot) {
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& part = scene.CreateObject("part", &root.transform());
    // Reads and clears the mark, so marks left from creation cannot affect the checks below.
    root.transform().ConsumeMoved();
    part.transform().ConsumeMoved();
    root.transform().SetPosition({1, 0});
    EXPECT_TRUE(part.transform().ConsumeMoved());
    // The part's mark was consumed above, but the root has its own and needs a separate call.
    root.transform().ConsumeMoved();
    root.transform().SetWorldPoseFromPhysics({2, 0}, 10);
    // moved() is asked here because the physics write must leave both marks unset.
    EXPECT_FALSE(root.transform().moved());
    EXPECT_FALSE(part.transform().moved());
}

TEST(TransformTest, SiblingOrder) {
    Scene scene;
    GameObject& p = scene.CreateObject("p");
    GameObject& c0 = scene.CreateObject("c0", &p.transform());
    GameObject& c1 = scene.CreateObject("c1", &p.transform());
    GameObject& c2 = scene.CreateObject("c2", &p.transform());
    // The order becomes c2, c0, c1, pushing c0 to index 1.
    c2.transform().SetSiblingIndex(0);
    EXPECT_EQ(p.transform().GetChild(0), &c2.transform());
    EXPECT_EQ(c0.transform().GetSiblingIndex(), 1);
    c2.transform().SetAsLastSibling();
    EXPECT_EQ(c1.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(c2.transform().GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace qb
