/*
 * Carries out the context menu's button presses on live scene objects. Most actions first settle
 * their targets, either through the menu's own target list or by reading the selection and falling
 * back to one object, then loop over them at once. Follow, resize and saving pass part of their
 * work to hooks and keep small flags that the menu reads when it builds its rows. The layer and
 * save rows work in two steps: a dialogue is opened now, and its Apply callback looks everything
 * up again later.
 */
#include "tools/context_actions.h"

#include <charconv>

#include "common/dialogue_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "tools/camera_movement.h"
#include "tools/context_menu.h"
#include "tools/selecting_manager.h"
#include "world/dynamic_layer_group.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
// The menu's targets as live components, in order.
std::vector<PhysicalBehaviour*> LiveTargets() {
    // The handles are resolved into raw pointers for immediate use. An object destroyed since the
    // menu opened drops out here, so callers need no null checks, but they must not keep the list
    // across frames.
    std::vector<PhysicalBehaviour*> live;
    if (!ContextMenu::Instance) return live;
    for (const Ref<PhysicalBehaviour>& target : ContextMenu::Instance->Targets())
        if (PhysicalBehaviour* physical = target.Get()) live.push_back(physical);
    return live;
}

GameObject* MenuObject() {
    return ContextMenu::Instance ? ContextMenu::Instance->hitObject.Get() : nullptr;
}

Transform* CameraFollowTarget() {
    CameraMovement* camera = CameraMovement::Instance;
    // The flag is tested before the transform, so callers get nullptr both when nothing is
    // followed and when the scene has no camera component.
    if (!camera || !CameraMovement::isFollowing) return nullptr;
    return camera->FollowTransform();
}
}  // namespace

void ContextActions::Activate() {
    GameObject* hit = MenuObject();
    if (!hit) return;
    // The selection decides the targets, but the menu's object must still exist: if it is gone,
    // nothing is activated even when other objects are selected.
    std::vector<PhysicalBehaviour*> selected = SelectingManager::SelectedLive();
    if (selected.empty()) {
        if (auto* interactable = hit->GetComponent<Interactable>()) interactable->Interact();
        return;
    }
    for (PhysicalBehaviour* physical : selected)
        if (auto* interactable = physical->gameObject().GetComponent<Interactable>())
            interactable->Interact();
}

void ContextActions::DeleteOne(GameObject& object, const PhysicalBehaviour* physical) {
    // An object marked disableInsteadDestroy is only switched off and stays in the scene. An
    // object without a PhysicalBehaviour has no such mark and is destroyed.
    if (physical && physical->disableInsteadDestroy)
        object.SetActive(false);
    else
        object.scene().Destroy(object);
}

void ContextActions::Delete() {
    GameObject* hit = MenuObject();
    if (!hit) return;
    std::vector<PhysicalBehaviour*> selected = SelectingManager::SelectedLive();
    if (selected.empty()) {
        DeleteOne(*hit, hit->GetComponent<PhysicalBehaviour>());
        return;
    }
    for (PhysicalBehaviour* physical : selected) DeleteOne(physical->gameObject(), physical);
    // Clearing comes after the loop, once the deleted objects are no longer needed from the
    // selection.
    if (SelectingManager::Instance) SelectingManager::Instance->ClearSelecting();
}

void ContextActions::DeleteShortcut() {
    std::vector<PhysicalBehaviour*> selected = SelectingManager::SelectedLive();
    // Unlike Delete(), this works with no menu object at all. The menu's object counts only while
    // the menu is open, because hitObject keeps its value after the menu closes.
    if (!selected.empty()) {
        for (PhysicalBehaviour* physical : selected) DeleteOne(physical->gameObject(), physical);
        if (SelectingManager::Instance) SelectingManager::Instance->ClearSelecting();
    } else if (GameObject* hit = ContextMenu::isContextOpened ? MenuObject() : nullptr) {
        DeleteOne(*hit, hit->GetComponent<PhysicalBehaviour>());
    } else {
        return;
    }
    if (ContextMenu::Instance) ContextMenu::Instance->HideContextMenu();
}

