// ResizeTool: one handle of the resize gizmo (resizer.h). Pressing it and dragging stretches
// the target along its own width (axis 0) or height (axis 1), or scales it uniformly (any other
// axis); in group mode every handle scales the group's holder object uniformly. The scale stays
// between 0.1 and 12 and is measured from the scale the target had when the handle was pressed.
//
// What a resize does to the world: the colliders are rebuilt at the new scale by the physics
// (their shapes follow the transforms), the mass of every body in the target grows or shrinks
// with its area, and every joint on those bodies is made again from its anchors in the
// objects' own spaces, so pins, wires and creature joints stay on the points they hold.
//
// Invariants:
// - While pressed, dragging objects, selecting and moving the camera are off; the release (or
//   the gizmo going away) turns them back on.
// - A mirrored object stays mirrored: the width keeps the sign it had at the press.
// - The handle follows the pointer along its axis only while the scale is strictly inside the
//   limits; once released it slides back to where it started.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/late_bound.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace qb {

class LineRenderer;
class PhysicalBehaviour;
class Rigidbody;
class SpriteRenderer;

class ResizeTool : public Component {
    QB_COMPONENT(ResizeTool)
  public:
    static constexpr float kMinScale = 0.1f;
    static constexpr float kMaxScale = 12;
    static constexpr float kReturnEpsilon = 1e-5f;

    ResizeTool() = default;

    // The handle pictures, from the content (axis as above); empty: plain squares.
    static inline LateBound<SpritePtr(int axis)> handleSprite;

    // --- Template settings (not saved) ---
    int axis = 2;  // 0 width, 1 height, else uniform
    Color holdColor{1, 1, 1, 1};
    float returnSpeed = 15;  // world units per second of real time
    Ref<SpriteRenderer> spriteRenderer;
    Ref<LineRenderer> lineRenderer;  // from the gizmo's centre to the handle, optional

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<GameObject> resizable;  // the object, or none in group mode
    Ref<PhysicalBehaviour> resizableBeh;
    bool isResizingGroup = false;
    Ref<GameObject> resizingGroup;  // the group's holder in group mode
    Vec2 savedGroupScale{1, 1};
    Vec2 clickPos;
    Vec2 startPos;  // local position when made
    Color startColor{1, 1, 1, 1};
    bool isReturningPosition = false;
    int side = 1;  // -1 when the object was mirrored at the press

    // Points the handle at one object (group mode off) or at a group holder (group mode on).
    void SetTarget(GameObject* object);
    void SetGroup(GameObject* holder);
    bool IsPressed() const { return isPressed_; }
    // The press radius around the handle's centre, in screen pixels: at least half a finger.
    float PressRadiusPixels() const;

    // The pointer events, also driven by tests: world points.
    void Press(Vec2 pointer);
    void Drag(Vec2 pointer);
    void Release();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    struct PressedBody {
        Ref<Rigidbody> body;
        float mass = 1;
    };
    GameObject* Target() const;
    bool IsUnderPointer() const;
    void WriteScale(Transform& target, Vec2 scale);
    void FollowPointer(Vec2 pointer, Vec2 scale);
    void UpdateLine();

    bool isPressed_ = false;
    Vec2 pressedScale_{1, 1};  // the target's scale at the press
    std::vector<PressedBody> pressedBodies_;
    Vec2 lastWritten_{1, 1};
};

}  // namespace qb
