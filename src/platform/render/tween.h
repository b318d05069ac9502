// Tweens: a value eased from `from` to `to` over a duration, handed to a callback each frame.
// The TweenRunner (a scene system) advances every tween once per frame, in game time or, for
// unscaledTime tweens, real time (UI popups that must move while the game is paused). A tween
// with an owner stops silently when the owner is destroyed. Callbacks may start and stop
// tweens, including their own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace qb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,  // overshoots past 1 near the end, then settles
};

// Eased progress for t in 0..1 (t is clamped); 0 -> 0 and 1 -> 1 for every ease.
float ApplyEase(Ease ease, float t);

struct TweenDef {
    float from = 0, to = 1;
    float duration = 1;  // seconds; 0 completes on the first frame
    float delay = 0;     // seconds before the value starts to move
    Ease ease = Ease::Linear;
    bool unscaledTime = false;
    Ref<Component> owner{};  // empty: runs until done or stopped
    std::function<void(float)> onUpdate{};
    std::function<void()> onComplete{};
};

using TweenId = uint32_t;  // 0 is never a tween

class TweenRunner : public SceneSystem {
  public:
    explicit TweenRunner(Scene& scene) : scene_(scene) {}

    TweenId Start(TweenDef def);
    // Stops a tween; with `complete` it jumps to its end value and runs onComplete first.
    void Stop(TweenId id, bool complete = false);
    void StopAllOwnedBy(const Component& owner);
    bool IsRunning(TweenId id) const;
    size_t runningCount() const;

    // Advances by explicit times (tests); OnFrameEnd uses the scene clock.
    void Advance(float deltaTime, float unscaledDeltaTime);
    void OnFrameEnd() override;

  private:
    struct Running {
        TweenId id;
        TweenDef def;
        float elapsed = 0;
        bool done = false;
    };
    void Finish(Running& t);
    Scene& scene_;
    std::vector<Running> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace qb
