/*
 * Scales a snow emitter with the camera's zoom, relative to the values Start records.
 */
#include "world/snow_particle_behaviour.h"

namespace qb {

void SnowParticleBehaviour::Start() {
    if (ParticleSystem* snow = snowParticle.Get()) startScale = snow->shape.scale;
    if (Camera* camera = _camera.Get()) {
        if (startCameraOrtho <= 0) startCameraOrtho = camera->orthographicSize;
        lastCameraOrtho = camera->orthographicSize;
    }
}

void SnowParticleBehaviour::Update() {
    Camera* camera = _camera.Get();
    ParticleSystem* snow = snowParticle.Get();
    if (!camera || !snow || startCameraOrtho <= 0) return;
    if (camera->orthographicSize == lastCameraOrtho) return;
    lastCameraOrtho = camera->orthographicSize;
    Vec2 scale = startScale * (lastCameraOrtho / startCameraOrtho);
    // From scale 20 at size 5, size 10 gives 40; size 3 gives 12, below the default 15, so the
    // previous scale stays.
    if (scale.x >= minimumScale) snow->shape.scale = scale;
}

}  // namespace qb
