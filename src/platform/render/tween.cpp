/*
 * Maps linear progress to eased values and steps the running tweens. Start appends to one vector;
 * Advance moves each entry's clock, passes on the eased value and sends tweens that reach their
 * end through Finish. Callbacks can re-enter the runner, so stopped entries are only flagged and
 * get erased at the end of Advance, and no reference into the vector is used after a callback.
 */
#include "platform/render/tween.h"

#include <algorithm>
#include <cmath>

namespace qb {

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    constexpr float kBack = 1.70158f;  // the classic back overshoot, about 10 %
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
            // 0.125 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about 0.338 - 0.425 = -0.088, so a callback can
            // receive values outside from..to.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
    }
    return t;
}

TweenId TweenRunner::Start(TweenDef def) {
    TweenId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    tweens_.push_back({id, std::move(def)});
    return id;
}

// Sends the exact end value, not an eased one, before onComplete. Callers pass a copy and flag the
// stored entry first, so a callback that stops this tween again has no effect.
void TweenRunner::Finish(Running& t) {
    t.done = true;
    if (t.def.onUpdate) t.def.onUpdate(t.def.to);
    if (t.def.onComplete) t.def.onComplete();
}

void TweenRunner::Stop(TweenId id, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].id != id || tweens_[i].done) continue;
        if (complete) {
            // Copy: the callbacks may start tweens and move the vector.
            Running copy = tweens_[i];
            tweens_[i].done = true;
            Finish(copy);
        } else {
            tweens_[i].done = true;
        }
        return;
    }
}

void TweenRunner::StopAllOwnedBy(const Component& owner) {
    for (Running& t : tweens_)
        if (t.def.owner.handle() == owner.handle()) t.done = true;
}

bool TweenRunner::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const Running& t) { return t.id == id && !t.done; });
}

size_t TweenRunner::runningCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Running& t) { return !t.done; }));
}

void TweenRunner::Advance(float deltaTime, float unscaledDeltaTime) {
    // Tweens started by callbacks during this pass wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i].done) continue;
        // Tells a tween that never had an owner from one whose owner is gone; only the latter ends
        // here, without callbacks.
        if (!tweens_[i].def.owner.IsNull() && !tweens_[i].def.owner.Get()) {
            tweens_[i].done = true;
            continue;
        }
        Running& t = tweens_[i];
        t.elapsed += t.def.unscaledTime ? unscaledDeltaTime : deltaTime;
        float active = t.elapsed - t.def.delay;
        if (active < 0) continue;
        // Comes before the division below, so a duration of 0 never divides. With delay 1 and
        // duration 2, an elapsed time of 2 gives progress 0.5.
        if (active >= t.def.duration) {
            Running copy = t;
            t.done = true;
            Finish(copy);
            continue;
        }
        float eased = ApplyEase(t.def.ease, active / t.def.duration);
        float value = t.def.from + (t.def.to - t.def.from) * eased;
        auto onUpdate = t.def.onUpdate;  // the call may grow the vector
        if (onUpdate) onUpdate(value);
    }
    std::erase_if(tweens_, [](const Running& t) { return t.done; });
}

void TweenRunner::OnFrameEnd() {
    Advance(scene_.time().deltaTime(), scene_.time().unscaledDeltaTime());
}

}  // namespace qb
