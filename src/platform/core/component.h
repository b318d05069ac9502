// Component: game code attached to a GameObject. The engine calls the hooks a component
// overrides:
//  - Awake when the object is first active (after the whole template or clone is built),
//  - OnEnable / OnDisable when the component becomes enabled-and-active or stops being so,
//  - Start once, before the first Update or FixedUpdate that reaches it,
//  - Update and LateUpdate every frame, FixedUpdate every physics step,
//  - contact, trigger, particle and joint-break hooks after the physics step that produced
//    them,
//  - pointer hooks when a press, drag or release lands on one of the object's colliders,
//  - OnDestroy when the object or component is destroyed (deferred to the end of the step).
// Per-hook lists hold only components that override Update, LateUpdate or FixedUpdate, so a
// component without them costs nothing per frame. Every concrete component declares
// QB_COMPONENT(TypeName) in its body: it names the type and makes the component clonable.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/contact.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/sequence_scheduler.h"

namespace qb {

class GameObject;
class Transform;
class Scene;

enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    // Not lists: they tell physics who wants contact and trigger events at all, and who wants
    // the every-step "stay" ones, so pairs nobody listens to cost nothing.
    kHookContactEvents = 1u << 3,      // any collision or trigger enter or exit hook
    kHookStayEvents = 1u << 4,         // OnCollisionStay or OnTriggerStay
    kHookParticleCollision = 1u << 5,  // OnParticleCollision: particle tests reach the object
};
inline constexpr int kHookListCount = 3;

struct PointerEvent {
    Vec2 worldPosition;
    Vec2 screenPosition;
    int pointerId = 0;
};

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const {
        QB_ASSERT(gameObject_, "a component was used before it was attached to an object");
        return *gameObject_;
    }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return effectivelyEnabled_; }

    virtual const char* TypeName() const = 0;
    // A fresh copy of this component's settings and state, for cloning a live object.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    // --- Timed sequences and delayed calls ---------------------------------------------
    // Runs the sequence up to its first wait; it lives until it ends, is stopped, or this
    // component is destroyed or its object deactivated. Keep the id in a RunningSequence field,
    // which a copy of the component does not inherit.
    SequenceId StartSequence(Sequence sequence);
    // Stopping and asking only concern this component's own sequences.
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;
    // Calls the method registered under `name` after `delaySeconds` of game time.
    void Invoke(std::string_view name, float delaySeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    // Calls a registered method at once; false when no method has that name.
    bool CallMethod(std::string_view name);

    // --- Hooks ------------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(const TriggerContact&) {}
    virtual void OnTriggerStay(const TriggerContact&) {}
    virtual void OnTriggerExit(const TriggerContact&) {}
    virtual void OnParticleCollision(const ParticleCollision&) {}
    virtual void OnJointBreak(float breakForce, Component& joint) {
        (void)breakForce;
        (void)joint;
    }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    uint32_t hookMask() const { return hookMask_; }

  protected:
    // Makes a method callable by name (Invoke, CallMethod). Register in the constructor so
    // that clones keep the table.
    template <class T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        methods_.push_back(
            {std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    }

  private:
    friend class GameObject;
    friend class Scene;
    struct NamedMethod {
        std::string name;
        std::function<void(Component&)> call;
    };
    struct PendingInvoke {
        std::string name;
        SequenceId id;
    };

    GameObject* gameObject_ = nullptr;  // the owner; set when attached, never null afterwards
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool effectivelyEnabled_ = false;
    bool destroyQueued_ = false;
    uint32_t hookMask_ = 0;
    int hookSlot_[kHookListCount] = {-1, -1, -1};
    std::vector<NamedMethod> methods_;
    std::vector<PendingInvoke> invokes_;
};

// Which of the per-frame hooks T overrides, found from the types of its member pointers.
template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= kHookFixedUpdate;
    using OnCollision = void (Component::*)(const Collision&);
    using OnTrigger = void (Component::*)(const TriggerContact&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>)
        mask |= kHookContactEvents;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>)
        mask |= kHookStayEvents;
    using OnParticle = void (Component::*)(const ParticleCollision&);
    if constexpr (!std::is_same_v<decltype(&T::OnParticleCollision), OnParticle>)
        mask |= kHookParticleCollision;
    return mask;
}

}  // namespace qb

#define QB_COMPONENT(Type)                                             \
  public:                                                              \
    static constexpr const char* kTypeName = #Type;                    \
    const char* TypeName() const override {                            \
        return kTypeName;                                              \
    }                                                                  \
    std::unique_ptr<::qb::Component> CloneComponent() const override { \
        return std::make_unique<Type>(*this);                          \
    }                                                                  \
                                                                       \
  private:
