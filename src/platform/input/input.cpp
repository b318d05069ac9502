// Input's event application. Events are applied strictly in order; an Apply that returns false
// stops the frame's batch there, which is how a release waits for the frame after its press.
#include "platform/input/input.h"

#include <algorithm>

namespace qb {
namespace {
// The mouse touch is matched by its flag, not by a device/finger pair.
constexpr int64_t kMouseDevice = -1;
}  // namespace

void Input::Feed(InputEvent event) {
    queue_.push_back(std::move(event));
}

void Input::BeginFrame() {
    // Sampled before any event is applied, because UpdatePointer compares it with the state
    // afterwards to find the down and up edges.
    const bool heldBefore = AnyActiveTouch();
    while (!queue_.empty()) {
        // A refused event stays at the front and is retried. With Began, Ended and a key press
        // queued, the first frame applies Began only; EndFrame then turns the phase to Stationary,
        // so the next frame accepts the other two.
        if (!Apply(queue_.front())) break;  // the rest waits for the next frame
        queue_.pop_front();
    }
    // The delta covers the whole frame, not the last event: x going from 10 to 12 to 17 gives 7.
    for (TouchRecord& r : touches_) r.touch.deltaPosition = r.touch.position - r.frameStartPosition;
    UpdatePointer(heldBefore);
}

void Input::EndFrame() {
    // Lifted touches must go before the loop below, which sets the phase of whatever remains to
    // Stationary and would bring them back to life.
    std::erase_if(touches_, [](const TouchRecord& r) { return !r.touch.IsActive(); });
    for (TouchRecord& r : touches_) {
        r.touch.phase = TouchPhase::Stationary;
        r.touch.deltaPosition = {};
        r.frameStartPosition = r.touch.position;
    }
    keys_.Clear();
    mouseButtons_.Clear();
    mouseMovedThisFrame_ = false;
    wheelDelta_ = {};
    text_.clear();
    droppedFiles_.clear();
    pointerDown_ = pointerUp_ = false;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return Touch{};
    return touches_[static_cast<size_t>(index)].touch;
}

std::optional<Touch> Input::FindTouch(int id) const {
    for (const TouchRecord& r : touches_)
        if (r.touch.id == id) return r.touch;
    return std::nullopt;
}

bool Input::Apply(const InputEvent& event) {
    // Overload resolution picks the handler for the concrete type. A new event type needs its own
    // overload, or it would convert back to InputEvent and recurse here.
    return std::visit([this](const auto& e) { return Apply(e); }, event);
}

bool Input::Apply(const TouchEvent& e) {
    TouchRecord* record = FindRecord(e.device, e.finger, false);
    switch (e.action) {
        case TouchAction::Began:
            // A repeated Began for a finger that is still down counts as a move, which keeps one
            // record per finger.
            if (record && record->touch.IsActive()) return MoveTouch(*record, e.position);
            return BeginTouch(e.device, e.finger, e.position, false);
        case TouchAction::Moved:
            // Events for a finger without a record are consumed, since returning false would block
            // the queue for good.
            return record ? MoveTouch(*record, e.position) : true;
        case TouchAction::Ended:
            return record ? EndTouch(*record, TouchPhase::Ended) : true;
        case TouchAction::Cancelled:
            return record ? EndTouch(*record, TouchPhase::Cancelled) : true;
    }
    return true;
}

bool Input::Apply(const MouseMoveEvent& e) {
    if (TouchRecord* mouse = FindRecord(kMouseDevice, 0, true)) {
        // Leaves before the hover position changes, so a move that has to wait has no partial
        // effect.
        if (!MoveTouch(*mouse, e.position)) return false;
    }
    mousePosition_ = e.position;
    mouseMovedThisFrame_ = true;
    return true;
}

bool Input::Apply(const MouseButtonEvent& e) {
    const size_t b = Index(e.button);
    // Same rule as for touches: a second edge of one button waits for the next frame.
    if (e.pressed ? mouseButtons_.up[b] : mouseButtons_.down[b]) return false;
    if (e.pressed == mouseButtons_.held[b]) return true;  // repeated state, nothing changes
    // The touch is updated before the button flags because it may refuse the event. The retry next
    // frame then finds the flags as they were.
    if (e.button == MouseButton::Left) {
        TouchRecord* mouse = FindRecord(kMouseDevice, 0, true);
        if (e.pressed) {
            if (!BeginTouch(kMouseDevice, 0, e.position, true)) return false;
        } else if (mouse && !EndTouch(*mouse, TouchPhase::Ended)) {
            return false;
        }
    }
    mouseButtons_.held[b] = e.pressed;
    (e.pressed ? mouseButtons_.down : mouseButtons_.up)[b] = true;
    mousePosition_ = e.position;
    mouseMovedThisFrame_ = true;
    return true;
}

bool Input::Apply(const WheelEvent& e) {
    wheelDelta_ += e.delta;
    return true;
}

bool Input::Apply(const KeyEvent& e) {
    const size_t k = Index(e.key);
    // Index maps Unknown and out-of-range keys to slot 0, so they are consumed without setting any
    // state.
    if (k == 0) return true;
    // For a press and release of W queued together, IsKeyDown is true in the first frame and
    // IsKeyUp in the second.
    if (e.pressed ? keys_.up[k] : keys_.down[k]) return false;
    if (e.pressed == keys_.held[k]) return true;
    keys_.held[k] = e.pressed;
    (e.pressed ? keys_.down : keys_.up)[k] = true;
    return true;
}

bool Input::Apply(const TextEvent& e) {
    text_ += e.utf8;
    return true;
}

bool Input::Apply(const FileDropEvent& e) {
    droppedFiles_.push_back(e.path);
    return true;
}

bool Input::BeginTouch(int64_t device, int64_t finger, Vec2 position, bool isMouse) {
    // The same finger lifted earlier this frame: its new touch starts next frame.
    if (TouchRecord* ended = FindRecord(device, finger, isMouse); ended && !ended->touch.IsActive())
        return false;
    TouchRecord r;
    // A lifted finger's id stays taken until EndFrame. With 1 and 2 listed and 1 just lifted, a
    // new finger gets 3 in this frame but 1 in the next.
    r.touch.id = isMouse ? kMouseTouchId : SmallestFreeFingerId();
    r.touch.phase = TouchPhase::Began;
    r.touch.position = position;
    r.touch.isMouse = isMouse;
    r.frameStartPosition = position;
    r.device = device;
    r.finger = finger;
    // Growing the vector can invalidate pointers from FindRecord, so callers must not use an
    // earlier one after this.
    touches_.push_back(r);
    return true;
}

bool Input::MoveTouch(TouchRecord& record, Vec2 position) {
    if (!record.touch.IsActive()) return false;  // moves after a lift belong to a later touch
    if (position == record.touch.position) return true;
    record.touch.position = position;
    // Began survives a move in the same frame: readers still see the start of the touch, and
    // EndTouch relies on that phase to delay the lift.
    if (record.touch.phase == TouchPhase::Stationary) record.touch.phase = TouchPhase::Moved;
    return true;
}

bool Input::EndTouch(TouchRecord& record, TouchPhase endPhase) {
    // A second end is consumed and the first end phase stands.
    if (!record.touch.IsActive()) return true;
    if (record.touch.phase == TouchPhase::Began) return false;  // began this frame: lift next
    record.touch.phase = endPhase;
    return true;
}

Input::TouchRecord* Input::FindRecord(int64_t device, int64_t finger, bool isMouse) {
    for (TouchRecord& r : touches_) {
        if (r.touch.isMouse != isMouse) continue;
        if (isMouse || (r.device == device && r.finger == finger)) return &r;
    }
    return nullptr;
}

int Input::SmallestFreeFingerId() const {
    for (int id = 1;; ++id) {
        bool used = std::any_of(touches_.begin(), touches_.end(),
                                [id](const TouchRecord& r) { return r.touch.id == id; });
        if (!used) return id;
    }
}

bool Input::AnyActiveTouch() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const TouchRecord& r) { return r.touch.IsActive(); });
}

void Input::UpdatePointer(bool heldBefore) {
    pointerHeld_ = AnyActiveTouch();
    // The edges describe all touches together. A second finger landing while the first is held
    // gives no down, and one finger replacing another within a frame gives neither edge.
    pointerDown_ = !heldBefore && pointerHeld_;
    pointerUp_ = heldBefore && !pointerHeld_;

    const TouchRecord* lead = nullptr;
    // Records are appended as touches begin, so the first active one is the oldest.
    for (const TouchRecord& r : touches_) {
        if (r.touch.IsActive()) {
            lead = &r;
            break;
        }
        if (!lead) lead = &r;  // a touch lifted this frame, unless an active one follows
    }
    if (lead) {
        pointerPosition_ = lead->touch.position;
        pointerSource_ = lead->touch.isMouse ? PointerSource::Mouse : PointerSource::Finger;
    } else if (mouseMovedThisFrame_) {
        pointerPosition_ = mousePosition_;
        pointerSource_ = PointerSource::Mouse;
    }
}

}  // namespace qb
