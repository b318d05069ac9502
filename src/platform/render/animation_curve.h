// AnimationCurve: a value over time through keyframes joined by cubic Hermite segments, each
// key with an in and an out tangent (slope, value per second). Before the first key and after
// the last the curve holds the end values. An empty curve evaluates to 0.
// EaseInOut(t0, v0, t1, v1) — flat tangents, a smooth S — is the usual default for fades and
// shakes (e.g. EaseInOut(0, 1, 1, 0) falls smoothly from 1 to 0).
#pragma once

#include <vector>

namespace qb {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

    float Evaluate(float time) const;
    // Inserts keeping keys sorted by time; a key at an existing time replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    float duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace qb
