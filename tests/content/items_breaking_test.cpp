// Hard landings: fragile props break when dropped from a height but survive a short drop, and
// the anvil's heavy landing shakes the camera.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "creatures/destruction_behaviour.h"
#include "items_world.h"
#include "platform/core/contact.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "tools/shake_manager.h"
#include "world/utility.h"

namespace qb::test {
namespace {

struct DropCase {
    const char* item;
    float height;  // units from the ground to the item's lowest point
    bool breaks;
};

// Spawns the item high up, then moves it so that its lowest point is `height` over the ground.
GameObject* DropFrom(ItemsWorld& world, const char* name, float height) {
    GameObject* item = world.scene.Instantiate(name, {0, 50});
    if (!item) return nullptr;
    world.scene.Frame(kFrame);
    const Bounds bounds = item->GetComponent<Collider>()->bounds();
    item->transform().SetPosition({0, height + (50 - bounds.min().y)});
    return item;
}

class FragileDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(FragileDrop, BreaksFromSixUnitsButNotFromOne) {
    const DropCase c = GetParam();
    ItemsWorld world;
    GameObject* item = DropFrom(world, c.item, c.height);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->GetComponent<DestructionBehaviour>(), nullptr) << c.item << " can break";
    const Ref<DestructionBehaviour> destruction(*item->GetComponent<DestructionBehaviour>());
    world.Run(3);
    // A broken prop is gone, its pieces left behind.
    const bool broken = !destruction.Get() || destruction->isDestructed;
    EXPECT_EQ(broken, c.breaks) << c.item << " dropped " << c.height;
}

INSTANTIATE_TEST_SUITE_P(
    Props, FragileDrop,
    ::testing::Values(DropCase{"Glass Bottle", 6, true}, DropCase{"Glass Bottle", 1, false},
                      DropCase{"Jam Jar", 6, true}, DropCase{"Jam Jar", 1, false},
                      DropCase{"Watermelon", 6, true}, DropCase{"Watermelon", 1, false}),
    [](const auto& test) {
        std::string name = test.param.item;
        std::erase(name, ' ');
        return name + "From" + std::to_string(static_cast<int>(test.param.height));
    });

struct ShakeCase {
    float height;
    bool settingOn;
    bool shakes;
};

class AnvilLanding : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(AnvilLanding, ShakesTheCameraFromNineUnitsWhenShakingIsOn) {
    const ShakeCase c = GetParam();
    ItemsWorld world;
    {
        Scene::BuildScope build(world.scene);
        GameObject& view = world.scene.CreateObject("Main Camera");
        view.tag = "MainCamera";
        view.transform().SetPosition({0, 3});
        view.AddComponent<Camera>().orthographicSize = 6;
        view.AddComponent<ShakeManager>();
    }
    Settings::isCameraShakingEnabled = c.settingOn;
    ASSERT_NE(DropFrom(world, "Anvil", c.height), nullptr);
    bool shook = false;
    for (int frame = 0; frame < 180 && !shook; ++frame) {
        world.scene.Frame(kFrame);
        shook = ShakeManager::Instance->currentShakeTime > 0;
    }
    EXPECT_EQ(shook, c.shakes);
}

INSTANTIATE_TEST_SUITE_P(Drops, AnvilLanding,
                         ::testing::Values(ShakeCase{9, true, true}, ShakeCase{9, false, false},
                                           ShakeCase{1, true, false}));

}  // namespace
}  // namespace qb::test
