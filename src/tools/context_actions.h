// ContextActions: what the context menu's buttons do. Each action applies to every selected
// object when the selection is not empty, else to the menu's object; follow and resize act on
// the menu's object only.
//
// Tools that arrive later are reached through the hooks below; an empty hook means the tool is
// not in this program yet and the action does only its own part (the resize buttons still
// toggle, saving logs the request).
//
// Invariants:
// - "Enable collision" and "Enable gravity" give each object back its own start layer and
//   start gravity scale, so a mixed selection is restored object by object.
// - A layer value that is not a whole number changes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/late_bound.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/physics/physics_layers.h"

namespace qb {

class PhysicalBehaviour;
class Rigidbody;
class Transform;

class ContextActions : public SceneService<ContextActions> {
    QB_COMPONENT(ContextActions)
  public:
    static constexpr int kNoCollisionLayer = PhysicsLayers::kNoCollision;  // "Disable collision"
    static constexpr int kLayerCharacterLimit = 3;

    ContextActions() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    // The two on-screen buttons: 0 stops following, 1 stops resizing.
    bool isStopFollowingShown = false;
    bool isStopResizingShown = false;
    Ref<GameObject> currentlyResizable;  // the object being resized, or none

    // --- Hooks for the tools that come later ---------------------------------------------------
    // The resize tool: make a transform resizable (nullptr: none), hide its handles, whether it
    // resizes the whole selection.
    static inline LateBound<void(Transform* target)> setResizable;
    static inline LateBound<void()> hideResizer;
    static inline LateBound<bool()> isResizingGroup;
    // Contraption saving of the selection under `name`; isCopy for the "Copy" button.
    static inline LateBound<void(const std::string& name, bool isCopy)> saveContraption;
    // The player controller's own following of a humanoid (InstallCreaturesLinks fills these).
    static inline LateBound<bool()> isControllerFollowing;
    static inline LateBound<Transform*()> controllerFollowTarget;
    static inline LateBound<void()> stopControllerFollow;

    // --- Actions -------------------------------------------------------------------------------
    void Activate();
    void Delete();
    void Freeze();
    void FollowCamera();
    void StopFollowing();
    void Resize();
    void StopResizing();
    void Flip(PhysicalBehaviour* hitObjectBehaviour);
    void SetPhysicLayer(int layerOrder);
    // Each target back on its own start layer.
    void RestorePhysicLayer();
    void SetGravityScale(Rigidbody* rigidbody, float value);
    // Each target back to its own start gravity scale.
    void RestoreGravityScale();
    void SetWiresActive(bool value);
    // Reads the dialogue's typed text as a whole number and gives it to each target as its
    // drawing order; nothing happens for any other text.
    void SetLayer(PhysicalBehaviour& physicalBehaviour);
    // The "Set Layer" row: asks for the value in the dialogue box.
    void ShowLayerDialogue(PhysicalBehaviour& physicalBehaviour);
    // The "Save" row: asks for a name, then saves the selection.
    void ShowSaveDialogue();
    // The "Copy" row: saves the selection as a copy at once.
    void Copy();
    // The Delete key: the selection, else the open menu's object, else nothing.
    void DeleteShortcut();

    // Parses a layer value: a whole number, optionally signed; false for anything else.
    static bool ParseLayer(const std::string& text, int& value);

  private:
    // Selection step of saving: with nothing selected, the menu's object joins the selection
    // untinted.
    void SelectHitObjectForSaving();
    void RunSave(const std::string& name, bool isCopy);
    static void DeleteOne(GameObject& object, const PhysicalBehaviour* physical);
};

}  // namespace qb
