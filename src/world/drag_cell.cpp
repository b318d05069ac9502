/*
 * Runs the drag of an inventory cell into the world, from picking it up to spawning its content.
 * Beginning a drag claims the inventory's single drag slot, selects the content in the spawner,
 * blocks camera movement and builds a translucent preview. Dragging moves that preview to the
 * mouse, and ending it optionally spawns, then removes the preview and frees the slot. The cell
 * holds the preview weakly, so each step checks that it still exists.
 */
#include "world/drag_cell.h"

#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "world/inventory.h"
#include "world/spawn_manager.h"
#include "world/text_case.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

// The contraption flag is tested first, then the mod flag; a cell without the matching record
// gives an empty string.
std::string DragCell::SearchName() const {
    if (isContraption) return ToLowerText(contraptionName);
    if (isMod) return modItemData ? ToLowerText(modItemData->name) : std::string();
    return itemData ? ToLowerText(itemData->name) : std::string();
}

std::string DragCell::Description() const {
    if (isMod) return modItemData ? modItemData->description : std::string();
    if (itemData) return itemData->itemDescriprion;
    return {};
}

namespace {
bool CameraZooming() {
    return WorldLinks::isCameraZooming();
}
}  // namespace

bool DragCell::BeginDrag(Scene& scene, int ownIndex) {
    Inventory* inventory = Inventory::Instance;
    SpawnManager* spawner = SpawnManager::Instance;
    if (!inventory || !spawner || isDeleted) return false;
    // A draggedCell of -1 means no drag is running and 0 is a valid cell, hence the >= 0 test.
    // Every refusal comes before any state changes, so a false result leaves nothing to undo.
    if (inventory->draggedCell >= 0 || CameraZooming()) return false;
    inventory->draggedCell = ownIndex;

    if (isContraption) {
        spawner->SelectContraption(contraptionData);
    } else if (isMod && modItemData) {
        spawner->SelectMod(*modItemData, modTemplate, modFileName);
        WorldLinks::showDescription(modItemData->description);
    } else if (itemData) {
        spawner->Select(*itemData);
        WorldLinks::showDescription(itemData->itemDescriprion);
    }
    WorldLinks::setCameraMovementBlocked(true);
    MakePreview(scene, *spawner);
    // Places the new preview under the mouse at once instead of leaving it where it was created
    // until the next move.
    Drag(scene);
    return true;
}

void DragCell::Drag(Scene& scene) {
    if (GameObject* preview = spawnedPreview.Get())
        preview->transform().SetPosition(Utility::mousePosition(scene));
}

GameObject* DragCell::EndDrag(Scene& scene, int ownIndex, bool spawn) {
    GameObject* spawned = nullptr;
    Inventory* inventory = Inventory::Instance;
    GameObject* preview = spawnedPreview.Get();
    // Spawning needs both the drag slot and a live preview: a cell that does not own the drag, or
    // whose preview is gone, returns null.
    if (inventory && inventory->draggedCell == ownIndex && preview) {
        if (spawn && SpawnManager::Instance) spawned = SpawnManager::Instance->Spawn();
        WorldLinks::hideDescription();
        scene.Destroy(*preview);
        spawnedPreview = nullptr;
    }
    // Stands outside the check above so that a drag without a preview still gives the camera back.
    WorldLinks::setCameraMovementBlocked(false);
    // Only the owner frees the slot; another cell's drag keeps its index.
    if (inventory && inventory->draggedCell == ownIndex) inventory->draggedCell = -1;
    return spawned;
}

void DragCell::MakePreview(Scene& scene, const SpawnManager& spawner) {
    if (CameraZooming()) return;
    GameObject& preview = scene.CreateObject("Preview");
    auto& renderer = preview.AddComponent<SpriteRenderer>();
    Vec3 scale{1, 1, 1};
    if (isContraption) {
        renderer.sprite = WorldLinks::contraptionPreviewSprite();
        // The colour link is optional: without it the renderer keeps its default colour, and only
        // alpha is changed below.
        if (WorldLinks::contraptionPreviewColor.IsInstalled())
            renderer.color = WorldLinks::contraptionPreviewColor();
        renderer.drawMode = SpriteDrawMode::Tiled;
        renderer.size = contraptionSize;
    } else if (isMod && modItemData) {
        renderer.sprite = createdModSprite ? createdModSprite : image;
        scale = modTemplateScale;
        // A multi-part mod shows each further part's picture at its offset.
        for (size_t i = 1; i < modItemData->textures.size(); ++i) {
            SpritePtr part = Utility::CreateSpriteFromTexture(
                Utility::CreateTextureFromBytes(modItemData->textures[i].bytes,
                                                ModItemRecord::kTextureSize),
                static_cast<float>(modItemData->textures[i].pixelsPerUnit), false);
            if (!part) continue;
            GameObject& child = scene.CreateObject("Preview part", &preview.transform());
            if (i < modItemData->childOffsets.size())
                child.transform().SetLocalPosition(modItemData->childOffsets[i]);
            auto& partRenderer = child.AddComponent<SpriteRenderer>(part);
            partRenderer.sortingOrder = kPreviewSortingOrder;
            partRenderer.color.a = kPreviewAlpha;
        }
    } else if (itemData) {
        renderer.sprite = itemData->previewSprite();
        scale = itemData->prefabScale;
    }
    renderer.sortingOrder = kPreviewSortingOrder;
    renderer.color.a = kPreviewAlpha;
    // A negative x scale mirrors the picture: 2 becomes -2. The further parts are children of the
    // preview, so their offsets mirror with it.
    if (spawner.isFlipped) scale.x = -scale.x;
    preview.transform().SetLocalScale(scale);
    spawnedPreview = &preview;
}

}  // namespace qb
