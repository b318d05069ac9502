/*
 * Keeps weak lists of what was made in the world and uses them to undo single entries or clear
 * everything. The static registration calls add to the scene's instance and do nothing without
 * one. Undo works from the back of the shared history, while the per-kind lists serve the separate
 * clear operations. Objects joined to a leader leave the history and are destroyed when the leader
 * is undone. Since entries are weak, code that follows one must expect null.
 */
#include "world/action_manager.h"

#include <algorithm>

#include "common/dialogue_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "world/physical_behaviour.h"
#include "world/world_links.h"

namespace qb {

namespace {
template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& target) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r == &target; });
}
// Removes the first entry that points at `target`; true when there was one.
template <class T>
bool RemoveFirst(std::vector<Ref<T>>& list, const T& target) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r == &target; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
// Removes the newest entry that points at `target`, searching from the end, where what was just
// spawned stands; true when there was one.
template <class T>
bool RemoveLast(std::vector<Ref<T>>& list, const T& target) {
    // A reverse iterator's base() is the element after the one it refers to, so the erase below
    // steps once more before converting. With three entries and a match on the last,
    // next(it).base() points at index 2.
    auto it =
        std::find_if(list.rbegin(), list.rend(), [&](const Ref<T>& r) { return r == &target; });
    if (it == list.rend()) return false;
    list.erase(std::next(it).base());
    return true;
}
// Whether an entry still stands for an object in the world: destroyed and queued objects
// count as gone.
bool Alive(const Ref<GameObject>& ref) {
    GameObject* o = ref.Get();
    return o && !o->isDestroyQueued();
}
}  // namespace

void ActionManager::AddObject(GameObject& target) {
    if (!Instance) return;
    Instance->createdObjects.emplace_back(target);
    Instance->allObjects.emplace_back(target);
}

// Rewrites every matching entry in place, so the replacement keeps the recorded object's position
// in the undo order. The debris, living and wire lists and the undo groups are not touched.
bool ActionManager::ReplaceObject(GameObject& recorded, GameObject& replacement) {
    if (!Instance) return false;
    // A live object's handle matches exactly the entries that resolve to it: comparing
    // handles spares resolving every entry of a long history.
    const Handle target = recorded.handle();
    bool replaced = false;
    for (auto* list : {&Instance->createdObjects, &Instance->allObjects})
        for (auto& entry : *list)
            if (entry.handle() == target) {
                entry = Ref<GameObject>(replacement);
                replaced = true;
            }
    return replaced;
}

// The wire component goes into its own list and its object into the history; createdObjects gets
// no entry.
void ActionManager::AddWire(Component& wire) {
    if (!Instance) return;
    Instance->createdWires.emplace_back(wire);
    Instance->allObjects.emplace_back(wire.gameObject());
}

void ActionManager::AddDebris(GameObject& target) {
    if (!Instance) return;
    Instance->createdDebris.emplace_back(target);
    Instance->allObjects.emplace_back(target);
}

// Adds no undo entry: only the living list learns of the object here.
void ActionManager::AddLiving(GameObject& target) {
    if (!Instance) return;
    Instance->createdLiving.emplace_back(target);
}

void ActionManager::JoinUndo(GameObject& leader, GameObject& member) {
    if (!Instance) return;
    auto& history = Instance->allObjects;
    // Without a leader entry no undo could reach the group, so the member must keep its own entry.
    // The search starts at the newest end, where a fresh spawn is found quickly.
    if (std::none_of(history.rbegin(), history.rend(),
                     [&](const Ref<GameObject>& r) { return r == &leader; }))
        return;
    auto& groups = Instance->undoGroups_;
    // Groups whose leader is gone are dropped here, before the lookup, so they do not pile up.
    std::erase_if(groups, [](const UndoGroup& g) { return !g.leader; });
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const UndoGroup& g) { return g.leader == &leader; });
    if (group == groups.end()) group = groups.insert(groups.end(), {Ref<GameObject>(leader), {}});
    group->members.emplace_back(member);
    // Only the history entry is given up; the member's entries in the other lists remain.
    RemoveLast(history, member);
}

