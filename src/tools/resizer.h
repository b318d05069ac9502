// Resizer: the resize gizmo, one per scene. "Resize" in the context menu puts its handles
// (resize_tool.h) around an object, or, when two or more objects are selected, around the
// whole selection: the selected objects are then parented under a holder object at the centre
// of their pictures, and the handles scale the holder, so the group scales about its common
// centre. The objects stay under the holder afterwards.
//
// Invariants:
// - The gizmo is shown exactly while it has a target (an object or a group); it is shown and
//   hidden only through SetResizable, and stops resizing itself when its object goes or
//   becomes inactive, or every object of its group went.
// - It follows its single object's position and orientation every frame.
// - Its size on screen stays the same while the camera zooms: its scale follows the camera's
//   orthographic size.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"

namespace qb {

class Camera;
class PhysicalBehaviour;
class ResizeTool;
class Transform;

class Resizer : public SceneService<Resizer> {
    QB_COMPONENT(Resizer)
  public:
    // The camera size at which the gizmo has its start scale.
    static constexpr float kReferenceOrthoSize = 5;
    static constexpr float kLineWidth = 0.06f;  // world units at the start scale
    static constexpr float kMinGizmoScale = 0.1f;

    Resizer() = default;

    // --- Template settings (not saved) ---
    std::vector<Ref<ResizeTool>> resizeTools;
    Ref<GameObject> tr;  // the gizmo: the handles' parent, shown and hidden
    Ref<Camera> camera;  // the main camera; found when empty

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<GameObject> resizable;  // the single object being resized, or none
    bool isResizingGroup = false;
    std::vector<Ref<PhysicalBehaviour>> resizingGroup;
    Ref<GameObject> resizingGroupTransform;  // the group's holder
    Vec2 startScale{1, 1};
    float lastOrthoSize = -1;

    // Puts the gizmo on `target` (the whole selection when two or more objects are selected);
    // nullptr hides it and leaves group mode, clearing the selection of a group.
    void SetResizable(Transform* target);
    bool IsShown() const;
    // The holder while a group is being resized, else nullptr.
    GameObject* GroupHolder() const;
    // The gizmo's handle of an axis (0 width, 1 height, 2 uniform), or nullptr.
    ResizeTool* Handle(int axis) const;

    void Awake() override;
    void Update() override;

  private:
    void Show(bool shown);
    void StopResizing();
    void KeepScreenSize();
    static Bounds PicturesBounds(const std::vector<PhysicalBehaviour*>& objects);
};

// Builds the gizmo with its width, height and uniform handles under a "Resizer" object.
Resizer& CreateResizer(Scene& scene);

}  // namespace qb
