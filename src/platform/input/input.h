// Input: the player's touches, mouse, wheel, keys, typed text and dropped files as one state
// per frame, built from a stream of InputEvents (SDL or a script; see input_event.h).
//
// Frame protocol (once per frame, in this order):
//   Feed(...)     any time: events wait in a queue
//   BeginFrame()  applies the queued events in order; the frame's state is now readable
//   ...           game code reads the state
//   EndFrame()    retires the frame: ended touches go, edges ("down this frame") clear
//
// Invariants:
// - A press and its release never land in the same frame. The release, and every event
//   queued after it, waits for the next BeginFrame, so a tap shorter than a frame is still
//   seen as down in one frame and up in the next, and events keep their order.
// - The mouse is one pointer: while its left button is held it is also a touch with id
//   kMouseTouchId, so "touch or mouse" code reads touches only.
// - The primary pointer is held while any touch is active; its position is the oldest
//   active touch, else the last position seen (the hovering mouse on a desktop).
// - Positions are screen pixels with y up (see touch.h).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/touch.h"

namespace qb {

enum class PointerSource { None, Mouse, Finger };

class Input {
  public:
    // --- Frame protocol ---
    void Feed(InputEvent event);
    void BeginFrame();
    void EndFrame();

    // --- Touches (fingers, plus the mouse while its left button is held) ---
    // Touches ending this frame are still listed, with phase Ended or Cancelled.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at `index` in the order the touches began; the empty touch when out of range.
    Touch GetTouch(int index) const;
    // GetTouch(0): the empty touch (id 0, position 0) when there is none.
    Touch GetFirstTouch() const { return GetTouch(0); }
    std::optional<Touch> FindTouch(int id) const;

    // --- Primary pointer ---
    bool IsPointerDown() const { return pointerDown_; }  // pressed this frame
    bool IsPointerHeld() const { return pointerHeld_; }  // pressed now
    bool IsPointerUp() const { return pointerUp_; }      // released this frame
    Vec2 PointerPosition() const { return pointerPosition_; }
    // What moved or pressed the pointer last; Mouse means it hovers even when not held.
    PointerSource LastPointerSource() const { return pointerSource_; }

    // --- Mouse ---
    Vec2 MousePosition() const { return mousePosition_; }
    bool IsMouseButtonDown(MouseButton b) const { return mouseButtons_.down[Index(b)]; }
    bool IsMouseButtonHeld(MouseButton b) const { return mouseButtons_.held[Index(b)]; }
    bool IsMouseButtonUp(MouseButton b) const { return mouseButtons_.up[Index(b)]; }
    // Wheel steps this frame; y > 0 scrolls up.
    Vec2 WheelDelta() const { return wheelDelta_; }

    // --- Keyboard and text ---
    bool IsKeyDown(Key k) const { return keys_.down[Index(k)]; }
    bool IsKeyHeld(Key k) const { return keys_.held[Index(k)]; }
    bool IsKeyUp(Key k) const { return keys_.up[Index(k)]; }
    // UTF-8 typed this frame.
    std::string_view Text() const { return text_; }

    // --- Files dropped onto the window this frame ---
    std::span<const std::string> DroppedFiles() const { return droppedFiles_; }

  private:
    template <size_t N>
    struct EdgeSet {
        std::array<bool, N> held{}, down{}, up{};
        void Clear() {
            down.fill(false);
            up.fill(false);
        }
    };
    struct TouchRecord {
        Touch touch;
        Vec2 frameStartPosition;
        int64_t device = 0;
        int64_t finger = 0;
    };

    static size_t Index(Key k) {
        return static_cast<size_t>(k) < kKeyCount ? static_cast<size_t>(k) : 0;
    }
    static size_t Index(MouseButton b) { return static_cast<size_t>(b); }

    // Each Apply returns false when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool Apply(const TouchEvent& e);
    bool Apply(const MouseMoveEvent& e);
    bool Apply(const MouseButtonEvent& e);
    bool Apply(const WheelEvent& e);
    bool Apply(const KeyEvent& e);
    bool Apply(const TextEvent& e);
    bool Apply(const FileDropEvent& e);

    // Shared by fingers and the mouse touch.
    bool BeginTouch(int64_t device, int64_t finger, Vec2 position, bool isMouse);
    bool MoveTouch(TouchRecord& record, Vec2 position);
    bool EndTouch(TouchRecord& record, TouchPhase endPhase);
    TouchRecord* FindRecord(int64_t device, int64_t finger, bool isMouse);
    int SmallestFreeFingerId() const;
    bool AnyActiveTouch() const;
    void UpdatePointer(bool heldBefore);

    std::deque<InputEvent> queue_;
    std::vector<TouchRecord> touches_;
    EdgeSet<kKeyCount> keys_;
    EdgeSet<kMouseButtonCount> mouseButtons_;
    Vec2 mousePosition_;
    bool mouseMovedThisFrame_ = false;
    Vec2 wheelDelta_;
    std::string text_;
    std::vector<std::string> droppedFiles_;

    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPosition_;
    PointerSource pointerSource_ = PointerSource::None;
};

}  // namespace qb
