// WorldLinks: where the world objects meet the subsystems built on top of them (selection,
// context menu, drag tool, camera, creatures, wires, adverts, contraptions, mods). The world
// cannot include those subsystems, so each one fills in the slots it answers for when its
// library starts; an empty slot means "that subsystem is not in this program" and the world
// carries on without it (tests build worlds with none of them).
//
// Invariants:
// - Slots are plain process-wide callables, set once at start-up and read on the main loop.
// - A slot never owns world objects; it is handed borrowed references for one call.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/static_state.h"
#include "platform/render/sprite.h"

namespace qb {

class Component;
class GameObject;
class PhysicalBehaviour;
class Scene;
class Transform;
struct ModItemRecord;

namespace WorldLinks {

// --- Selection (rectangle selection keeps a list of selectable objects) --------------------
inline std::function<void(PhysicalBehaviour&)> addSelectable;
// Removes the object from the selectable units and from the current selection.
inline std::function<void(PhysicalBehaviour&)> removeSelectable;

// --- Context menu ----------------------------------------------------------------------------
inline std::function<bool()> isContextMenuOpen;
inline std::function<void()> hideContextMenu;
inline std::function<void(PhysicalBehaviour&)> showContextMenu;
// Adds one button to the menu being built: label, action, default position, custom position
// on/off, custom position, separator after it.
inline std::function<void(const std::string& text, std::function<void()> action,
                          int defaultSiblingIndex, bool customSiblingIndex, int siblingIndex,
                          bool createBorder)>
    createContextButton;
// The menu's shared press counter for the double press that opens it. The menu owns the
// meaning; it lives here so that presses on different objects count together.
inline SceneStatic<int> contextClicks{0};

// --- Drag tool -------------------------------------------------------------------------------
// The object the drag tool holds now, or nullptr.
inline std::function<PhysicalBehaviour*()> draggedObject;
inline std::function<void()> endDrag;
inline std::function<void(bool isDraggedDestroyed)> endPauseDrag;

// --- Camera ----------------------------------------------------------------------------------
// The transform the camera follows, or nullptr when it follows nothing.
inline std::function<Transform*()> cameraFollowTarget;
inline std::function<void()> stopFollowing;
inline std::function<bool()> isCameraZooming;
inline std::function<void(bool blocked)> setCameraMovementBlocked;
// The one-line description display shown while a cell is dragged.
inline std::function<void(const std::string& text)> showDescription;
inline std::function<void()> hideDescription;

// --- Creatures ---------------------------------------------------------------------------------
// Called at the end of a PhysicalBehaviour's creation: fill in the creature, fire,
// destruction, sharp-joint and pierce references found on the same object.
inline std::vector<std::function<void(PhysicalBehaviour&)>> onPhysicalCreated;
// Called on a PhysicalBehaviour's first frame (creatures point their wound state at it).
inline std::vector<std::function<void(PhysicalBehaviour&)>> onPhysicalStarted;
// Mirrors a whole humanoid when `part` belongs to one; false when it does not.
inline std::function<bool(Transform& part)> reverseHumanoidBody;
// The wound decal template of a body part's LivingBehaviour; empty when it has none.
inline std::function<std::string(Component& living)> woundDecalOf;

// --- Clothing --------------------------------------------------------------------------------
// Puts a freshly made clothing copy on `wearable` (with its child pieces when asked); false
// when the copy is no clothing.
inline std::function<bool(GameObject& cloth, PhysicalBehaviour& wearable, bool wearChilds)>
    wearCloth;
// Removes the drag joint a copy of the dragged object inherited.
inline std::function<void(GameObject& copy)> removeDragJoint;

// --- Wires -----------------------------------------------------------------------------------
// Shows or hides one wire (a WireBehaviour) for SetWiresActive.
inline std::function<void(Component& wire, bool visible)> setWireVisible;

// --- Weapons ---------------------------------------------------------------------------------
// Appends the object of every active projectile in the scene (clearing the world removes them).
inline std::function<void(Scene&, std::vector<GameObject*>& out)> findProjectiles;

// --- Adverts ---------------------------------------------------------------------------------
// True when the advert pacing object exists; CountSpawn adds one spawn and checks its target.
inline std::function<bool()> isAdReady;
inline std::function<void()> countSpawn;

// --- On-screen buttons -------------------------------------------------------------------------
// Clearing the world starts the bound-button labels of loaded contraptions over.
inline std::function<void()> resetBoundSaves;

// --- Contraptions and mods -------------------------------------------------------------------
// Spawns a contraption record (as the contraption list put it into its cell) at `position`,
// mirrored or not.
inline std::function<void(const std::any& contraption, Vec2 position, bool flipped)>
    spawnContraption;
// The preview picture of contraption cells and its tint.
inline std::function<SpritePtr()> contraptionPreviewSprite;
inline std::function<Color()> contraptionPreviewColor;
// Applies a mod record to a freshly created copy of its template.
inline std::function<void(GameObject& object, const ModItemRecord& mod,
                          const std::string& fileName)>
    loadModData;

}  // namespace WorldLinks
}  // namespace qb
