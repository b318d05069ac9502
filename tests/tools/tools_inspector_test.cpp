// The creature inspector: it shows the part's health rounded half to even and the creature's
// oxygen from the main part, follows changes, and closes by itself when the part is gone.
#include <gtest/gtest.h>

#include "creatures/living_behaviour.h"
#include "tools/inspect_manager.h"
#include "tools_fixture.h"

namespace qb::test {
namespace {

TEST(InspectorTest, ShowsHealthAndOxygenUntilClosedOrGone) {
    ToolsFixture f;
    GameObject* part = nullptr;
    {
        Scene::BuildScope build(f.scene);
        part = &f.Crate({0, 2});
        part->AddComponent<LivingBehaviour>();
    }
    f.Frame();
    auto& living = *part->GetComponent<LivingBehaviour>();
    InspectManager& inspector = *InspectManager::Instance;
    inspector.SetTarget(living);
    EXPECT_TRUE(inspector.isWorking);
    EXPECT_TRUE(inspector.isPanelShown);
    EXPECT_EQ(inspector.targetMainPart.Get(), living.MainPart());

    for (auto [health, shown] : {std::pair{62.5f, 62.0f}, {63.5f, 64.0f}, {12.2f, 12.0f}}) {
        living.health = health;
        f.Frame();
        EXPECT_EQ(inspector.healthSlider, shown) << health;
    }
    living.MainPart()->oxygen = 45;
    f.Frame();
    EXPECT_EQ(inspector.oxygenSlider, 45);

    inspector.CloseInspectorTab();
    EXPECT_FALSE(inspector.isWorking);
    EXPECT_FALSE(inspector.target);

    inspector.SetTarget(living);
    f.scene.Destroy(*part);
    f.Frames(0.1f);
    EXPECT_FALSE(inspector.isWorking);
    EXPECT_FALSE(inspector.isPanelShown);
}

}  // namespace
}  // namespace qb::test
