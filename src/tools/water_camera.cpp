/*
 * Keeps a second camera and its display quad matched to the main camera: the size is copied at the
 * start and again whenever the two differ, while the position is compared and followed in each
 * update.
 */
#include "tools/water_camera.h"

#include "platform/render/camera.h"

namespace qb {

void WaterCamera::Start() {
    CorrectSize();
}

void WaterCamera::CorrectSize() {
    Camera* main = mainCamera.Get();
    if (!main) return;
    float size = main->orthographicSize;
    // The orthographic size is half the view height, so size 5 at aspect 1.6 gives a quad 16 wide
    // and 10 high.
    if (GameObject* quad = rendererTransform.Get())
        quad->transform().SetLocalScale({2 * size * main->ActualAspect(), 2 * size, 1});
    if (Camera* own = thisCamera.Get()) own->orthographicSize = size;
}

void WaterCamera::Update() {
    GameObject* main = mainCameraTransform.Get();
    if (!main) return;
    // Zoom changes call CorrectSize; a size set by anyone else is caught here.
    Camera* mainView = mainCamera.Get();
    Camera* own = thisCamera.Get();
    if (mainView && own && own->orthographicSize != mainView->orthographicSize) CorrectSize();
    Vec2 target = main->transform().position();
    if (transform().position() != target) transform().SetPosition(target);
}

}  // namespace qb
