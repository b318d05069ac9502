/*
 * Runs one handle of the resize gizmo through press, drag, release and the slide back home. Press
 * records the target's scale and its bodies' masses, and every Drag computes the new scale and
 * masses from that record rather than from the previous frame. While a press lasts, shared
 * switches hold off camera movement, object dragging and selecting, so each press has to end in
 * Release, which Update and OnDisable see to. SetTarget or SetGroup must have chosen what to
 * scale, otherwise a press does nothing.
 */
#include "tools/resize_tool.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/anchored_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_metrics.h"
#include "tools/camera_movement.h"
#include "tools/drag_tool.h"
#include "tools/game_input.h"
#include "tools/resizer.h"
#include "tools/selecting_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
// The absolute value keeps a mirrored object's area positive: a scale of (-2, 3) gives 6.
float Area(Vec2 scale) {
    return std::fabs(scale.x * scale.y);
}
}  // namespace

void ResizeTool::Awake() {
    // The handle's home, to which it slides back after a release, so it must already be in place
    // when this runs.
    startPos = transform().localPosition();
    if (SpriteRenderer* sprite = spriteRenderer.Get()) startColor = sprite->color;
}

void ResizeTool::SetTarget(GameObject* object) {
    resizable = Ref<GameObject>(object);
    // Forgotten so that the next Press looks up the behaviour of the new target.
    resizableBeh = nullptr;
    resizingGroup = nullptr;
    isResizingGroup = false;
}

void ResizeTool::SetGroup(GameObject* holder) {
    resizable = nullptr;
    resizableBeh = nullptr;
    resizingGroup = Ref<GameObject>(holder);
    isResizingGroup = true;
}

GameObject* ResizeTool::Target() const {
    return isResizingGroup ? resizingGroup.Get() : resizable.Get();
}

float ResizeTool::PressRadiusPixels() const {
    const UiContext* ui = CurrentUi();
    float points = ui ? ui->Metrics().touchTarget : UiMetrics{}.touchTarget;
    float pixelsPerPoint = ui ? ui->PixelsPerPoint() : 1.0f;
    // Half the target size, as this is a radius: 50 points at 2 pixels per point give 50 pixels.
    float finger = 0.5f * std::max(points, kMinTouchTarget) * pixelsPerPoint;
    // A handle drawn bigger than a finger can be pressed anywhere on its picture.
    float drawn = 0;
    const SpriteRenderer* sprite = spriteRenderer.Get();
    Camera* cam = Utility::MainCamera(scene());
    if (sprite && cam) {
        Bounds b = sprite->bounds();
        if (!b.empty) {
            Vec2 a = cam->WorldToScreenPoint(b.min()), c = cam->WorldToScreenPoint(b.max());
            // Half the shorter side, so the press circle does not reach past a long, thin
            // picture's narrow edges.
            drawn = 0.5f * std::min(std::fabs(c.x - a.x), std::fabs(c.y - a.y));
        }
    }
    return std::max(finger, drawn);
}

bool ResizeTool::IsUnderPointer() const {
    const Input* input = CurrentInput();
    Camera* cam = Utility::MainCamera(scene());
    if (!input || !cam) return false;
    Vec2 screen = cam->WorldToScreenPoint(transform().position());
    return (input->PointerPosition() - screen).Length() <= PressRadiusPixels();
}

void ResizeTool::Press(Vec2 pointer) {
    GameObject* target = Target();
    if (!target) return;
    Transform& t = target->transform();
    Vec3 scale = t.localScale();
    pressedScale_ = {scale.x, scale.y};
    if (isResizingGroup) {
        savedGroupScale = pressedScale_;
    } else {
        if (!resizableBeh)
            resizableBeh = Ref<PhysicalBehaviour>(target->GetComponent<PhysicalBehaviour>());
        if (PhysicalBehaviour* physical = resizableBeh.Get()) physical->savedScale = scale;
        // Kept apart from the size because Drag clamps the absolute width, then multiplies the
        // sign back in.
        side = scale.x < 0 ? -1 : 1;
    }
    pressedBodies_.clear();
    std::vector<Rigidbody*> bodies;
    target->GetComponentsInChildren(bodies);
    // Masses are taken once per press, so they stay the base for every later step of the drag.
    for (Rigidbody* body : bodies) pressedBodies_.push_back({Ref<Rigidbody>(*body), body->mass()});
    // Makes a drag that leaves the scale as it was count as already written.
    lastWritten_ = pressedScale_;

    CameraMovement::isMovementBlocked = true;
    if (DragTool::Instance) DragTool::Instance->canDrag = false;
    SelectingManager::canWork = false;
    clickPos = pointer;
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = holdColor;
    isReturningPosition = false;
    isPressed_ = true;
}

