#include "tools/camera_behaviour.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "world/physical_behaviour.h"

namespace qb {

void CameraBehaviour::Awake() {
    Camera* camera = _camera.Get();
    if (!camera) return;
    startCameraSize = camera->orthographicSize;
    lastCameraScale = transform().localScale();
    GameObject& cameraObject = camera->gameObject();
    _cameraTransform = Ref<GameObject>(cameraObject);
    cameraObject.transform().SetParent(nullptr, true);
    target_ = RenderTarget::Create({textureWidth, textureHeight}, 24);
    if (!target_) return;
    camera->targetTexture = target_;
    if (SpriteRenderer* renderer = monitorMeshRenderer.Get()) {
        // A plain sprite material: the picture glows like a screen, night or day.
        MaterialPtr plain = Material::Create("Sprites/Default");
        plain->lit = false;
        renderer->SetSharedMaterial(plain);
        renderer->sprite = Sprite::Create(target_->colorTexture());
        camera->shownOn = renderer;  // nobody looking at the monitor: the camera rests
    }
}

void CameraBehaviour::Start() {
    // The monitor stands on its own beside the item: a thing of its own to drag and place, not
    // a part that a paused drag would put back under the camera.
    GameObject* screen = monitor.Get();
    if (!screen || !screen->transform().IsChildOf(transform())) return;
    screen->transform().SetParent(nullptr, true);
    screen->transform().SetPositionAndRotation(transform().position() + monitorOffset, 0);
    if (auto* physical = screen->GetComponent<PhysicalBehaviour>()) physical->parent = nullptr;
}

void CameraBehaviour::Update() {
    GameObject* cameraObject = _cameraTransform.Get();
    Camera* camera = _camera.Get();
    if (!cameraObject || !camera) return;
    Vec2 here = transform().position();
    if (cameraObject->transform().position() != here) cameraObject->transform().SetPosition(here);
    Vec3 scale = transform().localScale();
    if (!(scale == lastCameraScale)) {
        lastCameraScale = scale;
        camera->orthographicSize = (std::fabs(scale.x) + scale.y) * 0.5f * startCameraSize;
    }
}

void CameraBehaviour::OnDestroy() {
    if (GameObject* cameraObject = _cameraTransform.Get()) scene().Destroy(*cameraObject);
    if (SpriteRenderer* renderer = monitorMeshRenderer.Get()) scene().Destroy(*renderer);
    if (GameObject* screen = monitor.Get()) scene().Destroy(*screen);
}

}  // namespace qb
