// PhysicalBulletBehaviour: a fired bolt wounds and hurts the creature part it strikes, shows its
// hit effect, and is gone after its first contact whatever it struck.
#include <gtest/gtest.h>

#include "ballistic_fixture.h"

namespace qb::test {
namespace {

TEST(PhysicalBullet, WoundsAndHurtsTheCreaturePartItStrikesThenIsGone) {
    BallisticFixture range;
    LivingBehaviour& part = range.AddPart("Apple", {.position = {4, 0}});
    BallisticWeaponBehaviour& crossbow = range.AddGun(kTestBolt, 2);
    range.Steps(1);
    crossbow.Shoot();
    Ref<GameObject> bolt = crossbow.lastFired;
    range.Steps(25);  // 40 units/s over 3.5 units: well within half a second

    EXPECT_FALSE(bolt);
    EXPECT_FLOAT_EQ(part.health, 90);  // damage {10, 11}: always 10
    EXPECT_GT(part.woundBehaviour->paintedPixels.size(), 0u);
    EXPECT_EQ(range.CountNamed("Spark"), 1);
}

TEST(PhysicalBullet, IsDestroyedOnItsFirstContactWithAnything) {
    BallisticFixture range;
    // Two thin plates one behind the other: a bolt that lived on would reach the second.
    for (float x : {3.0f, 3.4f}) {
        Scene::BuildScope build(range.scene);
        GameObject& plate = range.scene.CreateObject("Plate");
        plate.transform().SetPosition({x, 0});
        plate.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
        plate.AddComponent<BoxCollider>().SetSize({0.05f, 2});
    }
    LivingBehaviour& behind = range.AddPart("Apple", {.position = {4.5f, 0}});
    BallisticWeaponBehaviour& crossbow = range.AddGun(kTestBolt, 5);  // 100 units/s
    range.Steps(1);
    crossbow.Shoot();
    Ref<GameObject> bolt = crossbow.lastFired;
    range.Steps(25);

    EXPECT_FALSE(bolt);
    EXPECT_EQ(range.CountNamed("Spark"), 1);
    EXPECT_FLOAT_EQ(behind.health, 100);
    EXPECT_TRUE(behind.woundBehaviour->paintedPixels.empty());
}

}  // namespace
}  // namespace qb::test