void ResizeTool::Drag(Vec2 pointer) {
    GameObject* target = Target();
    if (!isPressed_ || !target) return;
    Transform& t = target->transform();
    Vec2 moved = pointer - clickPos;
    // The pointer's movement is projected on the target's own axis, so a turned object stretches
    // along its side: with right() at (0, 1), a move of (3, 0.5) gives 0.5. The uniform handle
    // counts only movement to the right or left.
    float d = axis == 0 ? Dot(moved, t.right()) : axis == 1 ? Dot(moved, t.up()) : moved.x;
    Vec2 scale;
    if (isResizingGroup) {
        scale = {Clamp(savedGroupScale.x + d, kMinScale, kMaxScale),
                 Clamp(savedGroupScale.y + d, kMinScale, kMaxScale)};
    } else {
        // The distance is added to the scale, not multiplied: a pressed width of -2 with d = 0.5
        // becomes 2.5, then -2.5 with the sign restored.
        float width = Clamp(std::fabs(pressedScale_.x) + d, kMinScale, kMaxScale) * side;
        float height = Clamp(pressedScale_.y + d, kMinScale, kMaxScale);
        Vec3 now = t.localScale();
        // A one-sided handle takes the other side from the current scale and leaves it unchanged.
        scale = axis == 0   ? Vec2{width, now.y}
                : axis == 1 ? Vec2{now.x, height}
                            : Vec2{width, height};
    }
    FollowPointer(pointer, scale);
    WriteScale(t, scale);
}

// Along the handle's own axis, while the scale it drives is strictly inside the limits.
void ResizeTool::FollowPointer(Vec2 pointer, Vec2 scale) {
    // The uniform handle stays where it is during a drag.
    if (axis != 0 && axis != 1) return;
    float driven = std::fabs(axis == 0 ? scale.x : scale.y);
    if (!(driven > kMinScale && driven < kMaxScale)) return;
    Transform* parent = transform().parent();
    // Positions are set in the gizmo's space, which may be turned and scaled, so the world point
    // is converted first. Only the coordinate along the handle's axis is replaced.
    Vec2 local = parent ? parent->InverseTransformPoint(pointer) : pointer;
    Vec2 at = transform().localPosition();
    if (axis == 0)
        at.x = local.x;
    else
        at.y = local.y;
    transform().SetLocalPosition(at);
}

void ResizeTool::WriteScale(Transform& target, Vec2 scale) {
    // Spares the mass changes and the remaking of joints on frames where the scale is the same.
    if (scale == lastWritten_) return;
    lastWritten_ = scale;
    target.SetLocalScale({scale.x, scale.y, target.localScale().z});
    // Relative to the press, so steps do not compound: 1 x 2 pressed and now 3 x 2 gives 6 / 2 =
    // 3, and a mass of 4 becomes 12. A target pressed with zero area keeps its masses, which
    // avoids dividing by zero.
    float grown = Area(pressedScale_) > 0 ? Area(scale) / Area(pressedScale_) : 1;
    std::vector<Rigidbody*> bodies;
    for (const PressedBody& pressed : pressedBodies_)
        if (Rigidbody* body = pressed.body.Get()) {
            body->SetMass(pressed.mass * grown);
            bodies.push_back(body);
        }
    // Must follow the new scale, since the anchors are turned into world points through the
    // objects' transforms.
    ReanchorJointsHolding(scene(), bodies);
}

void ResizeTool::Release() {
    // An idle handle that gets disabled must not switch dragging, selecting or camera movement
    // back on.
    if (!isPressed_) return;
    isPressed_ = false;
    pressedBodies_.clear();
    CameraMovement::isMovementBlocked = false;
    if (DragTool::Instance) DragTool::Instance->canDrag = true;
    SelectingManager::canWork = true;
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = startColor;
    isReturningPosition = true;
}

void ResizeTool::UpdateLine() {
    LineRenderer* line = lineRenderer.Get();
    Transform* parent = transform().parent();
    if (!line || !parent) return;
    line->SetPositions({parent->position(), transform().position()});
}

void ResizeTool::Update() {
    if (isPressed_) {
        // Release is tested before Drag, so the pointer's position on the release frame no longer
        // changes the scale.
        if (!GameInput::IsPointerHeld() || GameInput::IsPointerUp())
            Release();
        else
            Drag(Utility::mousePosition(scene()));
    } else if (GameInput::IsPointerDown() && !Utility::IsPointerOverUIObject() &&
               IsUnderPointer()) {
        Resizer* gizmo = Resizer::Instance;
        // Press areas can overlap, so the first handle to take a press keeps the others from
        // taking it too.
        bool otherPressed = false;
        if (gizmo)
            for (const Ref<ResizeTool>& handle : gizmo->resizeTools)
                if (handle.Get() && handle.Get() != this && handle->IsPressed())
                    otherPressed = true;
        if (!otherPressed) Press(Utility::mousePosition(scene()));
    }
    if (isReturningPosition) {
        Vec2 at = transform().localPosition();
        Vec2 toStart = startPos - at;
        float step = returnSpeed * scene().time().unscaledDeltaTime();
        // At speed 15 and 1/60 s a step is 0.25, so a handle 1 unit away is home in about four
        // frames. The epsilon also catches a handle already at home, which keeps the division
        // below from being by zero.
        if (toStart.Length() <= std::max(step, kReturnEpsilon)) {
            transform().SetLocalPosition(startPos);
            isReturningPosition = false;
        } else {
            transform().SetLocalPosition(at + toStart * (step / toStart.Length()));
        }
    }
    // Last, so that the line ends where the handle stands after this frame's movement.
    UpdateLine();
}

void ResizeTool::OnDisable() {
    Release();
    transform().SetLocalPosition(startPos);
    // Release has just started the slide back; it is cancelled because the handle was put home at
    // once.
    isReturningPosition = false;
}

}  // namespace qb
