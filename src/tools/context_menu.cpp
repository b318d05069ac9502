/*
 * Opens, fills and closes the context menu for one object, and turns right clicks, Escape and
 * Delete into menu operations. Showing checks that the pointer really hits the object, stores it,
 * and then rebuilds the rows from its present state; the rows call ContextActions when pressed. A
 * short cooldown, restarted by showing and by toggling the extra field, makes HideContextMenu() do
 * nothing while it runs. Code that must close the menu regardless clears isCloseCooldown first.
 */
#include "tools/context_menu.h"

#include <array>

#include "common/audio_manager.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/camera_movement.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/raycast_controller.h"
#include "tools/selecting_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

namespace {
constexpr int kAppend = ContextButton::kDefaultPosition;

std::vector<ContextButtonProvider>& Providers(ContextMenuSlot slot) {
    // The slot's value is the array index, so a further slot needs a larger array. The lists are
    // static and are not emptied when a scene ends.
    static std::array<std::vector<ContextButtonProvider>, 2> providers;
    return providers[static_cast<size_t>(slot)];
}

// The object a pointer hit stands for: the one carrying the hit collider's PhysicalBehaviour.
GameObject* PhysicalObjectOf(GameObject* hit) {
    if (!hit) return nullptr;
    if (hit->GetComponent<PhysicalBehaviour>()) return hit;
    // A collider on a child part leads to the parent that owns the behaviour; without one, the hit
    // counts as no object.
    auto* physical = hit->GetComponentInParent<PhysicalBehaviour>();
    return physical ? &physical->gameObject() : nullptr;
}

// Runs an action of the scene's ContextActions at press time (the menu may outlive nothing, but
// a press can come after the service went with its scene).
template <class F>
std::function<void()> OnActions(F call) {
    return [call] {
        if (ContextActions* actions = ContextActions::Instance) call(*actions);
    };
}
}  // namespace

int& ContextMenu::contextClicks() {
    return WorldLinks::contextClicks;
}

void ContextMenu::AddButtonProvider(ContextMenuSlot slot, ContextButtonProvider provider) {
    // Empty providers are dropped here, which lets RunProviders() call its entries without
    // checking them.
    if (provider) Providers(slot).push_back(std::move(provider));
}

void ContextMenu::RunProviders(ContextMenuSlot slot, PhysicalBehaviour& hit) {
    // A copy: a provider may register another one.
    std::vector<ContextButtonProvider> providers = Providers(slot);
    // A provider added during this loop is first run at the next rebuild.
    for (const ContextButtonProvider& provider : providers) provider(*this, hit);
}

std::vector<Ref<PhysicalBehaviour>> ContextMenu::Targets() const {
    std::vector<Ref<PhysicalBehaviour>> targets;
    for (PhysicalBehaviour* selected : SelectingManager::SelectedLive())
        targets.emplace_back(*selected);
    // The menu's object stands in only for an empty selection. With two other objects selected,
    // the result is those two and not the object under the menu.
    if (targets.empty() && hitObjectBehaviour) targets.push_back(hitObjectBehaviour);
    return targets;
}

void ContextMenu::CloseCooldown() {
    isCloseCooldown = true;
    // The old timer has to be stopped first. Left running, it would clear the flag at its own
    // earlier end and cut the new cooldown short.
    if (IsSequenceRunning(cooldownSequence_)) StopSequence(cooldownSequence_);
    cooldownSequence_ = StartSequence(CloseCooldownTimer());
}

Sequence ContextMenu::CloseCooldownTimer() {
    co_await WaitRealSeconds{kCloseCooldownSeconds};
    isCloseCooldown = false;
}