void ContextActions::Freeze() {
    for (PhysicalBehaviour* physical : LiveTargets()) {
        Rigidbody* body = physical->rb.Get();
        if (!body) continue;
        // The body type is toggled per object, not set to one common state. A selection holding
        // one Static and one Dynamic body comes out as Dynamic and Static.
        body->SetBodyType(body->bodyType() == BodyType::Static ? BodyType::Dynamic
                                                               : BodyType::Static);
    }
}

void ContextActions::FollowCamera() {
    GameObject* hit = MenuObject();
    CameraMovement* camera = CameraMovement::Instance;
    if (!hit || !camera) return;
    // The row acts as a switch: choosing the object that is already followed ends the following
    // instead of starting it again.
    if (CameraFollowTarget() == &hit->transform()) {
        StopFollowing();
        return;
    }
    // The controller's own following is ended before the camera gets its new target, so the two do
    // not follow different objects at once.
    if (isControllerFollowing()) stopControllerFollow();
    camera->SetFollow(&hit->transform(), true);
    isStopFollowingShown = true;
}

void ContextActions::StopFollowing() {
    isStopFollowingShown = false;
    // The followed transform is read before anything is stopped, since stopping would lose it. If
    // the controller follows that same transform, the stop goes through its hook; otherwise the
    // camera is released directly.
    Transform* followed = CameraFollowTarget();
    bool controllerFollows = isControllerFollowing() && controllerFollowTarget() == followed;
    if (controllerFollows) {
        stopControllerFollow();
    } else if (CameraMovement* camera = CameraMovement::Instance) {
        camera->SetFollow(nullptr, false);
    }
}

void ContextActions::Resize() {
    GameObject* hit = MenuObject();
    if (!hit) return;
    setResizable(&hit->transform());
    // The handle is what makes the menu offer "Stop resizing" for this object the next time its
    // rows are built.
    currentlyResizable = hit;
    isStopResizingShown = true;
}

void ContextActions::StopResizing() {
    setResizable(nullptr);
    hideResizer();
    currentlyResizable = nullptr;
    isStopResizingShown = false;
}

void ContextActions::Flip(PhysicalBehaviour* hitObjectBehaviour) {
    std::vector<PhysicalBehaviour*> targets = SelectingManager::SelectedLive();
    // The passed behaviour is used only when nothing is selected; if it is null as well, the loop
    // has nothing to do.
    if (targets.empty() && hitObjectBehaviour) targets.push_back(hitObjectBehaviour);
    for (PhysicalBehaviour* physical : targets) physical->Flip();
}

void ContextActions::SetPhysicLayer(int layerOrder) {
    for (PhysicalBehaviour* physical : LiveTargets()) physical->gameObject().layer = layerOrder;
}

void ContextActions::RestorePhysicLayer() {
    // Restoring reads each object's own start value. Two objects that began on layers 8 and 9 and
    // were both moved to the no-collision layer return to 8 and 9.
    for (PhysicalBehaviour* physical : LiveTargets())
        physical->gameObject().layer = physical->startPhysicLayer;
}

void ContextActions::SetGravityScale(Rigidbody* rigidbody, float value) {
    std::vector<PhysicalBehaviour*> selected = SelectingManager::SelectedLive();
    // The given body is ignored as soon as anything is selected. Selected objects without a body
    // are skipped.
    if (selected.empty()) {
        if (rigidbody) rigidbody->SetGravityScale(value);
        return;
    }
    for (PhysicalBehaviour* physical : selected)
        if (Rigidbody* body = physical->rb.Get()) body->SetGravityScale(value);
}

void ContextActions::RestoreGravityScale() {
    for (PhysicalBehaviour* physical : LiveTargets())
        if (Rigidbody* body = physical->rb.Get())
            body->SetGravityScale(physical->startGravityScale);
}

void ContextActions::SetWiresActive(bool value) {
    for (PhysicalBehaviour* physical : LiveTargets()) physical->SetWiresActive(value);
}

