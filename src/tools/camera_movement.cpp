#include "tools/camera_movement.h"

#include <algorithm>
#include <cmath>

#include "common/settings.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "tools/drag_tool.h"
#include "tools/game_input.h"
#include "tools/shake_manager.h"
#include "tools/water_camera.h"
#include "world/utility.h"
#include "world/world_links.h"

namespace qb {

Camera* CameraMovement::Cam() const {
    return gameObject().GetComponent<Camera>();
}

void CameraMovement::OnServiceAwake() {
    mainCamera = Ref<Camera>(Cam());
    restingPosition_ = transform().position();
    if (Camera* cam = Cam()) startOrtho = cam->orthographicSize;
}

void CameraMovement::Start() {
    touchZoomSpeed = Settings::touchZoomSpeed;
    if (WaterCamera* water = waterCamera.Get()) water->CorrectSize();
}

Vec2 CameraMovement::ClampToBounds(Vec2 p) const {
    return {
        std::clamp(p.x, movementMinBounds.x, std::max(movementMinBounds.x, movementMaxBounds.x)),
        std::clamp(p.y, movementMinBounds.y, std::max(movementMinBounds.y, movementMaxBounds.y))};
}

Vec2 CameraMovement::RestingPosition() const {
    return restingPosition_;
}

void CameraMovement::SetPosition(Vec2 position) {
    restingPosition_ = ClampToBounds(position);
    transform().SetPosition(restingPosition_ + appliedShake_);
}

float CameraMovement::Size() const {
    Camera* cam = Cam();
    return cam ? cam->orthographicSize : startOrtho;
}

void CameraMovement::SetSize(float size) {
    Camera* cam = Cam();
    if (!cam || !std::isfinite(size)) return;
    cam->orthographicSize = std::clamp(size, zoomMinOrtho, std::max(zoomMinOrtho, zoomMaxOrtho));
    if (WaterCamera* water = waterCamera.Get()) water->CorrectSize();
}

void CameraMovement::Zoom(float deltaMagnitudeDiff, float speed) {
    SetSize(Size() + deltaMagnitudeDiff * speed);
}

void CameraMovement::SetDragStartingPoint() {
    Touch first = GameInput::GetFirstTouch();
    previousFingerId = first.id;
    touchScreenPosition = Vec3(first.position, 0);
    touchPosition = Vec3(restingPosition_, 0);
}

void CameraMovement::SetFollow(Transform* target, bool value) {
    followTarget = value && target ? Ref<GameObject>(target->gameObject()) : Ref<GameObject>();
    isFollowing = value && target;
}

Transform* CameraMovement::FollowTransform() const {
    GameObject* target = followTarget.Get();
    return target && !target->isDestroyQueued() ? &target->transform() : nullptr;
}

void CameraMovement::WheelZoom() {
    const Input* input = CurrentInput();
    Camera* cam = Cam();
    if (!input || !cam || input->WheelDelta().y == 0 || Utility::IsPointerOverUIObject()) return;
    // The world point under the pointer stays put: measure it before and after the resize.
    Vec2 pointer = input->MousePosition();
    Vec2 before = cam->ScreenToWorldPoint(pointer);
    SetSize(Size() * std::pow(kWheelZoomStep, input->WheelDelta().y));
    if (isFollowing) return;
    Vec2 after = cam->ScreenToWorldPoint(pointer);
    SetPosition(restingPosition_ + (before - after));
}

void CameraMovement::PinchZoom(const Touch& a, const Touch& b) {
    Camera* cam = Cam();
    if (!cam) return;
    const Vec2 previousA = a.position - a.deltaPosition, previousB = b.position - b.deltaPosition;
    // The world point that was between the fingers goes to where they are now, so the fingers
    // keep hold of what they pinch (and two fingers moving together pan), as the wheel does.
    const Vec2 held = cam->ScreenToWorldPoint((previousA + previousB) * 0.5f);
    Zoom(Distance(previousA, previousB) - Distance(a.position, b.position), touchZoomSpeed);
    if (isFollowing) return;
    const Vec2 now = cam->ScreenToWorldPoint((a.position + b.position) * 0.5f);
    SetPosition(restingPosition_ + (held - now));
}

void CameraMovement::MouseButtonPan() {
    const Input* input = CurrentInput();
    Camera* cam = Cam();
    if (!input || !cam) return;
    bool middleDown = input->IsMouseButtonDown(MouseButton::Middle);
    bool rightDown = input->IsMouseButtonDown(MouseButton::Right);
    if ((middleDown || rightDown) && !buttonPanArmed_ && !Utility::IsPointerOverUIObject()) {
        buttonPanArmed_ = true;
        buttonPanIsRight_ = !middleDown;
        buttonPanMoving_ = middleDown;  // a right press pans only once it moved
        buttonPanStartScreen_ = input->MousePosition();
        buttonPanStartCamera_ = restingPosition_;
    }
    if (!buttonPanArmed_) return;
    MouseButton button = buttonPanIsRight_ ? MouseButton::Right : MouseButton::Middle;
    if (!input->IsMouseButtonHeld(button)) {
        buttonPanArmed_ = buttonPanMoving_ = false;
        return;
    }
    Vec2 now = input->MousePosition();
    if (!buttonPanMoving_ && Distance(now, buttonPanStartScreen_) >= kRightDragSlopPixels)
        buttonPanMoving_ = true;
    if (!buttonPanMoving_ || isMovementBlocked) return;
    Vec2 moved = cam->ScreenToWorldPoint(now) - cam->ScreenToWorldPoint(buttonPanStartScreen_);
    SetPosition(buttonPanStartCamera_ - moved);
}

void CameraMovement::Update() {
    Camera* cam = Cam();
    if (!cam) return;
    // Someone else may have moved the camera (a map start, a cut scene): take it as it is.
    restingPosition_ = transform().position() - appliedShake_;
    touchZoomSpeed = Settings::touchZoomSpeed;

    // 1. Pinch zoom.
    if (!Utility::IsPointerOverUIObject()) {
        int touches = GameInput::TouchCount();
        // A hand-over lists the lifted finger beside the new one: a press, not a pinch.
        if (touches != 2 || GameInput::IsPointerHandedOver()) {
            isZooming = false;
        } else if (!DragTool::draggedObject) {
            PinchZoom(GameInput::GetTouch(0), GameInput::GetTouch(1));
            isZooming = true;
        }
    }
    WheelZoom();

    // 2. Following.
    if (isFollowing) {
        if (Transform* target = FollowTransform()) {
            SetPosition(target->position());
        } else {
            // The target went: stop as the "Stop following" button does, so the button goes
            // too; letting go here as well covers a program without the menu.
            WorldLinks::stopFollowing();
            SetFollow(nullptr, false);
        }
        return;
    }

    MouseButtonPan();

    // 3. Panning with the primary pointer.
    if (!isMoving && GameInput::IsPointerDown() && !Utility::IsPointerOverUIObject()) {
        isMoving = true;
        SetDragStartingPoint();
        if (WorldLinks::isContextMenuOpen()) WorldLinks::hideContextMenu();
    }
    if (!isMoving) return;
    Touch first = GameInput::GetFirstTouch();
    if (first.IsEmpty() || !GameInput::IsPointerHeld()) {
        isMoving = false;
        return;
    }
    if (isMovementBlocked) return;
    // While two fingers pinch, the pinch places the view; the pan starts afresh from where it
    // left the view, so the finger that stays after the other lifts does not jump it back.
    if (isZooming || first.id != previousFingerId) SetDragStartingPoint();
    Vec2 moved =
        cam->ScreenToWorldPoint(first.position) - cam->ScreenToWorldPoint(touchScreenPosition.xy());
    SetPosition(touchPosition.xy() - moved);
}

void CameraMovement::LateUpdate() {
    Vec2 shake = ShakeManager::Instance ? ShakeManager::Instance->Offset() : Vec2{};
    if (shake == appliedShake_) return;
    appliedShake_ = shake;
    transform().SetPosition(restingPosition_ + appliedShake_);
}

}  // namespace qb