void ContextMenu::ShowContextMenu(GameObject* obj) {
    if (!obj) return;
    // The cooldown starts before the hit test, so it runs even when the menu then fails to open.
    CloseCooldown();
    PointerHit hit = RaycastController::UseRaycast(scene());
    if (!hit || Utility::IsPointerOverUIObject()) return;
    GameObject* hitGo = hit.object.Get();
    // The hit may be the object itself or a child whose PhysicalBehaviour belongs to it. Anything
    // else under the pointer means `obj` is covered or missed, and no menu opens.
    if (hitGo != obj && PhysicalObjectOf(hitGo) != obj) return;

    hitObject = obj;
    // hitObject must be set before this call, which reads it to choose the rows.
    ManageButtons();
    isExtraFieldShown = false;
    if (const Input* input = CurrentInput())
        menuPosition = input->PointerPosition();
    else if (Camera* camera = Utility::MainCamera(scene()))
        menuPosition = camera->WorldToScreenPoint(obj->transform().position());
    isContextOpened = true;
    AudioManager::PlayInterface(InterfaceSound::MenuOpen);
}

void ContextMenu::HideContextMenu() {
    // hitObject is not reset on closing, so isContextOpened is what tells whether it is still the
    // object of an open menu.
    if (isCloseCooldown) return;
    isExtraFieldShown = false;
    isContextOpened = false;
    ContextButton::ClearButtons();
}

void ContextMenu::ToggleExtraField(std::function<void()> fill) {
    CloseCooldown();
    if (isExtraFieldShown) {
        isExtraFieldShown = false;
        return;
    }
    // Closing leaves the old rows in the list, so they are removed before each refill; otherwise a
    // second opening would show them twice.
    ContextButton::ClearExtraFieldButtons();
    if (fill) fill();
    isExtraFieldShown = true;
}

void ContextMenu::ManageButtons() {
    ContextButton::ClearButtons();
    GameObject* obj = hitObject.Get();
    if (!obj) return;
    PhysicalBehaviour* physical = obj->GetComponent<PhysicalBehaviour>();
    hitObjectBehaviour = physical;
    // The row actions capture this handle instead of the raw pointer, because the object may be
    // gone by the time a row is pressed.
    Ref<PhysicalBehaviour> target = physical;

    // Labels describe the menu's object at build time, while the action behind them can act on a
    // whole selection.
    if (auto* body = obj->GetComponent<Rigidbody>())
        ContextButton::Create(body->bodyType() != BodyType::Dynamic ? "Unfreeze" : "Freeze",
                              OnActions([](ContextActions& a) { a.Freeze(); }), kAppend);
    if (physical && physical->isCanBeFlipped)
        ContextButton::Create(
            "Flip", OnActions([target](ContextActions& a) { a.Flip(target.Get()); }), kAppend);

    CameraMovement* camera = CameraMovement::Instance;
    bool followed =
        camera && CameraMovement::isFollowing && camera->FollowTransform() == &obj->transform();
    if (followed)
        ContextButton::Create("Unfollow", OnActions([](ContextActions& a) { a.StopFollowing(); }),
                              kAppend);
    else
        ContextButton::Create("Follow", OnActions([](ContextActions& a) { a.FollowCamera(); }),
                              kAppend);

    ContextActions* actions = ContextActions::Instance;
    if (actions && actions->currentlyResizable.Get() == obj)
        ContextButton::Create("Stop resizing",
                              OnActions([](ContextActions& a) { a.StopResizing(); }), kAppend);
    else
        ContextButton::Create("Resize", OnActions([](ContextActions& a) { a.Resize(); }), kAppend);

    // The rows from here on need a PhysicalBehaviour; an object without one keeps just the rows
    // made so far.
    if (!physical) return;
    ContextButton::Create("Set Layer", OnActions([target](ContextActions& a) {
                              if (PhysicalBehaviour* p = target.Get()) a.ShowLayerDialogue(*p);
                          }),
                          kAppend);

    // Rows appended at the end appear in the order of these calls, so moving a call moves its rows
    // in the menu.
    RunProviders(ContextMenuSlot::CreatureRows, *physical);
    physical->SetContextButtons();
    RunProviders(ContextMenuSlot::AttachmentRows, *physical);

    ContextButton::Create("Save", OnActions([](ContextActions& a) { a.ShowSaveDialogue(); }),
                          kAppend);
    ContextButton::Create("Copy", OnActions([](ContextActions& a) { a.Copy(); }), kAppend);
    // The current layer is compared with the start layer, so no separate flag is kept. An object
    // moved to any other layer gets "Enable collision", which puts it back.
    if (obj->layer == physical->startPhysicLayer)
        ContextButton::Create("Disable collision", OnActions([](ContextActions& a) {
                                  a.SetPhysicLayer(ContextActions::kNoCollisionLayer);
                              }),
                              kAppend);
    else
        ContextButton::Create("Enable collision",
                              OnActions([](ContextActions& a) { a.RestorePhysicLayer(); }),
                              kAppend);
    if (Rigidbody* body = physical->rb.Get()) {
        Ref<Rigidbody> bodyRef = body;
        // The exact comparison works because restoring writes this same start value back. With a
        // start of 1, disabling sets 0 and the next menu offers "Enable gravity"; after restoring,
        // the scale equals 1 again.
        if (body->gravityScale() == physical->startGravityScale)
            ContextButton::Create("Disable gravity", OnActions([bodyRef](ContextActions& a) {
                                      a.SetGravityScale(bodyRef.Get(), 0);
                                  }),
                                  kAppend);
        else
            ContextButton::Create("Enable gravity",
                                  OnActions([](ContextActions& a) { a.RestoreGravityScale(); }),
                                  kAppend);
    }
    if (physical->isWiresDisabled)
        ContextButton::Create(
            "Enable wires", OnActions([](ContextActions& a) { a.SetWiresActive(true); }), kAppend);
    else
        ContextButton::Create("Disable wires",
                              OnActions([](ContextActions& a) { a.SetWiresActive(false); }),
                              kAppend);
}

