// Animator: named states driven by code. Each state plays an AnimationClip: tracks that map a
// curve's value onto the animated object through a callback (a child's rotation, an alpha...),
// and events at times that call the object's components' registered methods by name
// (Component::CallMethod) and the animator's onEvent listener.
//  - SetTrigger(name) stays set until a transition consumes it: a transition leaves `from`
//    (or any state, when `from` is empty) on its trigger.
//  - A clip without loop holds its last frame at the end, or moves to the state's nextState.
//  - normalizedTime is 0..1 over one pass of the clip and keeps counting when looping.
// Clips are shared (AnimationClipPtr); tracks address targets from the animator's object, so a
// cloned object animates its own children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/animation_curve.h"

namespace qb {

class GameObject;

struct AnimationTrack {
    AnimationCurve curve;
    std::function<void(GameObject& animated, float value)> apply;
    // Rotation (degrees, local) of the child at `path` ("Arm/Hand"; empty = the object itself).
    static AnimationTrack LocalRotation(std::string path, AnimationCurve curve);
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName{};
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimatorState {
    std::string name{};
    AnimationClipPtr clip{};  // may be null: an empty state of length 0
    float speed = 1;
    std::string nextState{};  // where a non-looping clip goes when it ends; empty: hold
};

struct AnimatorTransition {
    std::string from{};  // empty: from any state
    std::string trigger{};
    std::string to{};
};

class Animator : public Component {
    QB_COMPONENT(Animator)
  public:
    Animator() = default;

    float speed = 1;  // multiplies every state's speed
    std::function<void(const std::string& eventName)> onEvent;

    // The first state added is the default until SetDefaultState.
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);
    void SetDefaultState(const std::string& name);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Jumps to a state; false (and a log line) when there is no such state.
    bool Play(const std::string& state, float normalizedTime = 0);

    const std::string& currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    // Seconds one pass of the current state takes at the current speeds.
    float currentStateLength() const;
    float normalizedTime() const;

    // Runs transitions, then moves the current state on by dt seconds of game time.
    void Advance(float dt);
    void Start() override;
    void Update() override;

  private:
    const AnimatorState* Current() const;
    const AnimatorState* Find(const std::string& name) const;
    void Enter(const std::string& name, float normalizedTime);
    void ApplyTracks(const AnimatorState& state, float clipTime);
    void FireEvents(const AnimatorState& state, float from, float to, bool inclusiveFrom);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::string> triggers_;
    std::string defaultState_;
    int current_ = -1;
    float time_ = 0;  // seconds into the current state, counting loops
    bool freshEntry_ = false;
};

}  // namespace qb
