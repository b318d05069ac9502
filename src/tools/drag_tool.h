// DragTool: how the player moves things. A press on an object picks it up; it follows the
// pointer, and with a second finger down it turns with the line between the two fingers
// (after rotateTime of real time). In a running world a target joint pulls the body towards
// the drag point; in a paused world the object, or the whole selection it belongs to, is
// parented under a carrier ("Pause Dragger") that is moved and turned directly.
//
// Invariants:
// - draggedObject is set exactly while a drag is in progress (isDrag); it is cleared by
//   EndDrag / EndPauseDrag, which a destroyed dragged object calls itself.
// - Running drag: the joint and `dragger` exist; the body's rotation lock before the drag
//   (savedFreezeRotation) is given back when the drag ends.
// - Paused drag: the carrier exists and the dragged objects are its children; ending the drag
//   puts each of them back under its own PhysicalBehaviour::parent and never destroys them.
// - Camera movement is blocked from the start of a drag until 0.05 s (real time) after its end.
// - The tool runs only while enabled (ToolsManager); disabling it drops what it holds.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/late_bound.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/sequence.h"
#include "platform/core/static_state.h"
#include "platform/input/touch.h"

namespace qb {

class Camera;
class PhysicalBehaviour;
class Rigidbody;
class TargetJoint;

class DragTool : public SceneService<DragTool> {
    QB_COMPONENT(DragTool)
  public:
    static constexpr float kMaxForce = 950000;
    static constexpr float kFrequency = 6;
    static constexpr float kCameraCorrectionSeconds = 0.05f;  // real time
    static constexpr float kMovedEpsilon = 1e-10f;            // squared distance

    DragTool() = default;

    // --- Template settings (not saved) ---
    float rotateTime = 0.25f;  // seconds of real time before a two-finger turn takes effect
    Ref<Camera> cam;

    // --- Runtime (rebuilt on load, never copied) ---
    bool grid = false;              // snap the drag point to whole world units
    Ref<GameObject> dragger;        // carrier of the target point (running drag)
    Ref<GameObject> singleDragger;  // the "Pause Dragger" carrier (paused drag)
    static inline SceneStatic<Ref<GameObject>> draggedObject;
    Ref<PhysicalBehaviour> draggedPhysicalBehaviour;
    Ref<TargetJoint> joint;
    Ref<Rigidbody> rb;
    bool isDrag = false;
    bool isRotate = false;
    bool canDrag = true;  // other tools clear it to veto new drags
    RunningSequence rotateCoroutine;
    Vec2 worldPosition;
    Vec2 screenPosition;  // pixels, y up
    Vec3 startPosition;
    bool isMoved = false;
    bool savedFreezeRotation = false;
    float startObjectRotation = 0;
    float startTouchAngle = 0;
    float startSingleDraggerRotation = 0;
    // The extra buttons: the HUD shows "activate" while isInteractButtonsShown and
    // "auto-repeat" while isToggleButtonShown.
    bool isInteractButtonsShown = false;
    bool isToggleButtonShown = false;
    // Filled by the resize tool: the group object while a group resize is going on, else null.
    static inline LateBound<GameObject*()> resizingGroup;

    // Ends a running-world drag (see the banner); safe to call when nothing is held.
    void EndDrag();
    // Ends a paused-world drag. With isDraggedDestroyed the dragged object is not re-parented
    // (it is going), but the rest of a dragged selection still goes back under its parents.
    void EndPauseDrag(bool isDraggedDestroyed);
    // Drops whatever is held (interface actions that must not leave a drag behind).
    void ForceStopDrag();
    // The extra buttons: one activation of the held object / its auto-repeat switch.
    void ActivateDragged();
    void ToggleDraggedInteractable();

    // The drag point for a world point: with the grid, rounded to whole units (halves to even).
    Vec2 SnapPoint(Vec2 point) const;
    // True while a paused drag carries the selection.
    bool IsGroupDrag() const { return isGroupDrag_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void StartDrag(GameObject& hitObject, Vec2 hitPoint);
    void StartPauseDrag(GameObject& hitObject);
    // What both kinds of drag do first: the camera stops, the object is held and a carrier
    // object is made at the (snapped) pointer; returns the carrier.
    GameObject& BeginHold(GameObject& hitObject, const char* carrierName, bool paused);
    void MoveDragger(bool touch);
    void SingleDragger(bool touch);
    void AdditiveButtons(bool value);
    void EndCurrentDrag();
    void Rotate(const Touch& first, const Touch& second, bool secondBegan);
    void StopRotating(bool secondEnded);
    Sequence StartRotating();
    Sequence CorrectCamera();
    void StopCameraCorrection();
    void SetLengthAutoUpdate(PhysicalBehaviour& physical, bool automatic);
    Vec2 TouchWorld(const Touch& touch) const;
    Camera* Cam() const;

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence correctionCoroutine_;  // the camera correction after the last drag
    bool isGroupDrag_ = false;
    bool pausedDrag_ = false;  // the current drag started in a paused world
    // Objects parented under the carrier, with the PhysicalBehaviour that names their parent.
    std::vector<Ref<PhysicalBehaviour>> carried_;
    Ref<GameObject> carriedGroup_;  // the resize tool's group object, when it was carried
};

}  // namespace qb