bool ContextActions::ParseLayer(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    int parsed = 0;
    auto [end, error] = std::from_chars(first, last, parsed);
    // The whole text must be consumed. "-12" gives -12, while "1.5" stops at the dot and "12a" at
    // the letter, so both fail. from_chars also rejects leading spaces, a plus sign and numbers
    // too large for int. On failure `value` keeps its old content.
    if (error != std::errc() || end != last || text.empty()) return false;
    value = parsed;
    return true;
}

void ContextActions::SetLayer(PhysicalBehaviour& physicalBehaviour) {
    if (!DialogueManager::Instance) return;
    int value = 0;
    if (!ParseLayer(DialogueManager::Instance->GetValueFromInputField(), value)) return;
    std::vector<PhysicalBehaviour*> targets = SelectingManager::SelectedLive();
    if (targets.empty()) targets.push_back(&physicalBehaviour);
    for (PhysicalBehaviour* physical : targets) {
        // A layer group takes precedence over the object's own sprite, so an object with a group
        // has its order set through the group alone.
        if (auto* group = physical->gameObject().GetComponent<DynamicLayerGroup>())
            group->SetLayer(value);
        else if (SpriteRenderer* sprite = physical->spriteRenderer.Get())
            sprite->sortingOrder = value;
    }
}

void ContextActions::ShowLayerDialogue(PhysicalBehaviour& physicalBehaviour) {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) return;
    // The dialogue can stay open longer than the object lives, so the callback holds a handle and
    // resolves it on Apply. The selection is also read only then, by SetLayer().
    Ref<PhysicalBehaviour> target(physicalBehaviour);
    dialogue->ConfigureButtons(
        [target] {
            PhysicalBehaviour* physical = target.Get();
            if (physical && ContextActions::Instance) ContextActions::Instance->SetLayer(*physical);
        },
        {});
    SpriteRenderer* sprite = physicalBehaviour.spriteRenderer.Get();
    std::string current = std::to_string(sprite ? sprite->sortingOrder : 0);
    dialogue->ShowDialogue(DialogueType::InputField, "Enter a layer value", true, true, "Apply",
                           "Cancel", current);
    dialogue->SetInputContentType(InputContentType::DecimalNumber);
    // With three characters, the values that can be typed run from -99 to 999.
    dialogue->SetInputCharacterLimit(kLayerCharacterLimit);
}

void ContextActions::SelectHitObjectForSaving() {
    // An existing selection is left as it is, so the menu's object is added only when it would be
    // the sole entry.
    if (!SelectingManager::SelectedLive().empty() || !ContextMenu::Instance) return;
    PhysicalBehaviour* physical = ContextMenu::Instance->hitObjectBehaviour.Get();
    if (!physical) return;
    // The sprite's current colour is stored before the object joins the list. The object is
    // appended directly, and no tint is applied here.
    if (SpriteRenderer* sprite = physical->spriteRenderer.Get())
        physical->savedColor = sprite->color;
    SelectingManager::selectedObjects.emplace_back(*physical);
}

void ContextActions::RunSave(const std::string& name, bool isCopy) {
    if (saveContraption.IsInstalled()) {
        saveContraption(name, isCopy);
        return;
    }
    Log::Info("Contraption saving is not in this build; \"" + name + "\" was not saved");
}

void ContextActions::ShowSaveDialogue() {
    // The selection is settled before the name is asked for, because RunSave() passes on only a
    // name and the copy flag, not the objects.
    SelectHitObjectForSaving();
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) return;
    dialogue->ConfigureButtons(
        [] {
            if (ContextActions::Instance && DialogueManager::Instance)
                ContextActions::Instance->RunSave(
                    DialogueManager::Instance->GetValueFromInputField(), false);
        },
        {});
    dialogue->ShowDialogue(DialogueType::InputField, "Enter a save name", true, true, "Apply",
                           "Cancel", "Untitled");
}

void ContextActions::Copy() {
    SelectHitObjectForSaving();
    RunSave("Copied", true);
}

}  // namespace qb
