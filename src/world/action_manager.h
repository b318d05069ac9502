// ActionManager: the world registry. It records (never owns) what was spawned or made in this
// world: items and projectiles, debris and decals, creature body parts, wires, and the undo
// history in creation order. Undo removes the newest entry; clearing the world empties it all.
//
// Invariants:
// - Entries are weak handles: an entry whose object is gone stays until an operation meets it
//   ("dead entry"); debris and body parts stay in allObjects as dead entries after they are
//   destroyed, so an undo press can be used up on one.
// - RemoveFromHash runs when a PhysicalBehaviour, pin or wire is destroyed.
// - An undo group lets one entry stand for objects that were spawned with it and then left it
//   (the pieces a spawned pack lets go): the members have no undo entry of their own, and
//   undoing the leader destroys them with it.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"

namespace qb {

class PhysicalBehaviour;

class ActionManager : public SceneService<ActionManager> {
    QB_COMPONENT(ActionManager)
  public:
    // The clear-world confirmation and its answers.
    static constexpr const char* kClearWorldQuestion = "您确定要清除世界吗？";
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";

    ActionManager() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<Ref<GameObject>> createdObjects;
    std::vector<Ref<GameObject>> createdDebris;
    std::vector<Ref<GameObject>> createdLiving;
    std::vector<Ref<Component>> createdWires;  // WireBehaviour components
    std::vector<Ref<GameObject>> allObjects;   // undo history, oldest first
    // Scene objects that clearing the world re-activates instead of destroying.
    std::vector<Ref<PhysicalBehaviour>> objectsToReset;

    // --- Registration (static: they go to the scene's registry, if there is one) ----------
    static void AddObject(GameObject& target);
    // Lets the entries of `recorded` stand for `replacement` from now on (a creature taking the
    // place of the holder it was spawned in); false when `recorded` has no entry.
    static bool ReplaceObject(GameObject& recorded, GameObject& replacement);
    // `wire` is the WireBehaviour; its object goes into the undo history.
    static void AddWire(Component& wire);
    static void AddDebris(GameObject& target);
    // Each creature body part adds its object when it is created.
    static void AddLiving(GameObject& target);
    // Makes `member` go with `leader`'s undo entry, giving up its own; nothing happens when
    // the leader has no entry.
    static void JoinUndo(GameObject& leader, GameObject& member);

    // Forgets a destroyed object: see the file comment for which lists keep a dead entry.
    void RemoveFromHash(GameObject& gameObject);

    void Undo();
    // Asks "您确定要清除世界吗？" in the dialogue box; "Yes" clears the world.
    void ClearWorldConfirmation();
    void ClearWorld();
    void ClearLiving();
    void ClearDebris();
    void ClearWires();

  private:
    struct UndoGroup {
        Ref<GameObject> leader;
        std::vector<Ref<GameObject>> members;
    };
    void DestroyUndoGroupOf(GameObject& leader);

    std::vector<UndoGroup> undoGroups_;  // runtime; groups of gone leaders are dropped lazily
};

}  // namespace qb
