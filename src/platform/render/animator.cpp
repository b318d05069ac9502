/*
 * Plays one state's clip at a time and pushes its curve values onto the animated object through
 * track callbacks. Advance, run from Update, first lets at most one set trigger switch the state,
 * then fires the events passed in this step, then applies the tracks at the new time. State
 * switches go through Enter, which sets the clock and marks the entry as fresh. An event handler
 * may switch the state itself, so Advance checks for that after firing.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace qb {
namespace {
// Takes the first child with a matching name at each level, so of two siblings with the same name
// only the earlier is reached. An empty path skips the loop and returns root; a missing part gives
// nullptr.
GameObject* FindChild(GameObject& root, const std::string& path) {
    GameObject* node = &root;
    size_t start = 0;
    while (node && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (Transform* child : node->transform().children())
            if (child->gameObject().name == part) {
                next = &child->gameObject();
                break;
            }
        node = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return node;
}
}  // namespace

AnimationTrack AnimationTrack::LocalRotation(std::string path, AnimationCurve curve) {
    // The path is looked up on every application, so the child may come and go between frames;
    // while none matches, the value is dropped.
    return {std::move(curve), [path = std::move(path)](GameObject& animated, float degrees) {
                if (GameObject* target = FindChild(animated, path))
                    target->transform().SetLocalRotation(degrees);
            }};
}

void Animator::AddState(AnimatorState state) {
    if (Find(state.name)) {
        Log::Warning("[render] animator state added twice: " + state.name);
        return;
    }
    if (defaultState_.empty()) defaultState_ = state.name;
    states_.push_back(std::move(state));
}

void Animator::AddTransition(AnimatorTransition t) {
    transitions_.push_back(std::move(t));
}
void Animator::SetDefaultState(const std::string& name) {
    defaultState_ = name;
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}
void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}
bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const AnimatorState* Animator::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* Animator::Current() const {
    return current_ >= 0 ? &states_[static_cast<size_t>(current_)] : nullptr;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = Current();
    return s ? s->name : none;
}

float Animator::currentStateLength() const {
    const AnimatorState* s = Current();
    if (!s || !s->clip) return 0;
    // A 3 s clip at state speed 2 and animator speed 0.75 has rate 1.5 and takes 2 s. A rate of 0
    // would divide by zero, so the unscaled length is returned instead.
    float rate = std::fabs(s->speed * speed);
    return rate > 0 ? s->clip->length / rate : s->clip->length;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = Current();
    if (!s || !s->clip || s->clip->length <= 0) return 1;
    return time_ / s->clip->length;
}

void Animator::Enter(const std::string& name, float normalizedTime) {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != name) continue;
        current_ = static_cast<int>(i);
        const auto& clip = states_[i].clip;
        time_ = clip ? normalizedTime * clip->length : 0;
        freshEntry_ = true;
        // Pose the object at once, so the new state shows without waiting for the next Advance.
        if (clip) ApplyTracks(states_[i], time_);
        return;
    }
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    if (!Find(state)) {
        Log::Warning("[render] animator has no state " + state);
        return false;
    }
    Enter(state, normalizedTime);
    return true;
}

void Animator::Start() {
    if (current_ < 0 && !defaultState_.empty()) Enter(defaultState_, 0);
}

void Animator::Update() {
    Advance(scene().time().deltaTime());
}

void Animator::ApplyTracks(const AnimatorState& state, float clipTime) {
    for (const AnimationTrack& track : state.clip->tracks)
        if (track.apply) track.apply(gameObject(), track.curve.Evaluate(clipTime));
}

void Animator::FireEvents(const AnimatorState& state, float from, float to, bool inclusiveFrom) {
    // Copy the names first: a called method may change states or even the clip list.
    std::vector<std::string> due;
    for (const AnimationEvent& e : state.clip->events) {
        // Steps cover (from, to], so an event on the border between two steps fires once. A fresh
        // entry or a new pass includes `from`, or an event at 0 would be missed.
        bool after = inclusiveFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to) due.push_back(e.functionName);
    }
    for (const std::string& name : due) {
        for (size_t i = 0; i < gameObject().components().size(); ++i)
            gameObject().components()[i]->CallMethod(name);
        if (onEvent) onEvent(name);
    }
}

void Animator::Advance(float dt) {
    if (current_ < 0 && !defaultState_.empty()) Enter(defaultState_, 0);
    // Triggered transitions, from the current state first, then from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : transitions_) {
            // An any-state transition into the current state is skipped, so it neither restarts
            // the clip nor uses up the trigger.
            bool fromHere = pass == 0 ? t.from == currentStateName() && !t.from.empty()
                                      : t.from.empty() && t.to != currentStateName();
            if (!fromHere || !IsTriggerSet(t.trigger) || !Find(t.to)) continue;
            // Setting pass to 2 below also ends the outer loop; triggers not used here stay set
            // for a later Advance.
            ResetTrigger(t.trigger);
            Enter(t.to, 0);
            pass = 2;
            break;
        }
    }
    const AnimatorState* state = Current();
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    float step = dt * speed * state->speed;
    float from = time_;
    float to = time_ + step;
    bool inclusive = freshEntry_;
    freshEntry_ = false;

    if (clip.loop && clip.length > 0) {
        // Events of every pass crossed in this step, in order.
        float passStart = std::floor(from / clip.length) * clip.length;
        // With a 2 s clip, a step from 1.5 to 4.5 fires (1.5, 2], then [0, 2], then [0, 0.5]. A
        // step ending exactly at 4 already fires the next pass's events at 0, and the step after
        // it excludes them.
        while (passStart <= to) {
            float a = std::max(from, passStart) - passStart;
            float b = std::min(to, passStart + clip.length) - passStart;
            FireEvents(*state, a, b, inclusive || passStart > from);
            passStart += clip.length;
            // A handler switched the state and Enter has set time_ for it; going on would
            // overwrite that.
            if (Current() != state) return;
        }
        time_ = to;
        // time_ itself stays unwrapped because normalizedTime counts passes; only the curves get
        // the wrapped time.
        ApplyTracks(*state, std::fmod(time_, clip.length));
        return;
    }
    // While a finished clip holds, from equals to, so the range is empty and events at the end
    // don't repeat.
    to = std::min(to, clip.length);
    FireEvents(*state, from, to, inclusive);
    if (Current() != state) return;
    time_ = to;
    ApplyTracks(*state, time_);
    if (time_ >= clip.length && !state->nextState.empty() && Find(state->nextState))
        Enter(state->nextState, 0);
}

}  // namespace qb
