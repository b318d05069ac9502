// The creature inspector: it shows the part's health rounded half to even and the creature's
// oxygen from the main part, follows changes, and closes by itself when the part is gone.
#include "creatures/inspect_manager.h"

#include <gtest/gtest.h>

#include "creature_fixture.h"

namespace qb::test {
namespace {

TEST(InspectorTest, ShowsHealthAndOxygenUntilClosedOrGone) {
    CreatureFixture f;
    auto& inspector = f.scene.CreateObject("Inspector").AddComponent<InspectManager>();
    LivingBehaviour& living = f.AddPart("Part");
    f.Frames(0.02f);
    inspector.SetTarget(living);
    EXPECT_TRUE(inspector.isWorking);
    EXPECT_TRUE(inspector.isPanelShown);
    EXPECT_EQ(inspector.targetMainPart.Get(), living.MainPart());

    for (auto [health, shown] : {std::pair{62.5f, 62.0f}, {63.5f, 64.0f}, {12.2f, 12.0f}}) {
        living.health = health;
        f.Frames(0.02f);
        EXPECT_EQ(inspector.healthSlider, shown) << health;
    }
    living.MainPart()->oxygen = 45;
    f.Frames(0.02f);
    EXPECT_EQ(inspector.oxygenSlider, 45);

    inspector.CloseInspectorTab();
    EXPECT_FALSE(inspector.isWorking);
    EXPECT_FALSE(inspector.target);

    inspector.SetTarget(living);
    f.scene.Destroy(living.gameObject());
    f.Frames(0.1f);
    EXPECT_FALSE(inspector.isWorking);
    EXPECT_FALSE(inspector.isPanelShown);
}

}  // namespace
}  // namespace qb::test
