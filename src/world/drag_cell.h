// DragCell: one inventory cell, standing for a built-in item, a mod item or a saved
// contraption. Dragging it out shows a half-transparent preview (sorting order 150, alpha 0.8)
// that follows the pointer; releasing spawns what the cell stands for.
//
// Cells are owned by the Inventory and never removed from its list (a deleted contraption's
// cell is only marked deleted), so a cell is named across frames by its index there.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "world/item_data.h"
#include "world/mod_item_record.h"

namespace qb {

class Scene;
class SpawnManager;

class DragCell {
  public:
    static constexpr int kPreviewSortingOrder = 150;
    static constexpr float kPreviewAlpha = 0.8f;

    std::optional<ItemData> itemData;  // built-in item cells
    SpritePtr image;                   // the cell picture
    std::string label;                 // the cell's name line
    bool imageMirrored = false;        // the picture is shown mirrored (flip side)
    Ref<GameObject> spawnedPreview;    // the preview while dragging
    bool isContraption = false;
    bool isMod = false;
    bool isDeleted = false;    // the contraption behind the cell was deleted
    std::any contraptionData;  // the contraption's record, kept for spawning
    std::string contraptionName;
    Vec2 contraptionSize{1, 1};  // world size of the contraption's bounds, for the preview
    std::optional<ModItemRecord> modItemData;
    std::string modFileName;     // without folder and extension
    SpritePtr createdModSprite;  // made from the mod's first picture
    std::string modTemplate;     // template of the built-in item the mod is based on
    Vec3 modTemplateScale{1, 1, 1};

    // The lower-cased name the search matches: the contraption's or mod's name, or the
    // catalogue record's own name for built-in items.
    std::string SearchName() const;
    // The text shown while the cell is dragged.
    std::string Description() const;

    // Selects what the cell stands for and makes the preview at the pointer; false (nothing
    // done) when another cell is being dragged or the camera is zooming.
    bool BeginDrag(Scene& scene, int ownIndex);
    // Moves the preview to the pointer.
    void Drag(Scene& scene);
    // Spawns at the pointer when `spawn` and the preview exists, then ends the drag. Returns
    // the spawned object, if any.
    GameObject* EndDrag(Scene& scene, int ownIndex, bool spawn = true);

  private:
    void MakePreview(Scene& scene, const SpawnManager& spawner);
};

}  // namespace qb
