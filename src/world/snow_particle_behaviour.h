// SnowParticleBehaviour: keeps falling snow covering the view. When the camera's size changes,
// the snow emitter's shape scale becomes startScale x size / the camera's starting size; it is
// applied only when it is at least minimumScale, so zooming in never thins the snow out.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace qb {

class SnowParticleBehaviour : public Component {
    QB_COMPONENT(SnowParticleBehaviour)
  public:
    SnowParticleBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<Camera> _camera;
    Ref<ParticleSystem> snowParticle;
    float minimumScale = 15;
    Vec2 startScale{1, 1};
    float startCameraOrtho = 0;  // the camera's starting size; taken at the first frame when 0

    // --- Runtime (rebuilt on load, never copied) ---
    float lastCameraOrtho = 0;

    void Start() override;
    void Update() override;
};

}  // namespace qb
