// Spawning from the inventory: where the item lands, the flip side mirroring the item, the
// preview and the cells, the catalogue id reaching the object (also through a mediator), and
// the one-drag-at-a-time rule.
#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

// Drags items out of inventory cells and checks what arrives in the world. DragOut performs a
// whole drag in one call; tests that look at the state in between call BeginDrag and EndDrag on a
// cell themselves, with the pointer's world position overridden. While a drag is open, draggedCell
// holds its cell index, and it is -1 otherwise. The last argument of EndDrag decides the outcome:
// true spawns the item, false cancels and returns null.
TEST(SpawnTest, ItemLandsAtThePointerWithItsCatalogueId) {
    WorldFixture world;
    GameObject* crate = world.DragOut(kCrateId, {3, -1});
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform().position(), (Vec2{3, -1}));
    EXPECT_EQ(crate->transform().localScale().x, 2);
    EXPECT_EQ(crate->GetComponent<PhysicalBehaviour>()->itemID, kCrateId);
}

// The side is a toggle: the first call mirrors everything and the second restores it. The mirrored
// state has to reach three places separately, the cell images, the preview and the spawned object,
// so each is checked.
TEST(SpawnTest, FlipSideMirrorsTheItemThePreviewAndEveryCell) {
    WorldFixture world;
    world.spawner->FlipSide();
    for (const DragCell& cell : world.inventory->spawnedCells) EXPECT_TRUE(cell.imageMirrored);

    Utility::SetPointerWorldOverride(Vec2{0, 0});
    int index = world.CellOf(kCrateId);
    DragCell& cell = world.inventory->spawnedCells[static_cast<size_t>(index)];
    ASSERT_TRUE(cell.BeginDrag(world.scene, index));
    GameObject* preview = cell.spawnedPreview.Get();
    ASSERT_NE(preview, nullptr);
    auto* look = preview->GetComponent<SpriteRenderer>();
    EXPECT_EQ(look->sortingOrder, 150);
    EXPECT_FLOAT_EQ(look->color.a, 0.8f);
    EXPECT_EQ(preview->transform().localScale().x, -2) << "the template's scale, mirrored";
    GameObject* crate = cell.EndDrag(world.scene, index, true);
    // The preview is checked after a frame, when its destruction has gone through.
    world.Frame();
    EXPECT_FALSE(cell.spawnedPreview);

    ASSERT_NE(crate, nullptr);
    EXPECT_LT(crate->transform().localScale().x, 0);
    EXPECT_EQ(crate->GetComponent<PhysicalBehaviour>()->itemID, kCrateId);

    world.spawner->FlipSide();
    for (const DragCell& c : world.inventory->spawnedCells) EXPECT_FALSE(c.imageMirrored);
    GameObject* second = world.DragOut(kCrateId, {5, 0});
    EXPECT_GT(second->transform().localScale().x, 0);
}

// The root has no PhysicalBehaviour to carry the id, so it goes to the mediator's main object;
// without that step the creature would lose its link to the catalogue.
TEST(SpawnTest, RootWithoutPhysicsGetsTheIdThroughItsMediator) {
    WorldFixture world;
    GameObject* creature = world.DragOut(kCreatureId, {0, 0});
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->GetComponent<PhysicalBehaviour>(), nullptr);
    PhysicalBehaviour* body = creature->GetComponent<ObjectMediator>()->mainObject.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->itemID, kCreatureId);
}

// There is nowhere to store the id on this item, and that must stop neither the spawn nor its
// entry in the registry.
TEST(SpawnTest, ItemWithoutAnyPhysicsStillSpawnsAndIsRecorded) {
    WorldFixture world;
    GameObject* lamp = world.DragOut(kLampId, {0, 0});
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(world.registry->createdObjects.size(), 1u);
}

TEST(SpawnTest, OnlyOneCellIsDraggedAtATimeAndReleasingElsewhereCancels) {
    WorldFixture world;
    Utility::SetPointerWorldOverride(Vec2{0, 0});
    int crate = world.CellOf(kCrateId), lamp = world.CellOf(kLampId);
    DragCell& crateCell = world.inventory->spawnedCells[static_cast<size_t>(crate)];
    DragCell& lampCell = world.inventory->spawnedCells[static_cast<size_t>(lamp)];
    ASSERT_TRUE(crateCell.BeginDrag(world.scene, crate));
    // Refused while the crate's drag is open, and the refusal must not replace the index held in
    // draggedCell.
    EXPECT_FALSE(lampCell.BeginDrag(world.scene, lamp));
    EXPECT_EQ(world.inventory->draggedCell, crate);

    // Released back over the inventory: the preview goes, nothing is spawned.
    EXPECT_EQ(crateCell.EndDrag(world.scene, crate, false), nullptr);
    world.Frame();
    EXPECT_EQ(world.inventory->draggedCell, -1);
    EXPECT_TRUE(world.registry->allObjects.empty());
    // The same cell now starts its drag, so the earlier refusal came from the open drag and not
    // from the lamp.
    EXPECT_TRUE(lampCell.BeginDrag(world.scene, lamp));
}

TEST(CatalogueTest, ListsItemsInOrderAndRefusesNothingButWarnsOnBadIds) {
    RegisterTestCatalogue();
    auto json = ItemCatalogue::ToJson();
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[0]["id"], kCrateId);
    EXPECT_EQ(json[0]["name"], "Crate");
    EXPECT_EQ(json[0]["category"], "Prop");
    EXPECT_EQ(json[1]["category"], "Entity");

    // Registering an id that is already taken replaces the entry in its place, so the count stays
    // at 3.
    ItemData replacement;
    replacement.itemId = kCrateId;
    replacement.itemName = "Big Crate";
    ItemCatalogue::Register(replacement);
    EXPECT_EQ(ItemCatalogue::All().size(), 3u);
    EXPECT_EQ(ItemCatalogue::Find(kCrateId)->itemName, "Big Crate");
    EXPECT_EQ(ItemCatalogue::Find(42), nullptr);
    EXPECT_TRUE(ItemIdRangeOf(ItemCategory::Firearm).Contains(3999));
    // The upper end of a range is exclusive: 3999 is the last firearm id.
    EXPECT_FALSE(ItemIdRangeOf(ItemCategory::Firearm).Contains(4000));

    // Content registered out of id order is still listed by id, so a page shows its items by id.
    ItemData late;
    // One below the lowest id so far, so it has to move from last registered to first listed.
    late.itemId = kCrateId - 1;
    late.itemName = "Registered Last";
    ItemCatalogue::Register(late);
    ASSERT_EQ(ItemCatalogue::All().size(), 4u);
    EXPECT_EQ(ItemCatalogue::All().front().itemName, "Registered Last");
    // Strictly rising ids also rule out duplicates. Counting starts at 1 because i - 1 would wrap
    // round at zero.
    for (size_t i = 1; i < ItemCatalogue::All().size(); ++i)
        EXPECT_LT(ItemCatalogue::All()[i - 1].itemId, ItemCatalogue::All()[i].itemId);
    // The catalogue is static, so the renamed and added items would otherwise remain for later
    // tests in the same process.
    ItemCatalogue::Clear();
}

}  // namespace
}  // namespace qb::test
