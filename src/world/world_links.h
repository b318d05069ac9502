// WorldLinks: where the world objects meet the folders built on top of them (selection,
// context menu, drag tool, camera, creatures, wires, adverts, contraptions, mods). The world
// cannot include those folders, so it calls them through the late-bound slots below
// (platform/core/late_bound.h). Each folder that answers has one installer that fills exactly
// its own slots: InstallToolsLinks (tools/tools_links.h) and InstallCreaturesLinks
// (creatures/creatures_links.h). The app calls every installer once at start-up, before any
// scene exists, and each test binary that needs them does the same from a gtest Environment.
// An answer reads the live services through their Instance pointers when it is called, so it
// does the right thing in whichever scene is running, or nothing when there is none. An empty
// slot means "that folder is not in this program" and the world carries on without it (the
// world's own tests build worlds with none of them).
//
// Invariants:
// - A slot is installed once per process, by its folder's installer only; a second install
//   asserts. Nothing installs a slot from a constructor, Awake, a factory or a registration.
// - A slot never owns world objects; it is handed borrowed references for one call.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/late_bound.h"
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
inline LateBound<void(PhysicalBehaviour&)> addSelectable;
// Removes the object from the selectable units and from the current selection.
inline LateBound<void(PhysicalBehaviour&)> removeSelectable;

// --- Context menu ----------------------------------------------------------------------------
inline LateBound<bool()> isContextMenuOpen;
inline LateBound<void()> hideContextMenu;
inline LateBound<void(PhysicalBehaviour&)> showContextMenu;
// Adds one button to the menu being built: label, action, default position, custom position
// on/off, custom position, separator after it.
inline LateBound<void(const std::string& text, std::function<void()> action,
                      int defaultSiblingIndex, bool customSiblingIndex, int siblingIndex,
                      bool createBorder)>
    createContextButton;
// The menu's shared press counter for the double press that opens it (state, not a slot). The
// menu owns the meaning; it lives here so that presses on different objects count together.
inline SceneStatic<int> contextClicks{0};

// --- Drag tool -------------------------------------------------------------------------------
// The object the drag tool holds now, or nullptr.
inline LateBound<PhysicalBehaviour*()> draggedObject;
inline LateBound<void()> endDrag;
inline LateBound<void(bool isDraggedDestroyed)> endPauseDrag;

// --- Camera ----------------------------------------------------------------------------------
// The transform the camera follows, or nullptr when it follows nothing. A followed object
// whose destroy is pending still counts, so that its own destroy hook can let the camera go.
inline LateBound<Transform*()> cameraFollowTarget;
// Ends following the way the "Stop following" button does: the camera lets go and the
// button is hidden.
inline LateBound<void()> stopFollowing;
inline LateBound<bool()> isCameraZooming;
inline LateBound<void(bool blocked)> setCameraMovementBlocked;
// The one-line description display shown while a cell is dragged.
inline LateBound<void(const std::string& text)> showDescription;
inline LateBound<void()> hideDescription;

// --- Creatures ---------------------------------------------------------------------------------
// Called at the end of a PhysicalBehaviour's creation: fill in the creature, fire,
// destruction, sharp-joint and pierce references found on the same object.
inline LateBoundList<void(PhysicalBehaviour&)> onPhysicalCreated;
// Called on a PhysicalBehaviour's first frame (creatures point their wound state at it).
inline LateBoundList<void(PhysicalBehaviour&)> onPhysicalStarted;
// Mirrors a whole humanoid when `part` belongs to one; false when it does not.
inline LateBound<bool(Transform& part)> reverseHumanoidBody;
// The wound decal template of a body part's LivingBehaviour; empty when it has none.
inline LateBound<std::string(Component& living)> woundDecalOf;

// --- Clothing --------------------------------------------------------------------------------
// Puts a freshly made clothing copy on `wearable` (with its child pieces when asked); false
// when the copy is no clothing.
inline LateBound<bool(GameObject& cloth, PhysicalBehaviour& wearable, bool wearChilds)> wearCloth;
// Removes the drag joint a copy of the dragged object inherited.
inline LateBound<void(GameObject& copy)> removeDragJoint;

// --- Wires -----------------------------------------------------------------------------------
// Shows or hides one wire (a WireBehaviour) for SetWiresActive.
inline LateBound<void(Component& wire, bool visible)> setWireVisible;

// --- Weapons ---------------------------------------------------------------------------------
// Appends the object of every active projectile in the scene (clearing the world removes them).
inline LateBound<void(Scene&, std::vector<GameObject*>& out)> findProjectiles;

// --- Adverts ---------------------------------------------------------------------------------
// True when the advert pacing object exists; CountSpawn adds one spawn and checks its target.
inline LateBound<bool()> isAdReady;
inline LateBound<void()> countSpawn;

// --- On-screen buttons -------------------------------------------------------------------------
// Clearing the world starts the bound-button labels of loaded contraptions over.
inline LateBound<void()> resetBoundSaves;

// --- Contraptions and mods -------------------------------------------------------------------
// Spawns a contraption record (as the contraption list put it into its cell) at `position`,
// mirrored or not.
inline LateBound<void(const std::any& contraption, Vec2 position, bool flipped)> spawnContraption;
// The preview picture of contraption cells and its tint.
inline LateBound<SpritePtr()> contraptionPreviewSprite;
inline LateBound<Color()> contraptionPreviewColor;
// Applies a mod record to a freshly created copy of its template.
inline LateBound<void(GameObject& object, const ModItemRecord& mod, const std::string& fileName)>
    loadModData;

}  // namespace WorldLinks
}  // namespace qb
