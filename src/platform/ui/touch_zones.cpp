// Touch routing for joysticks. Claims change only in Route, once per frame, so every reader in a
// frame (ImGui feeding, the widgets, the over-UI test) sees the same owners.
#include "platform/ui/touch_zones.h"

#include <algorithm>

namespace qb {

void TouchZones::Declare(ZoneId id, Vec2 center, float radius) {
    Zone* z = Find(id);
    if (!z) {
        zones_.push_back({});
        z = &zones_.back();
        z->id = id;
    }
    z->center = center;
    z->radius = radius;
    z->declared = true;
}

void TouchZones::Route(const Input& input) {
    std::erase_if(zones_, [](const Zone& z) { return !z.declared; });
    for (Zone& z : zones_) {
        z.declared = false;
        if (z.touchId == kNoTouchId) continue;
        // A touch seen ending last frame is over, even if a new touch reuses its id now.
        const bool endedBefore = !z.touch.IsActive();
        std::optional<Touch> t = input.FindTouch(z.touchId);
        if (!t || endedBefore) {
            z.touchId = kNoTouchId;
            z.touch = {};
        } else {
            z.touch = *t;
        }
    }
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch t = input.GetTouch(i);
        if (t.phase != TouchPhase::Began || IsClaimed(t.id)) continue;
        Zone* best = nullptr;
        float bestDistance = 0;
        for (Zone& z : zones_) {
            const float d = Distance(t.position, z.center);
            if (z.touchId != kNoTouchId || d > z.radius) continue;
            if (!best || d < bestDistance) {
                best = &z;
                bestDistance = d;
            }
        }
        if (best) {
            best->touchId = t.id;
            best->touch = t;
        }
    }
}

std::optional<Touch> TouchZones::OwnedTouch(ZoneId id) const {
    for (const Zone& z : zones_)
        if (z.id == id && z.touchId != kNoTouchId) return z.touch;
    return std::nullopt;
}

bool TouchZones::IsClaimed(int touchId) const {
    return touchId != kNoTouchId &&
           std::any_of(zones_.begin(), zones_.end(),
                       [touchId](const Zone& z) { return z.touchId == touchId; });
}

TouchZones::Zone* TouchZones::Find(ZoneId id) {
    for (Zone& z : zones_)
        if (z.id == id) return &z;
    return nullptr;
}

}  // namespace qb
