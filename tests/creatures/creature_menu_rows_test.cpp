// The creature rows of the context menu: their order at the top of the menu, which rows show
// when, the emote and extra-pose sub-panels, and actions reaching every selected creature once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/creature_context_buttons.h"
#include "humanoid_controller_fixture.h"
#include "tools/selecting_manager.h"

namespace qb::test {
namespace {

struct MenuFixture : ControlFixture {
    MenuFixture() { RegisterCreatureContextButtons(); }
    ~MenuFixture() { SelectingManager::selectedObjects.clear(); }

    std::vector<std::string> Open(GameObject& part) {
        menu->hitObject = part;
        menu->ManageButtons();
        return ContextButton::Labels(buttons->buttonContent);
    }
    std::vector<std::string> ExtraField() const {
        return ContextButton::Labels(buttons->extraAnimationsContent);
    }
};

std::vector<std::string> Head(const std::vector<std::string>& labels, size_t n) {
    return {labels.begin(),
            labels.begin() + static_cast<std::ptrdiff_t>(std::min(n, labels.size()))};
}

bool Has(const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST(CreatureMenuRows, RowsStandOnTopInTheirOrderAndShowWhenTheyApply) {
    MenuFixture f;
    TestCreature c = f.AddCreature({0, 0});
    GameObject& arm = c.arm->gameObject();

    const std::vector<std::string> rest{"Control", "Inspect",      "Sit",        "Walk",
                                        "Run",     "More Poses >", "Set Emote >"};
    EXPECT_EQ(Head(f.Open(arm), rest.size()), rest);
    // A separator right below "Set Emote >".
    const auto& list = f.buttons->buttonContent;
    auto emote =
        std::find_if(list.begin(), list.end(), [](auto& e) { return e.label == "Set Emote >"; });
    ASSERT_NE(emote, list.end());
    ASSERT_NE(emote + 1, list.end());
    EXPECT_TRUE((emote + 1)->isBorder);

    c.humanoid->SetAnimation(kExtraPose);
    c.humanoid->SetHumanoidControl();
    const std::vector<std::string> busy{"Stop Control", "Inspect", "Stop animation", "Sit", "Walk"};
    EXPECT_EQ(Head(f.Open(arm), busy.size()), busy);

    // A creature that cannot be controlled has no control row; an object that is no creature
    // part has no creature rows at all.
    c.humanoid->SetHumanoidControl();
    c.humanoid->isCanBeControlled = false;
    EXPECT_FALSE(Has(f.Open(arm), "Control"));
    Scene::BuildScope build(f.scene);
    GameObject& crate = f.scene.CreateObject("Crate");
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<PhysicalBehaviour>();
    const std::vector<std::string> plain = f.Open(crate);
    for (const char* row : {"Set Emote >", "Run", "Inspect", "Control"})
        EXPECT_FALSE(Has(plain, row)) << row;
}

TEST(CreatureMenuRows, SubPanelsListEmotesAndExtraPosesAndPressingActs) {
    MenuFixture f;
    TestCreature c = f.AddCreature({0, 0});
    f.Open(c.body->gameObject());

    ASSERT_TRUE(f.buttons->PressLabel("Set Emote >"));
    EXPECT_EQ(f.ExtraField(), (std::vector<std::string>{"Happy", "Sad", "Love", "No emote"}));
    ASSERT_TRUE(f.buttons->PressLabel("Sad"));
    EXPECT_EQ(c.emotes->currentEmoteID, 1);

    // The same sub-panel button again closes the field; the other one fills it anew.
    f.buttons->PressLabel("Set Emote >");
    EXPECT_FALSE(f.menu->isExtraFieldShown);
    ASSERT_TRUE(f.buttons->PressLabel("More Poses >"));
    EXPECT_EQ(f.ExtraField(), (std::vector<std::string>{"Pose 12"}));
    ASSERT_TRUE(f.buttons->PressLabel("Pose 12"));
    EXPECT_EQ(c.humanoid->currentAnimationID, kExtraPose);
}

TEST(CreatureMenuRows, ActionsReachEverySelectedCreatureOnce) {
    MenuFixture f;
    TestCreature a = f.AddCreature({0, 0});
    TestCreature b = f.AddCreature({3, 0});
    TestCreature unselected = f.AddCreature({6, 0});
    // Both parts of the first creature and the arm of the second.
    SelectingManager::selectedObjects = {
        Ref<PhysicalBehaviour>(a.body->gameObject().GetComponent<PhysicalBehaviour>()),
        Ref<PhysicalBehaviour>(a.arm->gameObject().GetComponent<PhysicalBehaviour>()),
        Ref<PhysicalBehaviour>(b.arm->gameObject().GetComponent<PhysicalBehaviour>())};
    f.Open(unselected.arm->gameObject());
    ASSERT_TRUE(f.buttons->PressLabel("Run"));
    EXPECT_EQ(a.humanoid->currentAnimationID, HumanoidBehaviour::kRunAnimation);
    EXPECT_EQ(b.humanoid->currentAnimationID, HumanoidBehaviour::kRunAnimation);
    EXPECT_EQ(unselected.humanoid->currentAnimationID, -1);

    // "Walk" picks the zombie walk for a zombie's part.
    SelectingManager::selectedObjects.clear();
    b.armLiving->isZombie = true;
    f.Open(b.arm->gameObject());
    ASSERT_TRUE(f.buttons->PressLabel("Walk"));
    EXPECT_EQ(b.humanoid->currentAnimationID, kZombieWalkAnimation);
}

}  // namespace
}  // namespace qb::test
