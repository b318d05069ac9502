// A small sandbox world for the world tests: the scene services (registry, spawner, inventory,
// clock, dialogue box) and a catalogue of three test items with their templates: a crate with
// a body, a creature whose root has no physics (its part speaks through an ObjectMediator), and
// a lamp without any PhysicalBehaviour.
#pragma once

#include <filesystem>

#include "common/dialogue_manager.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "world/action_manager.h"
#include "world/inventory.h"
#include "world/item_catalogue.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"
#include "world/spawn_manager.h"
#include "world/time_manager.h"
#include "world/utility.h"

namespace qb::test {

// Builds a complete small world in one constructor: it registers the templates and catalogue
// entries, then puts all service components on a single object in the scene. Tests reach the
// services through the fixture's pointers, step time with Frame, and create objects with DragOut,
// which goes through the inventory cell that CellOf finds. The catalogue and the pointer override
// are shared beyond one fixture, so the destructor resets both. These ids link the catalogue
// entries to the lookups in the tests.
inline constexpr int kCrateId = 1001;
inline constexpr int kCreatureId = 2001;
inline constexpr int kLampId = 6001;

inline GameObject& BuildCrate(Scene& scene) {
    GameObject& crate = scene.CreateObject("Crate");
    // Same size as the prefabScale given for the crate in the catalogue; change the two together.
    crate.transform().SetLocalScale({2, 2, 1});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<PhysicalBehaviour>();
    return crate;
}

inline GameObject& BuildCreature(Scene& scene) {
    GameObject& root = scene.CreateObject("Creature");
    GameObject& body = scene.CreateObject("Body", &root.transform());
    body.AddComponent<Rigidbody>();
    body.AddComponent<BoxCollider>();
    auto& part = body.AddComponent<PhysicalBehaviour>();
    // The mediator points at the part on the child, so the child and its PhysicalBehaviour have to
    // exist first.
    root.AddComponent<ObjectMediator>().mainObject = &part;
    return root;
}

inline void RegisterTestCatalogue() {
    Templates::Register("test/crate", BuildCrate);
    Templates::Register("test/creature", BuildCreature);
    Templates::Register("test/lamp",
                        [](Scene& scene) -> GameObject& { return scene.CreateObject("Lamp"); });
    // Entries from an earlier registration are dropped, so the catalogue holds exactly the three
    // items below. Each prefab string must match a template name registered above.
    ItemCatalogue::Clear();
    ItemData crate;
    crate.name = "Wooden Crate";
    crate.itemName = "Crate";
    crate.prefab = "test/crate";
    crate.itemId = kCrateId;
    crate.itemCategory = ItemCategory::Prop;
    crate.prefabScale = {2, 2, 1};
    ItemCatalogue::Register(crate);
    ItemData creature;
    creature.name = "Melon";
    creature.itemName = "Melon";
    creature.prefab = "test/creature";
    creature.itemId = kCreatureId;
    creature.itemCategory = ItemCategory::Entity;
    ItemCatalogue::Register(creature);
    ItemData lamp;
    lamp.name = "lamp";
    lamp.itemName = "Lamp";
    lamp.prefab = "test/lamp";
    lamp.itemId = kLampId;
    lamp.itemCategory = ItemCategory::Energetic;
    ItemCatalogue::Register(lamp);
}

// The scene owns the services; the pointers only borrow them and are valid as long as the scene
// keeps those components. Copying is disabled because a copy's pointers would still lead into the
// first fixture's scene.
struct WorldFixture {
    explicit WorldFixture(std::filesystem::path mods = "no-such-mod-folder") {
        RegisterTestCatalogue();
        // Stays open until the constructor returns, so every service is added and modFolder is set
        // within the scope.
        Scene::BuildScope build(scene);
        GameObject& services = scene.CreateObject("Services");
        registry = &services.AddComponent<ActionManager>();
        spawner = &services.AddComponent<SpawnManager>();
        clock = &services.AddComponent<TimeManager>();
        dialogue = &services.AddComponent<DialogueManager>();
        inventory = &services.AddComponent<Inventory>();
        inventory->modFolder = std::move(mods);
    }
    ~WorldFixture() {
        // The destructor body runs before the members go, so the scene still exists while the
        // shared state is reset.
        Utility::SetPointerWorldOverride(std::nullopt);
        ItemCatalogue::Clear();
    }
    WorldFixture(const WorldFixture&) = delete;
    WorldFixture& operator=(const WorldFixture&) = delete;

    // Returns the first cell holding the item and skips cells without item data; -1 means that no
    // cell has it.
    int CellOf(int itemId) const {
        for (size_t i = 0; i < inventory->spawnedCells.size(); ++i)
            if (inventory->spawnedCells[i].itemData &&
                inventory->spawnedCells[i].itemData->itemId == itemId)
                return static_cast<int>(i);
        return -1;
    }
    // Drags the item's cell out and releases it at `at`, as the player does.
    GameObject* DragOut(int itemId, Vec2 at) {
        // Set before the drag begins, and kept after the release until the next DragOut or the
        // destructor.
        Utility::SetPointerWorldOverride(at);
        int index = CellOf(itemId);
        DragCell& cell = inventory->spawnedCells[static_cast<size_t>(index)];
        if (!cell.BeginDrag(scene, index)) return nullptr;
        GameObject* spawned = cell.EndDrag(scene, index, true);
        // The returned object has already lived through one frame, so a falling body sits slightly
        // below the release point.
        scene.Frame(1.0f / 60);
        return spawned;
    }
    void Frame() { scene.Frame(1.0f / 60); }

    Scene scene;
    ActionManager* registry = nullptr;
    SpawnManager* spawner = nullptr;
    TimeManager* clock = nullptr;
    DialogueManager* dialogue = nullptr;
    Inventory* inventory = nullptr;
};

}  // namespace qb::test
