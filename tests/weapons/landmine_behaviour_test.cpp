// LandmineBehaviour: the plate sets its bomb off once, for the first solid collider that enters
// it, and goes; trigger colliders pass over it.
#include "weapons/landmine_behaviour.h"

#include <gtest/gtest.h>

#include "special_explosive_fixture.h"
#include "weapons/bomb_behaviour.h"

namespace qb::test {
namespace {

// Counts activations in place of exploding, so the mine and its bomb survive and the count can
// still be read after the plate has fired. Minefield lays a static mine with a trigger plate as
// its child, and LandmineBehaviour on the plate reaches the bomb through bombBehaviour. The tests
// drop boxes from above, let a second pass, and check the count and whether the plate is left.
class CountingBomb : public BombBehaviour {
    QB_COMPONENT(CountingBomb)
  public:
    int count = 0;
    void Interact() override { ++count; }
};

struct Minefield : SpecialExplosiveFixture {
    Minefield() {
        GameObject& mine = AddItem("Landmine", {.size = {0.6f, 0.1f}, .dynamic = false});
        bomb = &mine.AddComponent<CountingBomb>();
        Scene::BuildScope build(scene);
        plate = &scene.CreateObject("Plate", &mine.transform());
        // The mine's top is 0.05 above its centre and the plate spans 0.05 to 0.15, so a falling
        // box enters the plate before the mine's solid body stops it.
        plate->transform().SetLocalPosition({0, 0.1f});
        auto& trigger = plate->AddComponent<BoxCollider>();
        trigger.SetSize({0.6f, 0.1f});
        trigger.SetTrigger(true);
        plate->AddComponent<LandmineBehaviour>().bombBehaviour = bomb;
    }
    // A box falling onto the mine from just above it.
    GameObject& Drop(const std::string& name, bool trigger) {
        GameObject& box = AddItem(name, {.position = {0, 0.6f}, .gravity = true});
        box.GetComponent<BoxCollider>()->SetTrigger(trigger);
        return box;
    }
    CountingBomb* bomb = nullptr;
    GameObject* plate = nullptr;
};

TEST(Landmine, ASolidColliderSetsItOffOnceAndThePlateGoes) {
    Minefield field;
    // Taken before the drop, because the raw pointer in field is not cleared when the plate is
    // destroyed.
    Ref<GameObject> plate = field.plate;
    field.Drop("Box", false);
    field.Frames(1);
    EXPECT_EQ(field.bomb->count, 1);
    EXPECT_FALSE(plate) << "the plate is removed as it fires";
    field.Drop("Second box", false);
    field.Frames(1);
    EXPECT_EQ(field.bomb->count, 1);
}

TEST(Landmine, ATriggerColliderPassesWithoutSettingItOff) {
    Minefield field;
    Ref<GameObject> plate = field.plate;
    field.Drop("Ghost", true);
    field.Frames(1);
    EXPECT_EQ(field.bomb->count, 0);
    EXPECT_TRUE(plate);
}

}  // namespace
}  // namespace qb::test
