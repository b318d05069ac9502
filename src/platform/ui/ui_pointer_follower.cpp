// The followed touch is kept until it is gone from Input; its Ended frame is passed on as the
// release so ImGui completes clicks.
#include "platform/ui/ui_pointer_follower.h"

namespace qb {

UiPointer UiPointerFollower::Update(const Input& input, const TouchZones& zones) {
    if (followedId_ != kNoTouchId) {
        std::optional<Touch> t = input.FindTouch(followedId_);
        if (t && t->IsActive()) return {true, t->position, true};
        followedId_ = kNoTouchId;
        if (t) return {true, t->position, false};  // the release, where the finger left
    }
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch t = input.GetTouch(i);
        if (t.phase == TouchPhase::Began && !zones.IsClaimed(t.id)) {
            followedId_ = t.id;
            return {true, t.position, true};
        }
    }
    if (input.LastPointerSource() == PointerSource::Mouse)
        return {true, input.MousePosition(), false};
    return {};
}

}  // namespace qb
