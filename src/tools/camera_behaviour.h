// CameraBehaviour: the spawnable camera. When created it detaches its camera from itself, gives
// it an off-screen picture of textureWidth x textureHeight with a 24-bit depth buffer and shows
// that picture on its monitor, a separate object the player can place anywhere; the camera draws
// only while the monitor is in view. Every frame the camera goes to the item's x and y; when the
// item is resized the camera's view grows with it
// ((|x scale| + y scale) / 2 times the starting size). Destroying the item destroys its camera
// and its monitor too.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/render_target.h"

namespace qb {

class Camera;
class SpriteRenderer;

class CameraBehaviour : public Component {
    QB_COMPONENT(CameraBehaviour)
  public:
    CameraBehaviour() = default;

    // --- Template settings (not saved) ---
    int textureWidth = 512;
    int textureHeight = 512;
    Ref<Camera> _camera;
    Ref<GameObject> _cameraTransform;  // the camera's object
    Ref<SpriteRenderer> monitorMeshRenderer;
    Ref<GameObject> monitor;
    float startCameraSize = 2.5f;
    // Where the monitor is put beside the item when it is created, world units.
    Vec2 monitorOffset{1.7f, 0.4f};

    // --- Runtime (rebuilt on load, never copied) ---
    Vec3 lastCameraScale{1, 1, 1};

    // The picture the camera draws into; nullptr before creation or without a target.
    const RenderTargetPtr& picture() const { return target_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // --- Runtime (rebuilt on load, never copied) ---
    RenderTargetPtr target_;
};

}  // namespace qb
