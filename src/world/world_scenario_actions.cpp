/*
 * Turns named scenario steps into calls on the world's singletons and adds world state to scenario
 * dumps. RegisterWorldScenarioActions hands the handlers and the two dump functions to
 * ScenarioActions. A handler takes its arguments as JSON and answers with an empty string on
 * success or a message on failure; several answer kNotHandled when the service they need is
 * absent. The handlers act through the same entry points as play, such as a cell drag or the
 * clear-world question, while the dump functions only read.
 */
#include "world/world_scenario_actions.h"

#include <string>

#include "common/dialogue_manager.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "world/action_manager.h"
#include "world/interactable.h"
#include "world/inventory.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"
#include "world/spawn_manager.h"
#include "world/time_manager.h"
#include "world/utility.h"

namespace qb {

namespace {
// Places the pointer at a world point for the length of one action.
struct PointerAt {
    // Tying the override to a scope clears it on every way out, which is also why copying is
    // deleted: a second copy would clear it early.
    explicit PointerAt(Vec2 point) { Utility::SetPointerWorldOverride(point); }
    ~PointerAt() { Utility::SetPointerWorldOverride(std::nullopt); }
    PointerAt(const PointerAt&) = delete;
    PointerAt& operator=(const PointerAt&) = delete;
};

// Spawns by playing out a whole drag in one call: it finds the item's cell, places the pointer at
// the target, then begins and ends the drag there.
std::string SpawnCatalogueItem(ScenarioContext& c, int itemId, Vec2 at, bool flipped) {
    Inventory* inventory = Inventory::Instance;
    SpawnManager* spawner = SpawnManager::Instance;
    if (!inventory || !spawner) return ScenarioActions::kNotHandled;  // no inventory here
    int cellIndex = -1;
    for (size_t i = 0; i < inventory->spawnedCells.size(); ++i) {
        const DragCell& cell = inventory->spawnedCells[i];
        // Mod and contraption cells are passed over before ids are compared, and itemData is
        // tested before it is read.
        if (!cell.isMod && !cell.isContraption && cell.itemData &&
            cell.itemData->itemId == itemId) {
            cellIndex = static_cast<int>(i);
            break;
        }
    }
    if (cellIndex < 0) return "no inventory cell for item " + std::to_string(itemId);

    // FlipSide toggles, so it runs only when the side differs, and again after the drag. With an
    // unflipped spawner and flipped true, it is called twice and the spawner ends unflipped, even
    // when the drag was refused.
    bool restoreFlip = spawner->isFlipped != flipped;
    if (restoreFlip) spawner->FlipSide();
    PointerAt pointer(at);
    DragCell& cell = inventory->spawnedCells[static_cast<size_t>(cellIndex)];
    std::string error;
    if (!cell.BeginDrag(c.scene, cellIndex))
        error = "item " + std::to_string(itemId) +
                " cannot be dragged now (another drag or a zoom is going on)";
    else
        cell.EndDrag(c.scene, cellIndex, true);
    if (restoreFlip) spawner->FlipSide();
    return error;
}

// An integer "item" goes through the inventory, a string is instantiated as a template. Without
// "at" the spawn point is (0, 0), and a "flipped" that is no boolean counts as false.
std::string Spawn(ScenarioContext& c, const Json& a) {
    float x = 0, y = 0;
    if (a.contains("at") && !ReadPoint(a["at"], x, y)) return "\"at\" must be [x, y]";
    bool flipped = a.contains("flipped") && a["flipped"].is_boolean() && a["flipped"].get<bool>();
    if (!a.contains("item")) return "\"item\" must be a catalogue id or a template name";
    const Json& item = a["item"];
    if (item.is_number_integer()) return SpawnCatalogueItem(c, item.get<int>(), {x, y}, flipped);
    if (!item.is_string()) return "\"item\" must be a catalogue id or a template name";
    std::string name = item.get<std::string>();
    GameObject* spawned = c.scene.Instantiate(name, {x, y}, 0);
    if (!spawned) return "unknown template \"" + name + "\"";
    if (flipped) {
        // This path does not use the spawner's flip side, so the object is mirrored by negating
        // its x scale.
        Vec3 s = spawned->transform().localScale();
        spawned->transform().SetLocalScale({-s.x, s.y, s.z});
    }
    // The template was instantiated directly on the scene, so it is handed to the registry here.
    ActionManager::AddObject(*spawned);
    return {};
}

std::string Undo(ScenarioContext&, const Json&) {
    if (!ActionManager::Instance) return ScenarioActions::kNotHandled;
    ActionManager::Instance->Undo();
    return {};
}

// With a dialogue box the question is opened, and "confirm" presses its "Yes" button; without
// "confirm" the question is left unanswered. With no box, only "confirm" clears the world,
// directly.
std::string Clear(ScenarioContext&, const Json& a) {
    ActionManager* registry = ActionManager::Instance;
    if (!registry) return ScenarioActions::kNotHandled;
    bool confirm = a.contains("confirm") && a["confirm"].is_boolean() && a["confirm"].get<bool>();
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) {
        if (!confirm) return "this scene has no dialogue box to confirm clearing";
        registry->ClearWorld();
        return {};
    }
    registry->ClearWorldConfirmation();
    if (confirm && !dialogue->PressButton(dialogue->ButtonForAnswer("yes")))
        return "the clear-world question has no \"Yes\" button";
    return {};
}

// On a null result the error is already filled in, so callers can return it unconditionally; it
// stays empty when a clock exists.
TimeManager* Clock(std::string& error) {
    if (!TimeManager::Instance) error = ScenarioActions::kNotHandled;
    return TimeManager::Instance;
}

std::string Interact(ScenarioContext& c, const Json& a) {
    if (!a.contains("object") || !a["object"].is_number_integer())
        return "\"object\" must be a number";
    GameObject* object = c.scene.FindByNumber(a["object"].get<int>());
    // An object already queued for destruction is reported as missing.
    if (!object || object->isDestroyQueued()) return "no object with that number";
    auto* interactable = object->GetComponent<Interactable>();
    // The object's own Interactable wins; its children are searched only when it has none.
    if (!interactable) interactable = object->GetComponentInChildren<Interactable>(true);
    if (!interactable) return "object " + std::to_string(object->number()) + " cannot be activated";
    interactable->Interact();
    return {};
}

std::string Search(ScenarioContext&, const Json& a) {
    if (!a.contains("text") || !a["text"].is_string()) return "\"text\" must be a string";
    if (!Inventory::Instance) return "this scene has no inventory";
    Inventory::Instance->OnSearchInput(a["text"].get<std::string>());
    return {};
}

// Dead references become -1 instead of being dropped, so positions still match the list: object 4,
// a destroyed one and object 9 give [4, -1, 9].
Json Numbers(const std::vector<Ref<GameObject>>& list) {
    Json numbers = Json::array();
    for (auto& entry : list) {
        GameObject* o = entry.Get();
        numbers.push_back(o ? o->number() : -1);
    }
    return numbers;
}

// A missing service leaves its keys out of the dump. With an inventory but no search page,
// "search" is still written, as an empty array.
void DumpWorldState(Scene&, Json& dump) {
    if (ActionManager* registry = ActionManager::Instance) {
        Json wires = Json::array();
        // These entries refer to components, so the number comes from the object that carries each
        // wire.
        for (auto& entry : registry->createdWires) {
            Component* wire = entry.Get();
            wires.push_back(wire ? wire->gameObject().number() : -1);
        }
        Json lists;
        lists["createdObjects"] = Numbers(registry->createdObjects);
        lists["createdDebris"] = Numbers(registry->createdDebris);
        lists["createdLiving"] = Numbers(registry->createdLiving);
        lists["createdWires"] = std::move(wires);
        lists["allObjects"] = Numbers(registry->allObjects);
        dump["registry"] = std::move(lists);
    }
    if (TimeManager* clock = TimeManager::Instance) dump["timePercent"] = clock->timePercent;
    if (Inventory* inventory = Inventory::Instance) {
        Json ids = Json::array();
        if (inventory->inventorySearch.searchPage) {
            for (int index : inventory->inventorySearch.findedCells) {
                // The search results are indices into spawnedCells, so both lists must belong to
                // the same inventory state.
                const DragCell& cell = inventory->spawnedCells[static_cast<size_t>(index)];
                if (cell.itemData && !cell.isMod && !cell.isContraption)
                    ids.push_back(cell.itemData->itemId);
            }
        }
        dump["search"] = std::move(ids);
    }
}

// The object's own PhysicalBehaviour is preferred, then the mediator's main object. With neither,
// the record gets no "itemId".
void DumpItemId(const GameObject& object, Json& record) {
    if (auto* physical = object.GetComponent<PhysicalBehaviour>()) {
        record["itemId"] = physical->itemID;
    } else if (auto* mediator = object.GetComponent<ObjectMediator>()) {
        if (PhysicalBehaviour* main = mediator->mainObject.Get()) record["itemId"] = main->itemID;
    }
}
}  // namespace

