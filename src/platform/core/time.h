// The scene clock. Game time runs at real time x timeScale; physics and per-step hooks run at a
// fixed step of game time, so pause (scale 0) stops them and slow motion stretches them.
// Inside a physics step deltaTime() equals the step length.
#pragma once

#include <cstdint>

namespace qb {

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float timeScale = 1.0f;

    double time() const { return time_; }                  // game seconds since the scene began
    double unscaledTime() const { return unscaledTime_; }  // real seconds since the scene began
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t stepCount() const { return stepCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // How far the clock is between the last physics step and the next one, 0..1; drawing
    // interpolates bodies by it.
    float renderAlpha() const { return renderAlpha_; }

  private:
    friend class Scene;
    double time_ = 0, unscaledTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    uint64_t frameCount_ = 0, stepCount_ = 0;
    bool inFixedStep_ = false;
    float renderAlpha_ = 1.0f;
    double accumulator_ = 0;
};

}  // namespace qb
