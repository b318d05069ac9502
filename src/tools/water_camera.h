// WaterCamera: the second camera that draws the water bodies into a picture shown on a quad
// over the world. It is kept at the main camera's size and position: CorrectSize() when it is
// created and whenever the zoom changes, and a position check every frame. With no water in
// the scene it draws nothing (its camera stays disabled), but it still tracks the view.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class Camera;

class WaterCamera : public Component {
    QB_COMPONENT(WaterCamera)
  public:
    WaterCamera() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> mainCameraTransform;  // the main camera's object
    Ref<GameObject> rendererTransform;    // the quad that shows this camera's picture
    Ref<Camera> mainCamera;
    Ref<Camera> thisCamera;

    // The quad becomes (2 x size x screen aspect, 2 x size) and this camera takes the main
    // camera's orthographic size.
    void CorrectSize();

    void Start() override;
    void Update() override;
};

}  // namespace qb
