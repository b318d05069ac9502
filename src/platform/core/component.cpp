/*
 * Connects a component to its object, its scene and the scene's sequence scheduler. Invoke builds
 * on the other methods: it starts a sequence that waits and then runs CallMethod, and records name
 * and id in invokes_ so the call can be cancelled or queried by name.
 */
#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace qb {

// The copy starts unattached, with lifecycle flags, hook slots and invokes_ at their defaults, so
// pending calls stay with the source.
Component::Component(const Component& o)
    : Object(o), enabled_(o.enabled_), hookMask_(o.hookMask_), methods_(o.methods_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject().transform();
}
Scene& Component::scene() const {
    return gameObject().scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment there is no scene to tell, so only the flag changes.
    if (gameObject_) scene().RefreshComponent(*this);
}

SequenceId Component::StartSequence(Sequence sequence) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning(std::string("A sequence was not started: ") + TypeName() + " is inactive");
        return 0;
    }
    return scene().sequences().Start(*this, std::move(sequence));
}
void Component::StopSequence(SequenceId id) {
    scene().sequences().Stop(*this, id);
}
void Component::StopAllSequences() {
    scene().sequences().StopAllOwnedBy(*this);
}
bool Component::IsSequenceRunning(SequenceId id) const {
    return scene().sequences().IsRunning(*this, id);
}

namespace {
// The name is taken by value so that the coroutine owns it for the whole delay, after the caller's
// string may be gone.
Sequence DelayedCall(Component* self, std::string name, float delay) {
    co_await WaitSeconds{delay};
    self->CallMethod(name);
}
}  // namespace

void Component::Invoke(std::string_view name, float delaySeconds) {
    SequenceId id = StartSequence(DelayedCall(this, std::string(name), delaySeconds));
    // Id 0 means the sequence was refused, so there is nothing to cancel later.
    if (id) invokes_.push_back({std::string(name), id});
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& i : invokes_)
        if (i.name == name) StopSequence(i.id);
    std::erase_if(invokes_, [&](const PendingInvoke& i) { return i.name == name; });
}

void Component::CancelInvoke() {
    for (auto& i : invokes_) StopSequence(i.id);
    invokes_.clear();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& i) {
        // A finished call leaves its entry in invokes_, so a matching name must also still be
        // running.
        return i.name == name && IsSequenceRunning(i.id);
    });
}

bool Component::CallMethod(std::string_view name) {
    for (auto& m : methods_) {
        if (m.name == name) {
            m.call(*this);
            return true;
        }
    }
    Log::Warning(std::string("No method named ") + std::string(name) + " on " + TypeName());
    return false;
}

}  // namespace qb
