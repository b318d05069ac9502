// Event: a parameterless listener list, bound by template builders (onInteract, onDie, ...).
// A listener bound to a component method is held through a Ref, so it is remapped when the
// object is cloned and skipped once its target is gone. Free callables are for run-time
// listeners and are copied as they are.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Component;

class Event {
  public:
    template <class T>
    void AddListener(T& target, void (T::*method)()) {
        listeners_.push_back({Ref<Component>(static_cast<Component*>(&target)),
                              [method](Component& c) { (static_cast<T&>(c).*method)(); },
                              {}});
    }
    void AddListener(std::function<void()> callback) {
        listeners_.push_back({Ref<Component>(), {}, std::move(callback)});
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Calls every listener in the order added; listeners added meanwhile wait for the next call.
    void Invoke() const {
        auto copy = listeners_;
        for (auto& l : copy) {
            if (l.method) {
                if (Component* c = l.target.Get()) l.method(*c);
            } else if (l.callback) {
                l.callback();
            }
        }
    }

  private:
    struct Listener {
        Ref<Component> target;
        std::function<void(Component&)> method;
        std::function<void()> callback;
    };
    std::vector<Listener> listeners_;
};

}  // namespace qb
