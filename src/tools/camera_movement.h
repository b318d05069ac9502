// CameraMovement: the player's view. It lives on the main camera object and, every frame,
// zooms with a two-finger pinch about the point between the fingers (or the mouse wheel about
// the pointer), follows a chosen object, or pans with one finger (or the middle button, or the
// right button once it moved a few pixels, so that a right click stays a click for the context
// menu).
//
// Invariants:
// - The orthographic size stays within zoomMinOrtho..zoomMaxOrtho and the camera's x and y
//   within movementMinBounds..movementMaxBounds (z is never touched).
// - The camera's resting place is its transform minus the shake offset applied last frame;
//   ShakeManager's offset is added back in LateUpdate, so shaking never drifts the view.
// - isMovementBlocked suspends panning only; zooming and following go on.
// - The statics go back to their start when the scene ends (SceneStatic).
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/static_state.h"

namespace qb {

class Camera;
class WaterCamera;
struct Touch;

class CameraMovement : public SceneService<CameraMovement> {
    QB_COMPONENT(CameraMovement)
  public:
    static constexpr float kRightDragSlopPixels = 6.0f;  // a right press moving less is a click
    static constexpr float kWheelZoomStep = 0.88f;       // size factor per wheel step up

    CameraMovement() = default;

    static inline SceneStatic<Ref<Camera>> mainCamera;
    static inline SceneStatic<bool> isZooming{false};
    static inline SceneStatic<bool> isMovementBlocked{false};
    static inline SceneStatic<bool> isFollowing{false};

    // --- Template settings (not saved) ---
    float touchZoomSpeed = 1.0f / 71.0f;  // size change per pixel of pinch; from the settings
    float zoomMaxOrtho = 30;
    float zoomMinOrtho = 1;
    Vec2 movementMinBounds{-60, -4};
    Vec2 movementMaxBounds{60, 40};
    Ref<WaterCamera> waterCamera;

    // --- Runtime (rebuilt on load, never copied) ---
    Vec3 touchPosition;        // camera position when the current pan began
    Vec3 touchScreenPosition;  // finger's screen position (pixels, y up) when the pan began
    int previousFingerId = -1;
    bool isMoving = false;
    // The followed object (its transform is followed). The game keeps object handles, never
    // transform pointers, across frames.
    Ref<GameObject> followTarget;
    float startOrtho = 7;  // orthographic size when the scene began

    // Remembers the first touch's finger, its screen position and the camera position as the
    // start of a pan (also called by the drag tool after a drag, so the view does not jump).
    void SetDragStartingPoint();
    // Starts (value true) or stops following `target`; a null target stops following.
    void SetFollow(Transform* target, bool value);
    // The followed transform, or nullptr.
    Transform* FollowTransform() const;
    // Sets the orthographic size (clamped) and keeps the water camera at it.
    void SetSize(float size);
    // Moves the camera's resting place to `position`, clamped to the bounds.
    void SetPosition(Vec2 position);
    // The camera's resting place (without the shake offset).
    Vec2 RestingPosition() const;
    float Size() const;
    Vec2 ClampToBounds(Vec2 p) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  protected:
    void OnServiceAwake() override;

  private:
    void Zoom(float deltaMagnitudeDiff, float speed);
    void WheelZoom();
    // Zooms by the change of the two fingers' distance about the point between them.
    void PinchZoom(const Touch& a, const Touch& b);
    void MouseButtonPan();
    Camera* Cam() const;

    // --- Runtime (rebuilt on load, never copied) ---
    Vec2 appliedShake_;     // the shake offset added to the transform last frame
    Vec2 restingPosition_;  // where the camera is, without shake
    // Mouse-button pan (middle, or right after it moved past the slop).
    bool buttonPanArmed_ = false;
    bool buttonPanMoving_ = false;
    bool buttonPanIsRight_ = false;
    Vec2 buttonPanStartScreen_;
    Vec2 buttonPanStartCamera_;
};

}  // namespace qb