void ContextMenu::Update() {
    // The menu's object went away (deleted, undone, burnt): nothing is left to act on.
    if (isContextOpened && !hitObject) {
        // Without this reset, a menu whose object vanished during the cooldown would stay open
        // until a later frame.
        isCloseCooldown = false;
        HideContextMenu();
    }
    UpdateDesktopHabits();
}

// Mouse and keyboard beside touch: a right click opens the menu of the object under the
// pointer, Escape closes the menu, Delete deletes the selection (else the open menu's object).
void ContextMenu::UpdateDesktopHabits() {
    const Input* input = CurrentInput();
    if (!input) return;
    const UiContext* ui = CurrentUi();
    // While the interface wants the keyboard, as when a name is being typed, Escape and Delete are
    // left to it.
    const bool keysFree = !ui || !ui->WantsKeyboard();
    if (keysFree && input->IsKeyDown(Key::Escape) && isContextOpened) {
        isCloseCooldown = false;
        HideContextMenu();
    }
    if (keysFree && input->IsKeyDown(Key::Delete) && ContextActions::Instance)
        ContextActions::Instance->DeleteShortcut();

    if (input->IsMouseButtonDown(MouseButton::Right)) {
        // Where the press began decides: one that starts over the interface is ignored on release,
        // wherever the pointer is by then.
        rightPressPending_ = !Utility::IsPointerOverUIObject();
        rightPressPosition_ = input->MousePosition();
    }
    if (!input->IsMouseButtonUp(MouseButton::Right) || !rightPressPending_) return;
    rightPressPending_ = false;
    // A longer move means the button was used to drag the view. A move of exactly kClickSlopPixels
    // still counts as a click.
    if ((input->MousePosition() - rightPressPosition_).Length() > kClickSlopPixels) return;
    GameObject* target = PhysicalObjectOf(RaycastController::UseRaycast(scene()).object.Get());
    if (!target) return;
    // An open menu is closed first, with the cooldown lifted so that a quick right click on
    // another object takes effect. A click that hits no physical object has already returned and
    // leaves the menu open.
    if (isContextOpened) {
        isCloseCooldown = false;
        HideContextMenu();
    }
    ShowContextMenu(target);
}

}  // namespace qb
