/*
 * Turns the current selection into an object at the pointer. The Select methods only store what to
 * build and set two flags; Spawn reads those flags, contraption first, then mod, then built-in
 * item, and hands the first two to a world link or SpawnMod. Built-in and mod items share the same
 * steps: instantiate, mirror, write the id, then register.
 */
#include "world/spawn_manager.h"

#include "common/audio_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "world/action_manager.h"
#include "world/inventory.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

void SpawnManager::OnServiceAwake() {
    isAdReady = WorldLinks::isAdReady();
}

void SpawnManager::Select(const ItemData& itemData) {
    isContraption = false;
    isMod = false;
    modTemplate.clear();
    selectedObject = itemData;
}

void SpawnManager::SelectMod(const ModItemRecord& modItemData, std::string modTemplateName,
                             std::string fileName) {
    isContraption = false;
    isMod = true;
    // selectedObject may still hold an earlier item here; it is ignored because Spawn tests isMod
    // before it.
    modTemplate = std::move(modTemplateName);
    selectedModFileName = std::move(fileName);
    selectedMod = modItemData;
}

void SpawnManager::SelectContraption(std::any contraptionData) {
    selectedObject.reset();
    modTemplate.clear();
    selectedContraption = std::move(contraptionData);
    isContraption = true;
    isMod = false;
}

void SpawnManager::Mirror(GameObject& object) const {
    if (!isFlipped) return;
    Vec3 scale = object.transform().localScale();
    // Negating x toggles the facing and keeps the size: a template with x scale 2 becomes -2, and
    // one already at -2 becomes 2.
    object.transform().SetLocalScale({-scale.x, scale.y, scale.z});
}

bool SpawnManager::WriteItemId(GameObject& root, int itemId) {
    // A PhysicalBehaviour on the root wins; the mediator's main part is tried only without one.
    if (auto* physical = root.GetComponent<PhysicalBehaviour>()) {
        physical->itemID = itemId;
        return true;
    }
    if (auto* mediator = root.GetComponent<ObjectMediator>()) {
        if (PhysicalBehaviour* main = mediator->mainObject.Get()) {
            main->itemID = itemId;
            return true;
        }
    }
    return false;
}

GameObject* SpawnManager::Spawn() {
    Vec2 at = Utility::mousePosition(scene());
    AudioManager::PlayInterface(InterfaceSound::Spawn);
    if (isContraption) {
        if (WorldLinks::spawnContraption.IsInstalled())
            WorldLinks::spawnContraption(selectedContraption, at, isFlipped);
        else
            Log::Warning("[spawn] contraptions cannot be spawned in this scene");
        HandleAd();
        // A null result here does not mean failure: the link returns no root to pass on.
        return nullptr;
    }
    if (isMod) {
        GameObject* spawned = selectedMod ? SpawnMod(*selectedMod, selectedModFileName) : nullptr;
        HandleAd();
        return spawned;
    }
    if (!selectedObject) return nullptr;
    GameObject* spawned = scene().Instantiate(selectedObject->prefab, at, 0);
    if (!spawned) return nullptr;  // Instantiate logged the unknown template
    Mirror(*spawned);
    WriteItemId(*spawned, selectedObject->itemId);
    HandleAd();
    // Creatures register themselves, so adding an Entity here would record it a second time.
    if (selectedObject->itemCategory != ItemCategory::Entity) ActionManager::AddObject(*spawned);
    return spawned;
}

GameObject* SpawnManager::SpawnMod(const ModItemRecord& modItemData, const std::string& fileName) {
    // The record names its own template; the selected one is only a fallback, so a direct call
    // after another mod was dragged still builds the right item.
    std::string templateName = Inventory::Instance
                                   ? Inventory::Instance->GetItemById(modItemData.templatedID)
                                   : std::string();
    // Select and SelectContraption clear modTemplate, so this fallback has a value only while a
    // mod is the latest selection.
    if (templateName.empty()) templateName = modTemplate;
    if (templateName.empty()) {
        Log::Warning("[spawn] mod \"" + fileName + "\" is made from item " +
                     std::to_string(modItemData.templatedID) + ", which this game does not have");
        return nullptr;
    }
    GameObject* spawned = scene().Instantiate(templateName, Utility::mousePosition(scene()), 0);
    if (!spawned) return nullptr;
    Mirror(*spawned);
    WriteItemId(*spawned, modItemData.templatedID);
    // Unlike the id, the mod mark goes only to a PhysicalBehaviour on the root, with no detour
    // through the mediator.
    if (auto* physical = spawned->GetComponent<PhysicalBehaviour>()) {
        physical->isMod = true;
        physical->modFileName = fileName;
    }
    // The mod is applied after the template's id and mod mark are in place, and before the object
    // is registered.
    WorldLinks::loadModData(*spawned, modItemData, fileName);
    ActionManager::AddObject(*spawned);
    return spawned;
}

void SpawnManager::HandleAd() {
    // The flag is read once at service start, so a later change in ad readiness does not affect
    // counting.
    if (isAdReady) WorldLinks::countSpawn();
}

void SpawnManager::FlipSide() {
    isFlipped = !isFlipped;
    if (Inventory::Instance) Inventory::Instance->FlipCells();
}

}  // namespace qb
