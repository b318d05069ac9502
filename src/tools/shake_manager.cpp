/*
 * Runs a shake as a countdown: Shake() decides whether a request applies and sets the time left,
 * and Update() spends that time and rewrites the offset that the camera reads. A refused request
 * leaves a running shake as it was. Start() captures the resting offset and supplies a falling
 * curve if the template gave none.
 */
#include "tools/shake_manager.h"

#include "common/settings.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "tools/camera_movement.h"
#include "world/utility.h"

namespace qb {

void ShakeManager::Start() {
    originalLocalPosition = Vec3(offset_, 0);
    if (intensityCurve.keys().empty()) intensityCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
}

void ShakeManager::Shake(float intensity, float duration, bool checkDistance,
                         std::optional<Vec2> targetPosition) {
    if (intensity == 0 || scene().time().timeScale == 0 || !Settings::isCameraShakingEnabled)
        return;
    if (checkDistance) {
        Camera* cam = CameraMovement::mainCamera.Get();
        if (!cam) cam = Utility::MainCamera(scene());
        if (!cam) return;
        // The resting position keeps a shake already running out of the distance test.
        Vec2 cameraPosition = CameraMovement::Instance ? CameraMovement::Instance->RestingPosition()
                                                       : cam->transform().position();
        Vec2 source = targetPosition ? *targetPosition : transform().position();
        if (Distance(source, cameraPosition) > 2 * cam->orthographicSize) return;
    }
    if (intensity > 0) shakeIntensity = intensity;
    if (duration > 0) shakeDuration = duration;
    // A new shake replaces the time left; it does not add to it.
    currentShakeTime = shakeDuration;
    startedDuration_ = shakeDuration;
}

void ShakeManager::Update() {
    float scale = scene().time().timeScale;
    if (currentShakeTime > 0 && scale != 0) {
        currentShakeTime -= scene().time().deltaTime();
        // With 0.5 s at the start and 0.2 s left, progress is 0.6. The clamp holds it at 1 when
        // the last step passes zero.
        float progress =
            startedDuration_ > 0 ? 1 - std::max(currentShakeTime, 0.0f) / startedDuration_ : 1;
        float k = intensityCurve.Evaluate(progress);
        Random& random = scene().random();
        float dx = random.Range(-1.0f, 1.0f), dy = random.Range(-1.0f, 1.0f);
        offset_ =
            originalLocalPosition.xy() + Vec2{k * dx * shakeIntensity, k * dy * shakeIntensity};
    }
    // While paused with time left, neither branch runs and the offset keeps its last value.
    if (currentShakeTime <= 0) {
        currentShakeTime = 0;
        offset_ = originalLocalPosition.xy();
    }
}

}  // namespace qb
