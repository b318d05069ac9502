// BallisticWeaponBehaviour: where the fired copy starts and which way it faces and flies for a
// gun turned and mirrored, the cooldown between shots, and that undo and clearing the world
// take back what was fired.
#include <gtest/gtest.h>

#include <cmath>

#include "ballistic_fixture.h"

namespace qb::test {
namespace {

struct FacingCase {
    const char* name;
    float xScale;
    int side;  // expected facing of the shot; 0: nothing fired
};

TEST(BallisticWeapon, CopyStartsAtTheBarrelFacingAndFlyingWithTheGun) {
    const FacingCase cases[] = {
        {"facing right", 1, 1},
        {"flipped to face left", -1, -1},
        {"enlarged and flipped rounds to two", -1.6f, -2},
        {"shrunk below half has no facing", 0.4f, 0},
    };
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        BallisticFixture range;
        range.NoGravity();
        BallisticWeaponBehaviour& gun = range.AddGun(kTestBolt, 1, {0, 0}, 30, c.xScale);
        range.Steps(1);
        gun.Shoot();
        EXPECT_EQ(gun.side, c.side);
        GameObject* bolt = gun.lastFired.Get();
        if (c.side == 0) {
            EXPECT_EQ(bolt, nullptr);
            EXPECT_EQ(range.CountNamed("Bolt"), 0);
            continue;
        }
        ASSERT_NE(bolt, nullptr);
        const Vec2 barrel = gun.barrel->transform().position();
        EXPECT_NEAR(Distance(bolt->transform().position(), barrel), 0, 1e-4f);
        EXPECT_NEAR(bolt->transform().rotation(), gun.transform().rotation(), 1e-3f);
        // The copy is mirrored with the gun, its y-scale untouched.
        EXPECT_FLOAT_EQ(bolt->transform().localScale().x, static_cast<float>(c.side));
        EXPECT_FLOAT_EQ(bolt->transform().localScale().y, 1);
        // Impulse 1 N·s on 0.05 kg along the gun's facing: 20 units/s per unit of side.
        const Vec2 velocity = bolt->GetComponent<Rigidbody>()->velocity();
        const Vec2 expected = gun.transform().right() * (20.0f * static_cast<float>(c.side));
        EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
        EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
        // A left-facing gun's barrel is on its left: the copy starts in front of the gun.
        EXPECT_GT(Dot(barrel - gun.transform().position(), velocity), 0);
    }
}

TEST(BallisticWeapon, FiresAgainOnlyAfterItsCooldown) {
    BallisticFixture range;
    range.NoGravity();
    BallisticWeaponBehaviour& gun = range.AddGun(kTestBolt, 1);
    gun.cooldownTime = 0.5f;
    range.Steps(1);
    auto& trigger = *gun.gameObject().GetComponent<Interactable>();
    trigger.Interact();
    trigger.Interact();  // within the cooldown: nothing
    EXPECT_EQ(range.CountNamed("Bolt"), 1);
    EXPECT_TRUE(gun.isCooldown);
    range.Steps(20);  // 0.4 s
    trigger.Interact();
    EXPECT_EQ(range.CountNamed("Bolt"), 1);
    range.Steps(6);  // past 0.5 s
    EXPECT_FALSE(gun.isCooldown);
    trigger.Interact();
    EXPECT_EQ(range.CountNamed("Bolt"), 2);
}

TEST(BallisticWeapon, UndoAndClearingTheWorldRemoveWhatWasFired) {
    BallisticFixture range;
    range.NoGravity();
    BallisticWeaponBehaviour& crossbow = range.AddGun(kTestBolt, 1, {0, 0});
    BallisticWeaponBehaviour& launcher = range.AddGun(kTestShell, 1, {0, 2});
    range.Steps(1);

    crossbow.Shoot();
    Ref<GameObject> bolt = crossbow.lastFired;
    range.registry->Undo();
    range.Steps(1);
    EXPECT_FALSE(bolt) << "undo removes the newest shot";

    crossbow.Shoot();  // the cooldown has not ended: nothing
    range.Steps(10);
    crossbow.Shoot();
    launcher.Shoot();
    bolt = crossbow.lastFired;
    Ref<GameObject> shell = launcher.lastFired;
    ASSERT_TRUE(bolt);
    ASSERT_TRUE(shell);
    range.registry->ClearWorld();
    range.Steps(1);
    EXPECT_FALSE(bolt);
    EXPECT_FALSE(shell);
}

}  // namespace
}  // namespace qb::test
