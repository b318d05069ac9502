// The fire items in a small world, with their real templates: the torch lights a plank, the
// extinguisher puts it out (and the torch with it), the crate and the glass pane break into
// their debris, and the burnt crate leaves charred boards.
#include <gtest/gtest.h>

#include "content/items/emitter_switch.h"
#include "content/items/fire_catalogue.h"
#include "creatures/destruction_behaviour.h"
#include "creatures/fire_damage.h"
#include "items_world.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody.h"
#include "world/interactable.h"
#include "world/item_catalogue.h"

namespace qb::test {
namespace {

// Registering in the constructor lets each test spawn the fire items by template name from its
// first line.
struct FireItemsWorld : ItemsWorld {
    FireItemsWorld() { RegisterFireCatalogue(); }
    GameObject& Spawn(const char* name, Vec2 at, float rotation = 0) {
        GameObject* object = scene.Instantiate(name, at, rotation);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // A static body is moved by neither gravity nor pushes, so flame, plank and foam stay lined up
    // for the whole test. The object needs a Rigidbody of its own.
    static void Pin(GameObject& object) {
        object.GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
    }
};

// Names must match in full, so "Crate Boards Piece" does not count "Burnt Crate Boards Piece", nor
// does "Crate Boards" count its pieces. Inactive objects are left out.
int CountNamed(const Scene& scene, const std::string& name) {
    int count = 0;
    for (auto& object : scene.objects())
        if (object->name == name && object->number() > 0 && object->activeInHierarchy()) ++count;
    return count;
}

TEST(FireItems, CatalogueHasThemWithTheirIdsAndPages) {
    FireItemsWorld w;
    struct Row {
        int id;
        const char* name;
        ItemCategory category;
    };
    for (Row row : {Row{1041, "Glass Pane", ItemCategory::Prop},
                    Row{1042, "Porcelain Vase", ItemCategory::Prop},
                    Row{7000, "Torch", ItemCategory::Pyrotechnic},
                    Row{7001, "Fire Extinguisher", ItemCategory::Pyrotechnic}}) {
        const ItemData* data = ItemCatalogue::Find(row.id);
        ASSERT_NE(data, nullptr) << row.id;
        EXPECT_EQ(data->name, row.name);
        EXPECT_EQ(data->itemCategory, row.category) << row.name;
        // No time is run in this test, so the items can share one spawn point without knocking
        // into each other.
        GameObject& object = w.Spawn(row.name, {0, 3});
        EXPECT_EQ(SpeakingPart(object)->itemID, row.id);
    }
}

TEST(FireItems, TheTorchLightsAPlankAndTheExtinguisherPutsBothOut) {
    FireItemsWorld w;
    GameObject& torch = w.Spawn("Torch", {0, 0.5f});
    FireItemsWorld::Pin(torch);
    // A plank held just above the torch's head, in its flame.
    GameObject& plank = w.Spawn("Plank", {0, 1.35f});
    FireItemsWorld::Pin(plank);
    auto* plankFire = plank.GetComponent<FireDamage>();
    // This second with the torch unlit is the control: it shows that the later fire comes from
    // switching the torch on, not from the plank merely being near.
    w.Run(1);
    EXPECT_FALSE(plankFire->isBurning);  // an unlit torch lights nothing

    torch.GetComponent<Interactable>()->Interact();
    EXPECT_TRUE(torch.GetComponent<EmitterSwitch>()->isOn());
    w.Run(1);
    EXPECT_TRUE(plankFire->isBurning);
    EXPECT_TRUE(plankFire->spawnedFire);

    // Foam from the left, nozzle level with the plank.
    GameObject& extinguisher = w.Spawn("Fire Extinguisher", {-2.5f, 1.0f});
    FireItemsWorld::Pin(extinguisher);
    extinguisher.GetComponent<Interactable>()->Interact();
    w.Run(1.5f);
    EXPECT_FALSE(plankFire->isBurning);
    EXPECT_FALSE(plankFire->spawnedFire);
    EXPECT_FALSE(torch.GetComponent<EmitterSwitch>()->isOn());  // the foam reached the torch
    // The emitter and the trigger each keep their own on state, so both are checked: foam that
    // stopped only the flame would leave the trigger still activated.
    EXPECT_FALSE(torch.GetComponent<Interactable>()->isActivated);
}

TEST(FireItems, HardLandingsBreakTheCrateAndThePaneSoftOnesDoNot) {
    // The three stand four units apart so that no landing or debris decides another's result.
    FireItemsWorld w;
    GameObject& low = w.Spawn("Wooden Crate", {-4, 1});
    GameObject& high = w.Spawn("Wooden Crate", {0, 9}, 45);  // lands on a corner
    GameObject& pane = w.Spawn("Glass Pane", {4, 3});
    Ref<GameObject> lowRef = &low, highRef = &high, paneRef = &pane;
    // The longest fall, from 9 units, takes about sqrt(2 * 9 / 9.81) = 1.35 s, which leaves over a
    // second for the breaking.
    w.Run(2.5f);
    EXPECT_TRUE(lowRef);
    EXPECT_FALSE(highRef);
    EXPECT_FALSE(paneRef);
    // Six pieces are one crate's worth, so the count also confirms that only the high crate broke.
    EXPECT_EQ(CountNamed(w.scene, "Crate Boards Piece"), 6);
    EXPECT_EQ(CountNamed(w.scene, "Glass Shards Piece"), 9);
}

TEST(FireItems, ACrateBurntHalfwayBreaksIntoCharredBoards) {
    FireItemsWorld w;
    GameObject& crate = w.Spawn("Wooden Crate", {0, 0.6f});
    auto* fire = crate.GetComponent<FireDamage>();
    fire->StartBurning();
    w.Run(3.2f);  // two ticks: 70 fire health left
    // The exact value pins how far the crate has burnt before it is broken, since the choice of
    // debris is what the test is about.
    EXPECT_EQ(fire->health, 70);
    // Breaking it by call keeps a landing out of the test, so the burning is all that sets this
    // crate apart from an unburnt one.
    crate.GetComponent<DestructionBehaviour>()->Destruct();
    w.Run(0.1f);
    EXPECT_EQ(CountNamed(w.scene, "Burnt Crate Boards Piece"), 6);
    // The charred boards must replace the plain ones, not come in addition to them.
    EXPECT_EQ(CountNamed(w.scene, "Crate Boards Piece"), 0);
}

TEST(FireItems, ABrokenCrateLeavesNothingBehindAfterClearing) {
    FireItemsWorld w;
    GameObject& crate = w.Spawn("Wooden Crate", {0, 0.6f});
    crate.GetComponent<DestructionBehaviour>()->Destruct();
    w.Run(0.1f);
    // The test stops here if the pieces never appeared, because the zero counts after clearing
    // would then prove nothing.
    ASSERT_EQ(CountNamed(w.scene, "Crate Boards Piece"), 6);
    EXPECT_EQ(CountNamed(w.scene, "Crate Boards"), 0) << "the emptied holder goes at once";
    w.registry->ClearWorld();
    // A few frames run before counting, so objects whose removal waits for the end of a frame are
    // gone too.
    w.Run(0.1f);
    EXPECT_EQ(CountNamed(w.scene, "Crate Boards Piece"), 0);
    EXPECT_EQ(CountNamed(w.scene, "Crate Boards"), 0);
}

}  // namespace
}  // namespace qb::test
