// SpawnManager: creates what the player drags out of the inventory, at the pointer's world
// point: a built-in item from its template, a mod item (its template with the mod applied) or
// a saved contraption. The flip side mirrors everything spawned next.
//
// Invariants:
// - A spawned item's catalogue id is written into its root's PhysicalBehaviour.itemID, or,
//   when the root has none, into its ObjectMediator's main part.
// - Every spawn but a creature's is recorded in the world registry; creatures record their
//   parts and root themselves.
// - The selection persists between drags; each drag replaces it.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene_service.h"
#include "world/item_data.h"
#include "world/mod_item_record.h"

namespace qb {

class SpawnManager : public SceneService<SpawnManager> {
    QB_COMPONENT(SpawnManager)
  public:
    SpawnManager() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    bool isFlipped = false;
    bool isAdReady = false;  // the advert pacing object exists, so spawns are counted
    std::optional<ItemData> selectedObject;
    std::any selectedContraption;  // a copy of the contraption record
    std::optional<ModItemRecord> selectedMod;
    std::string selectedModFileName;
    std::string modTemplate;  // template of the selected mod's item
    bool isContraption = false;
    bool isMod = false;

    void Select(const ItemData& itemData);
    void SelectMod(const ModItemRecord& modItemData, std::string modTemplateName,
                   std::string fileName);
    void SelectContraption(std::any contraptionData);
    // Spawns the selection at the pointer; returns the new root (nullptr for contraptions,
    // whose loader places its own objects, and when nothing could be made).
    GameObject* Spawn();
    // Creates the mod's template at the pointer and applies the mod; not counted as a spawn.
    GameObject* SpawnMod(const ModItemRecord& modItemData, const std::string& fileName);
    // The flip button: toggles the flip side and mirrors the inventory's cell pictures.
    void FlipSide();

    // Writes a catalogue id into the item's PhysicalBehaviour (on the root, or through its
    // ObjectMediator); false when the object has neither.
    static bool WriteItemId(GameObject& root, int itemId);

  protected:
    void OnServiceAwake() override;

  private:
    void HandleAd();
    void Mirror(GameObject& object) const;
};

}  // namespace qb
