/*
 * Picks up a pressed object, carries it after the pointer and turns it with two fingers. Update
 * drives everything in a fixed order: it ends a drag whose object vanished or whose clock mode
 * changed, then handles release, press, following and turning. A drag runs in one of two modes,
 * chosen by timeScale at the press and remembered in pausedDrag_, because the clock may change
 * before the drag ends. Both modes begin in BeginHold, and their ends, EndDrag and EndPauseDrag,
 * hand over to each other when the wrong one is called. CorrectCamera then frees the camera after
 * a short wait.
 */
#include "tools/drag_tool.h"

#include <algorithm>
#include <cmath>

#include "common/settings.h"
#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/length_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/target_joint.h"
#include "platform/render/camera.h"
#include "tools/camera_movement.h"
#include "tools/game_input.h"
#include "tools/raycast_controller.h"
#include "tools/selecting_manager.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
float LineAngle(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

// `degrees` moved by whole turns to lie within half a turn of `near`, so a finger line that
// crosses the back of the circle never spins the body a full turn.
float Unwrap(float degrees, float near) {
    // fmod leaves d strictly between -360 and 360, so one correction is enough to bring it within
    // -180 to 180. With near 350 and degrees 10, d is -340, becomes 20, and the result is 370
    // instead of 10.
    float d = std::fmod(degrees - near, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return near + d;
}

bool SelectionHas(const PhysicalBehaviour& physical) {
    return std::any_of(SelectingManager::selectedObjects.begin(),
                       SelectingManager::selectedObjects.end(),
                       [&](const Ref<PhysicalBehaviour>& r) { return r.Get() == &physical; });
}

void PutBack(PhysicalBehaviour& physical) {
    GameObject* parent = physical.parent.Get();
    // A parent that is gone or about to be destroyed cannot take the object back, so the object
    // goes to the scene root instead.
    Transform* target = parent && !parent->isDestroyQueued() ? &parent->transform() : nullptr;
    physical.transform().SetParent(target, true);
}
}  // namespace

Camera* DragTool::Cam() const {
    if (Camera* c = cam.Get()) return c;
    return Utility::MainCamera(scene());
}

void DragTool::Start() {
    cam = Ref<Camera>(Utility::MainCamera(scene()));
}

Vec2 DragTool::TouchWorld(const Touch& touch) const {
    Camera* c = Cam();
    return c ? c->ScreenToWorldPoint(touch.position) : worldPosition;
}

Vec2 DragTool::SnapPoint(Vec2 point) const {
    if (!grid) return point;
    return {std::nearbyint(point.x), std::nearbyint(point.y)};  // round half to even
}

void DragTool::Update() {
    Input* input = CurrentInput();
    // The held object went without telling us (or the clock switched between paused and
    // running without ending the drag): end it as its owner would.
    if (isDrag && !draggedObject) {
        if (pausedDrag_)
            EndPauseDrag(true);
        else
            EndDrag();
    } else if (isDrag && (scene().time().timeScale == 0) != pausedDrag_) {
        // pausedDrag_ still names the mode the drag began in, so the drag is undone the way it was
        // set up, not the way the clock now reads.
        EndCurrentDrag();
    }
    if (!input) return;

    // 1. End. A finger landing as the holding one lifts ends the old drag and starts its own.
    const bool handOver = GameInput::IsPointerHandedOver();
    if (GameInput::IsPointerUp() && isDrag) {
        EndCurrentDrag();
        if (!handOver) return;
    }

    // 2. Start.
    if (GameInput::IsPointerDown() && !Utility::IsPointerOverUIObject() &&
        !CameraMovement::isZooming && canDrag && !isDrag) {
        PointerHit pressed = RaycastController::UseRaycast(scene());
        GameObject* object = pressed.object.Get();
        PhysicalBehaviour* physical = object ? object->GetComponent<PhysicalBehaviour>() : nullptr;
        if (physical) {
            // Both positions must be fresh before the drag starts, since BeginHold places the
            // carrier at worldPosition. The behaviour must be stored as well, because StartDrag
            // and StartPauseDrag read it.
            screenPosition = input->PointerPosition();
            worldPosition = Utility::mousePosition(scene());
            draggedPhysicalBehaviour = Ref<PhysicalBehaviour>(physical);
            physical->isDragged = true;
            if (scene().time().timeScale != 0) {
                StartDrag(*object, pressed.point);
            } else {
                // Length joints stop auto-configuring at the press. SingleDragger turns it on
                // again once the object has left startPosition, so a press without movement leaves
                // it off.
                isMoved = false;
                StartPauseDrag(*object);
                startPosition = Vec3(object->transform().position(), 0);
                SetLengthAutoUpdate(*physical, false);
            }
        }
    }
    // The lifted finger is still listed this frame: following starts on the next one.
    if (handOver) return;

    // 3. Follow the pointer.
    if (!input->IsPointerHeld()) return;
    screenPosition = input->PointerPosition();
    worldPosition = Utility::mousePosition(scene());
    if (!isDrag) return;

    // 4. The finger that holds the object lifted.
    int touches = input->TouchCount();
    Touch first = input->GetFirstTouch();
    if (touches > 0 && !first.IsActive()) {
        EndCurrentDrag();
        return;
    }

    // 5. One finger: move.
    if (touches < 2) {
        if (pausedDrag_)
            SingleDragger(false);
        else
            MoveDragger(false);
        return;
    }

    // 6. Two fingers: turn.
    if (!draggedObject) return;
    Touch second = input->GetTouch(1);
    Rotate(first, second, second.phase == TouchPhase::Began);
    if (!second.IsActive()) StopRotating(true);
}

// Turns what is held and also keeps it following the first finger. The turn is measured from the
// moment the second finger landed, while isRotate holds it back until the wait in StartRotating
// has passed.
void DragTool::Rotate(const Touch& first, const Touch& second, bool secondBegan) {
    GameObject* object = draggedObject.Get();
    Vec2 p1 = TouchWorld(first), p2 = TouchWorld(second);
    if (secondBegan) {
        if (rotateCoroutine) StopSequence(rotateCoroutine);
        rotateCoroutine = StartSequence(StartRotating());
        startObjectRotation = object->transform().rotation();
        if (GameObject* carrier = singleDragger.Get(); carrier && isGroupDrag_)
            startSingleDraggerRotation = carrier->transform().rotation();
        startTouchAngle = LineAngle(p1, p2);
    }
    float change = LineAngle(p1, p2) - startTouchAngle;
    float facing = object->transform().localScale().x < 0 ? -1.0f : 1.0f;
    // The old mode aims the object along the finger line itself: a line at 45 degrees gives a
    // mirrored object atan2(1, -1) = 135, then -135 after facing, so its flipped x axis lies on
    // the line. The other mode adds the change: a line going from 30 to 50 degrees turns an object
    // from 10 to 30.
    float newAngle = Settings::isOldRotation
                         ? std::atan2(p2.y - p1.y, (p2.x - p1.x) * facing) * kRadToDeg * facing
                         : change + startObjectRotation;

    if (!pausedDrag_) {
        MoveDragger(true);
        Rigidbody* body = rb.Get();
        if (body && isRotate) {
            // StopRotating may have locked the body after an earlier turn; the lock setting from
            // before the drag comes back for this one.
            if (body->freezeRotation()) body->SetFreezeRotation(savedFreezeRotation);
            // newAngle is not continuous where atan2 jumps between 180 and -180, so it is brought
            // near the body's present angle first.
            body->MoveRotation(Unwrap(newAngle, body->rotation()));
        }
        return;
    }
    SingleDragger(true);
    if (!isRotate) return;
    if (!isGroupDrag_) {
        PhysicalBehaviour* physical = draggedPhysicalBehaviour.Get();
        float addition = physical ? static_cast<float>(physical->rotationAddition) * facing : 0;
        object->transform().SetRotation(newAngle + addition);
    } else if (GameObject* carrier = singleDragger.Get()) {
        float angle =
            Settings::isOldRotation ? newAngle : change * facing + startSingleDraggerRotation;
        carrier->transform().SetRotation(angle);
    }
}

// Runs when the second finger lifts. If that happens before rotateTime has passed, cancelling the
// wait keeps isRotate false, so a short tap of a second finger turns nothing.
void DragTool::StopRotating(bool secondEnded) {
    if (!secondEnded) return;
    if (isRotate) {
        // Locked so the body keeps the angle the fingers gave it; the next turn or the end of the
        // drag restores savedFreezeRotation.
        if (Rigidbody* body = rb.Get(); body && !body->freezeRotation())
            body->SetFreezeRotation(true);
        isRotate = false;
    }
    if (rotateCoroutine) StopSequence(rotateCoroutine);
    rotateCoroutine = 0;
}

Sequence DragTool::StartRotating() {
    // Real time, because scaled time stands still in a paused world and the turn would never
    // begin.
    co_await WaitRealSeconds{rotateTime};
    isRotate = true;
}

GameObject& DragTool::BeginHold(GameObject& hitObject, const char* carrierName, bool paused) {
    StopCameraCorrection();
    CameraMovement::isMovementBlocked = true;
    pausedDrag_ = paused;
    draggedObject = Ref<GameObject>(hitObject);
    GameObject& carrier = scene().CreateObject(carrierName);
    carrier.transform().SetPosition(SnapPoint(worldPosition));
    return carrier;
}

void DragTool::StartDrag(GameObject& hitObject, Vec2 hitPoint) {
    dragger = Ref<GameObject>(BeginHold(hitObject, "Dragger", false));

    PhysicalBehaviour* physical = draggedPhysicalBehaviour.Get();
    // The behaviour's own body is preferred, then one on the pressed object. With neither, the
    // drag still counts as started but has no joint, so MoveDragger does nothing.
    Rigidbody* body =
        physical && physical->rb ? physical->rb.Get() : hitObject.GetComponent<Rigidbody>();
    rb = Ref<Rigidbody>(body);
    if (physical) physical->onDrag.Invoke();
    savedFreezeRotation = body ? body->freezeRotation() : false;

    if (body) {
        GameObject& owner = body->gameObject();
        // The joint sits on the body's object, which need not be the pressed one, so the pressed
        // point is converted into that object's space. Anchor and target begin on the same point,
        // which leaves nothing to pull until MoveDragger moves the target.
        auto& pull = owner.AddComponent<TargetJoint>();
        pull.SetAnchor(owner.transform().InverseTransformPoint(hitPoint));
        pull.SetTarget(hitPoint);
        pull.SetMaxForce(kMaxForce);
        pull.SetFrequency(kFrequency);
        joint = Ref<TargetJoint>(pull);
    }
    AdditiveButtons(true);
    isDrag = true;
}

void DragTool::StartPauseDrag(GameObject& hitObject) {
    GameObject& carrier = BeginHold(hitObject, "Pause Dragger", true);
    singleDragger = Ref<GameObject>(carrier);
    PhysicalBehaviour* physical = draggedPhysicalBehaviour.Get();
    if (physical) physical->onDrag.Invoke();

    carried_.clear();
    carriedGroup_ = nullptr;
    isGroupDrag_ =
        physical && !SelectingManager::selectedObjects.empty() && SelectionHas(*physical);
    if (isGroupDrag_) {
        // During a group resize one object stands for the whole selection, so it is carried as a
        // unit and carried_ stays empty.
        GameObject* group = resizingGroup();
        if (group) {
            group->transform().SetParent(&carrier.transform(), true);
            carriedGroup_ = Ref<GameObject>(*group);
        } else {
            for (const Ref<PhysicalBehaviour>& selected : SelectingManager::selectedObjects) {
                PhysicalBehaviour* unit = selected.Get();
                if (!unit || unit->gameObject().isDestroyQueued()) continue;
                unit->transform().SetParent(&carrier.transform(), true);
                carried_.push_back(selected);
            }
        }
    } else {
        hitObject.transform().SetParent(&carrier.transform(), true);
        if (physical) carried_.push_back(draggedPhysicalBehaviour);
    }
    AdditiveButtons(true);
    isDrag = true;
}

// With touch set, the first finger leads instead of worldPosition. If the joint is gone, the
// carrier stays where it was.
void DragTool::MoveDragger(bool touch) {
    TargetJoint* pull = joint.Get();
    if (!pull) return;
    Vec2 point = SnapPoint(touch ? TouchWorld(GameInput::GetFirstTouch()) : worldPosition);
    if (GameObject* carrier = dragger.Get()) carrier->transform().SetPosition(point);
    pull->SetTarget(point);
}

void DragTool::SingleDragger(bool touch) {
    GameObject* carrier = singleDragger.Get();
    if (!carrier) return;
    Vec2 point = SnapPoint(touch ? TouchWorld(GameInput::GetFirstTouch()) : worldPosition);
    carrier->transform().SetPosition(point);
    if (touch || isMoved) return;
    GameObject* object = draggedObject.Get();
    PhysicalBehaviour* physical = draggedPhysicalBehaviour.Get();
    if (!object || !physical) return;
    Vec2 delta = object->transform().position() - startPosition.xy();
    // Squared lengths are compared, so the limit is 0.00001 units: a shift of 0.00002 gives 4e-10
    // and counts as moved.
    if (delta.LengthSquared() >= kMovedEpsilon) {
        isMoved = true;
        SetLengthAutoUpdate(*physical, true);
    }
}

void DragTool::SetLengthAutoUpdate(PhysicalBehaviour& physical, bool automatic) {
    for (auto* list : {&physical.connectedDistanceJoints, &physical.connectedSpringJoints})
        for (const Ref<Joint>& j : *list)
            if (auto* length = dynamic_cast<LengthJoint*>(j.Get()))
                length->SetAutoConfigureDistance(automatic);
}

void DragTool::EndCurrentDrag() {
    if (Rigidbody* body = rb.Get()) body->SetFreezeRotation(savedFreezeRotation);
    if (dragger || !pausedDrag_)
        EndDrag();
    else
        EndPauseDrag(false);
}

void DragTool::EndDrag() {
    // Callers that only know the clock (a destroyed object, the time control) may reach the
    // wrong end: a paused drag is ended as one.
    if (pausedDrag_ && singleDragger) {
        GameObject* object = draggedObject.Get();
        EndPauseDrag(!object || object->isDestroyQueued());
        return;
    }
    if (rotateCoroutine) StopSequence(rotateCoroutine);
    rotateCoroutine = 0;
    bool wasDragging = isDrag && !pausedDrag_;
    isDrag = false;
    isRotate = false;
    if (TargetJoint* pull = joint.Get(); pull && !pull->gameObject().isDestroyQueued())
        scene().Destroy(*pull);
    if (GameObject* carrier = dragger.Get()) scene().Destroy(*carrier);
    joint = nullptr;
    dragger = nullptr;
    PhysicalBehaviour* physical = draggedPhysicalBehaviour.Get();
    // Listeners are called with isDrag already false but draggedObject and isDragged still set. An
    // object that is gone gets no call.
    if (draggedObject && physical) physical->onDragEnded.Invoke();
    if (Rigidbody* body = rb.Get()) body->SetFreezeRotation(savedFreezeRotation);
    draggedObject = nullptr;
    if (physical) physical->isDragged = false;
    draggedPhysicalBehaviour = nullptr;
    rb = nullptr;
    AdditiveButtons(false);
    if (wasDragging || physical) correctionCoroutine_ = StartSequence(CorrectCamera());
}

void DragTool::EndPauseDrag(bool isDraggedDestroyed) {
    // The mirror of the redirect in EndDrag. The two need opposite values of pausedDrag_, so they
    // cannot call each other endlessly.
    if (!pausedDrag_ && dragger) {
        EndDrag();
        return;
    }
    GameObject* object = draggedObject.Get();
    if (!object && !singleDragger) return;
    PhysicalBehaviour* physical = draggedPhysicalBehaviour.Get();
    if (GameObject* group = carriedGroup_.Get()) {
        group->transform().SetParent(nullptr, true);
    } else {
        // Everything carried goes back under its own parent; a destroyed dragged object goes
        // with the carrier, but the rest of the selection must outlive it.
        for (const Ref<PhysicalBehaviour>& carried : carried_) {
            PhysicalBehaviour* unit = carried.Get();
            if (!unit) continue;
            if (unit == physical && isDraggedDestroyed) continue;
            if (unit->gameObject().isDestroyQueued() && unit != physical) continue;
            PutBack(*unit);
        }
    }
    carried_.clear();
    carriedGroup_ = nullptr;
    isGroupDrag_ = false;
    // The child list is copied before the walk, because releasing a child changes it. By now the
    // surviving objects in carried_ are back in place, so this catches what was not recorded
    // there.
    if (GameObject* carrier = singleDragger.Get()) {
        // Nothing still alive may go down with the carrier.
        for (Transform* child : std::vector<Transform*>(carrier->transform().children()))
            if (!child->gameObject().isDestroyQueued() &&
                !(isDraggedDestroyed && object == &child->gameObject()))
                child->SetParent(nullptr, true);
        scene().Destroy(*carrier);
    }
    singleDragger = nullptr;
    if (rotateCoroutine) StopSequence(rotateCoroutine);
    rotateCoroutine = 0;
    isDrag = false;
    isRotate = false;
    // Raised after the re-parenting, so listeners find a surviving object out from under the
    // carrier.
    if (physical) physical->onDragEnded.Invoke();
    draggedObject = nullptr;
    if (physical) physical->isDragged = false;
    draggedPhysicalBehaviour = nullptr;
    pausedDrag_ = false;
    AdditiveButtons(false);
    correctionCoroutine_ = StartSequence(CorrectCamera());
}

// EndDrag leaves draggedObject empty, so the second end runs only when a paused carrier or a held
// object remains.
void DragTool::ForceStopDrag() {
    if (!draggedObject && !singleDragger && !dragger) return;
    if (dragger) EndDrag();
    if (singleDragger || draggedObject) EndPauseDrag(false);
}

// Both flags drop first, so an object without an Interactable shows neither button. For true,
// draggedObject must already be set, which BeginHold does.
void DragTool::AdditiveButtons(bool value) {
    isInteractButtonsShown = false;
    isToggleButtonShown = false;
    if (!value) return;
    GameObject* object = draggedObject.Get();
    Interactable* interactable = object ? object->GetComponent<Interactable>() : nullptr;
    if (!interactable) return;
    isInteractButtonsShown = true;
    isToggleButtonShown = interactable->canBeToggle;
}

void DragTool::ActivateDragged() {
    GameObject* object = draggedObject.Get();
    if (Interactable* interactable = object ? object->GetComponent<Interactable>() : nullptr)
        interactable->Interact();
}

void DragTool::ToggleDraggedInteractable() {
    GameObject* object = draggedObject.Get();
    Interactable* interactable = object ? object->GetComponent<Interactable>() : nullptr;
    if (interactable && interactable->canBeToggle) interactable->TurnToggle();
}

Sequence DragTool::CorrectCamera() {
    co_await WaitRealSeconds{kCameraCorrectionSeconds};
    correctionCoroutine_ = 0;
    if (isDrag) co_return;  // a new drag holds the camera now
    // The starting point is renewed before the block is lifted, so camera movement does not resume
    // with the one from before the drag.
    if (CameraMovement::Instance) CameraMovement::Instance->SetDragStartingPoint();
    CameraMovement::isMovementBlocked = false;
}

void DragTool::StopCameraCorrection() {
    // A correction still pending from the last drag must not unblock the camera in this one.
    if (correctionCoroutine_) StopSequence(correctionCoroutine_);
    correctionCoroutine_ = 0;
}

void DragTool::OnDisable() {
    if (!isDrag) return;
    ForceStopDrag();
    // The camera correction waits for the next frames; a tool switch unblocks at once.
    if (CameraMovement::Instance) CameraMovement::Instance->SetDragStartingPoint();
    CameraMovement::isMovementBlocked = false;
}

}  // namespace qb
