// The world registry: what undo takes back, how dead entries use up an undo press, and what
// clearing the world keeps, re-activates and empties, with the confirmation answered both ways.
#include <gtest/gtest.h>

#include "world/interactable.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

// GoogleTest constructs a new fixture object for each test, so records made by one test cannot
// leak into the counts of the next.
class RegistryTest : public ::testing::Test {
  protected:
    WorldFixture world;
    ActionManager& registry() { return *world.registry; }
};

TEST_F(RegistryTest, SpawnedItemIsRecordedOnceAndUndoDestroysIt) {
    GameObject* crate = world.DragOut(kCrateId, {1, 2});
    ASSERT_NE(crate, nullptr);
    ASSERT_EQ(registry().createdObjects.size(), 1u);
    ASSERT_EQ(registry().allObjects.size(), 1u);
    // The raw pointer must not be used once the object is destroyed, so a Ref is taken beforehand;
    // it tests false when its object is gone.
    Ref<GameObject> ref(crate);

    registry().Undo();
    // A frame runs before the checks, so the test does not demand that the object is gone the
    // moment Undo returns.
    world.Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(registry().createdObjects.empty());
    EXPECT_TRUE(registry().allObjects.empty());
    registry().Undo();  // empty history: nothing happens
}

TEST_F(RegistryTest, UndoAfterDebrisVanishedUsesUpOnePressOnTheDeadEntry) {
    GameObject* crate = world.DragOut(kCrateId, {0, 0});
    Ref<GameObject> crateRef(crate);
    GameObject& debris = world.scene.CreateObject("Splinter");
    ActionManager::AddDebris(debris);
    world.scene.Destroy(debris);  // destroyed elsewhere (burnt, cleared)
    world.Frame();
    // The crate was recorded first and the splinter second. Undo works from the newest entry, so
    // the first press takes the count from 2 to 1 and only the second reaches the crate.
    ASSERT_EQ(registry().allObjects.size(), 2u);  // debris stays as a dead entry

    registry().Undo();
    world.Frame();
    EXPECT_TRUE(crateRef) << "the press went to the dead entry, not to the crate";
    EXPECT_EQ(registry().allObjects.size(), 1u);

    registry().Undo();
    world.Frame();
    EXPECT_FALSE(crateRef);
}

TEST_F(RegistryTest, ItemDestroyedElsewhereLeavesNoDeadEntryBehind) {
    GameObject* crate = world.DragOut(kCrateId, {0, 0});
    // Here the item goes without Undo, yet within a frame it must leave both lists, so it costs no
    // later undo press, unlike the splinter above.
    world.scene.Destroy(*crate);
    world.Frame();
    EXPECT_TRUE(registry().createdObjects.empty());
    EXPECT_TRUE(registry().allObjects.empty());
}

TEST_F(RegistryTest, CreaturesAreNotRecordedBySpawning) {
    GameObject* creature = world.DragOut(kCreatureId, {0, 0});
    // Without this check a failed spawn would also leave both lists empty, and the test would pass
    // for the wrong reason.
    ASSERT_NE(creature, nullptr);
    EXPECT_TRUE(registry().createdObjects.empty());
    EXPECT_TRUE(registry().allObjects.empty());
}

TEST_F(RegistryTest, ClearAnsweredNoKeepsTheWorld) {
    Ref<GameObject> crate(world.DragOut(kCrateId, {0, 0}));
    registry().ClearWorldConfirmation();
    ASSERT_TRUE(world.dialogue->IsOpen());
    EXPECT_EQ(world.dialogue->text(), "您确定要清除世界吗？");
    EXPECT_EQ(world.dialogue->buttonsText[0], "Yes");
    EXPECT_EQ(world.dialogue->buttonsText[1], "No");
    // The button is looked up by its answer, so the press does not depend on the order of the
    // buttons.
    ASSERT_TRUE(world.dialogue->PressButton(world.dialogue->ButtonForAnswer("no")));
    world.Frame();
    EXPECT_TRUE(crate);
    EXPECT_EQ(registry().allObjects.size(), 1u);
}

TEST_F(RegistryTest, ClearAnsweredYesDestroysItemsResetsSceneObjectsAndEmptiesEveryList) {
    Ref<GameObject> crate(world.DragOut(kCrateId, {0, 0}));
    // A scene object deleted earlier with "disable instead of destroy".
    GameObject* bench = nullptr;
    {
        Scene::BuildScope build(world.scene);
        bench = &BuildCrate(world.scene);
    }
    Ref<GameObject> benchRef(bench);
    registry().objectsToReset.emplace_back(bench->GetComponent<PhysicalBehaviour>());
    // The bench is switched off before clearing, so finding it active afterwards proves that
    // clearing switched it on again.
    bench->SetActive(false);
    GameObject& part = world.scene.CreateObject("Arm");
    ActionManager::AddLiving(part);
    GameObject& wireObject = world.scene.CreateObject("Wire");
    ActionManager::AddWire(wireObject.AddComponent<Interactable>());  // stands in for a wire
    // Clearing destroys both objects and leaves the plain references dangling, so these Refs are
    // what the later checks read.
    Ref<GameObject> partRef(&part), wireRef(&wireObject);

    registry().ClearWorldConfirmation();
    ASSERT_TRUE(world.dialogue->PressButton(world.dialogue->ButtonForAnswer("yes")));
    world.Frame();

    EXPECT_FALSE(crate);
    EXPECT_FALSE(partRef);
    EXPECT_FALSE(wireRef);
    // The bench, entered in objectsToReset, must outlive the clearing that destroys the crate, the
    // arm and the wire.
    ASSERT_TRUE(benchRef);
    EXPECT_TRUE(benchRef->activeSelf());
    EXPECT_TRUE(registry().createdObjects.empty());
    EXPECT_TRUE(registry().createdDebris.empty());
    EXPECT_TRUE(registry().createdLiving.empty());
    EXPECT_TRUE(registry().createdWires.empty());
    EXPECT_TRUE(registry().allObjects.empty());
}

TEST_F(RegistryTest, RemoveFromHashKeepsDebrisAndBodyPartsAsDeadUndoEntries) {
    GameObject& splinter = world.scene.CreateObject("Splinter");
    GameObject& item = world.scene.CreateObject("Item");
    ActionManager::AddDebris(splinter);
    ActionManager::AddObject(item);
    // The same call treats the two differently: the splinter leaves createdDebris but keeps its
    // place in allObjects, while the item loses its place, so two entries become one.
    registry().RemoveFromHash(splinter);
    registry().RemoveFromHash(item);
    EXPECT_TRUE(registry().createdDebris.empty());
    ASSERT_EQ(registry().allObjects.size(), 1u);
    // Nothing has destroyed the splinter, so the remaining entry can still be compared with its
    // address.
    EXPECT_EQ(registry().allObjects[0].Get(), &splinter);
}

}  // namespace
}  // namespace qb::test