void RegisterWorldScenarioActions() {
    // Later calls return here, so nothing is registered twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("spawn", Spawn);
    ScenarioActions::Register("undo", Undo);
    ScenarioActions::Register("clear", Clear);
    ScenarioActions::Register("pause", [](ScenarioContext&, const Json&) {
        std::string error;
        // ChangeTime toggles, so the isPaused test keeps a second "pause" from resuming the world.
        if (TimeManager* clock = Clock(error); clock && !TimeManager::isPaused) clock->ChangeTime();
        return error;
    });
    ScenarioActions::Register("resume", [](ScenarioContext&, const Json&) {
        std::string error;
        if (TimeManager* clock = Clock(error)) {
            // One "resume" makes one change: it unpauses a paused clock, and only a clock that is
            // not paused has its slow motion switched off.
            if (TimeManager::isPaused)
                clock->ChangeTime();
            else if (clock->slowMo)
                clock->SlowTime();
        }
        return error;
    });
    ScenarioActions::Register("slowmo", [](ScenarioContext&, const Json&) {
        std::string error;
        if (TimeManager* clock = Clock(error); clock && !clock->slowMo) clock->SlowTime();
        return error;
    });
    ScenarioActions::Register("interact", Interact);
    ScenarioActions::Register("search", Search);
    ScenarioActions::AddSceneField(DumpWorldState);
    ScenarioActions::AddObjectField(DumpItemId);
}

}  // namespace qb
