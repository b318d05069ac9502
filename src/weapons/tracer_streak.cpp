// The tracer streak; see tracer_streak.h.
#include "weapons/tracer_streak.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/line_renderer.h"

namespace qb {

// `start_` stays fixed for the whole flight because DrawTail measures the tail from it. Drawing
// once here gives the line valid points before the sequence moves it.
void TracerStreak::Fly(Vec2 from, Vec2 to) {
    start_ = from;
    end_ = to;
    transform().SetPosition(from);
    DrawTail();
    StartSequence(Flight());
}

Sequence TracerStreak::Flight() {
    float t = 0;
    while (t < kFlightSeconds) {
        transform().SetPosition(start_ + (end_ - start_) * Clamp01(t / kFlightSeconds));
        DrawTail();
        co_await WaitFrame{};
        // Unscaled time keeps the streak's speed the same in slow motion.
        t += scene().time().unscaledDeltaTime();
    }
    // The loop can end between two frames, so the head is put exactly on the end.
    transform().SetPosition(end_);
    // The tail catches up with the head, as a trail does once its source stops.
    const float fullTail = tailLength;
    for (float linger = 0; linger < kLingerSeconds; linger += scene().time().unscaledDeltaTime()) {
        // Computed from the saved full length each frame, so the tail shrinks evenly.
        tailLength = fullTail * (1 - Clamp01(linger / kCatchUpSeconds));
        DrawTail();
        co_await WaitFrame{};
    }
    scene().Destroy(gameObject());
}

void TracerStreak::DrawTail() {
    auto* line = gameObject().GetComponent<LineRenderer>();
    if (!line) return;
    const Vec2 head = transform().position();
    const Vec2 back = start_ - head;
    const float length = back.Length();
    // The tail never reaches behind the start: with a tail length of 3 and 1 unit flown, it is 1
    // long. The threshold avoids dividing by zero at the start.
    const Vec2 tail = length > 1e-5f ? head + back * (std::min(tailLength, length) / length) : head;
    line->useWorldSpace = true;
    line->SetPositions({tail, head});
}

}  // namespace qb