void ActionManager::DestroyUndoGroupOf(GameObject& leader) {
    auto group = std::find_if(undoGroups_.begin(), undoGroups_.end(),
                              [&](const UndoGroup& g) { return g.leader == &leader; });
    if (group == undoGroups_.end()) return;
    // The members are moved out first because erasing the group would destroy the list the loop
    // below walks.
    std::vector<Ref<GameObject>> members = std::move(group->members);
    undoGroups_.erase(group);
    for (auto& member : members)
        if (Alive(member)) scene().Destroy(*member.Get());
}

void ActionManager::RemoveFromHash(GameObject& gameObject) {
    RemoveFirst(createdObjects, gameObject);
    // Returning here skips the history, which is why living and debris objects leave dead entries
    // there. A wire or plain object falls through to the last line and loses its history entry
    // too.
    if (RemoveFirst(createdLiving, gameObject)) return;
    if (RemoveFirst(createdDebris, gameObject)) return;
    for (auto it = createdWires.begin(); it != createdWires.end(); ++it) {
        Component* wire = it->Get();
        if (wire && &wire->gameObject() == &gameObject) {
            createdWires.erase(it);
            break;
        }
    }
    RemoveFirst(allObjects, gameObject);
}

void ActionManager::Undo() {
    if (allObjects.empty()) return;
    if (!Alive(allObjects.back())) {
        allObjects.pop_back();  // the press is used up on the dead entry
        return;
    }
    // The reference is taken before the pop, which removes the entry it was resolved from.
    GameObject& target = *allObjects.back().Get();
    allObjects.pop_back();
    RemoveFromHash(target);
    // The group is looked up by its leader, so this comes before the leader itself is queued for
    // destruction.
    DestroyUndoGroupOf(target);
    scene().Destroy(target);
}

void ActionManager::ClearWorldConfirmation() {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) {
        Log::Warning("[world] no dialogue box in this scene to confirm clearing the world");
        return;
    }
    // The answer can arrive after this manager is gone, so the callback holds a weak handle and
    // checks it instead of capturing `this`.
    Ref<ActionManager> self(this);
    dialogue->ConfigureButtons(
        [self] {
            if (ActionManager* manager = self.Get()) manager->ClearWorld();
        },
        {});
    dialogue->ShowDialogue(DialogueType::Information, kClearWorldQuestion, true, true, kYes, kNo);
}

void ActionManager::ClearWorld() {
    Scene& world = scene();
    // Both lists are gathered before anything is destroyed. Objects in objectsToReset are spared
    // by the first loop and switched back on afterwards, and that list is kept for the next
    // clearing.
    std::vector<PhysicalBehaviour*> physical;
    world.FindObjectsOfType(physical);
    std::vector<GameObject*> projectiles;
    WorldLinks::findProjectiles(world, projectiles);

    for (PhysicalBehaviour* pb : physical)
        if (!Contains(objectsToReset, *pb)) world.Destroy(pb->gameObject());
    for (GameObject* projectile : projectiles) world.Destroy(*projectile);
    for (auto& keep : objectsToReset)
        if (PhysicalBehaviour* pb = keep.Get()) pb->gameObject().SetActive(true);

    // The history and item list are emptied first, so the per-kind clears below search an empty
    // createdObjects instead of a long one.
    allObjects.clear();
    createdObjects.clear();
    undoGroups_.clear();
    ClearLiving();
    ClearDebris();
    ClearWires();
    WorldLinks::resetBoundSaves();
}

// Also usable alone: it takes the objects out of createdObjects but leaves their history entries
// to go dead. The loop needs Destroy not to call RemoveFromHash at once, since that would erase
// from the list being walked. ClearDebris has the same needs.
void ActionManager::ClearLiving() {
    for (auto& entry : createdLiving) {
        GameObject* o = entry.Get();
        if (!o) continue;
        RemoveFirst(createdObjects, *o);
        scene().Destroy(*o);
    }
    createdLiving.clear();
}

void ActionManager::ClearDebris() {
    for (auto& entry : createdDebris) {
        GameObject* o = entry.Get();
        if (!o) continue;
        RemoveFirst(createdObjects, *o);
        scene().Destroy(*o);
    }
    createdDebris.clear();
}

void ActionManager::ClearWires() {
    for (auto& entry : createdWires)
        if (Component* wire = entry.Get()) scene().Destroy(wire->gameObject());
    createdWires.clear();
}

}  // namespace qb
