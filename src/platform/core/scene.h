// Scene: owns every GameObject, the clock, the seeded random source, the timed sequences and
// the per-scene systems (physics world, render world, ...), and runs the frame.
//
// One frame, in order:
//   1. the clock advances by real dt x time scale;
//   2. fixed physics steps of 0.02 s game time while the accumulator allows (at most
//      maxStepsPerFrame): pending Starts, FixedUpdate hooks, systems (BeforeStep, Step,
//      AfterStep: contact, trigger and joint-break events), physics-step sequences, deferred
//      destroys;
//   3. pending Starts, Update hooks, frame/time sequences, LateUpdate hooks;
//   4. deferred destroys, then each system's OnFrameEnd.
// Iteration orders are creation orders, so the same inputs give the same world.
// When the last live scene is destroyed, every SceneStatic goes back to its start
// (static_state.h), so the next scene begins as the first one did.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/core/time.h"

namespace qb {

class Scene;

// A per-scene engine facility, created on first use by Scene::System<T>() with the scene as
// its constructor argument, and destroyed after every object of the scene.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void BeforeStep(float dt) { (void)dt; }
    virtual void Step(float dt) { (void)dt; }
    virtual void AfterStep(float dt) { (void)dt; }
    virtual void OnFrameEnd() {}
};

class Scene {
  public:
    explicit Scene(std::string name = "scene", uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    SequenceScheduler& sequences() { return sequences_; }
    int maxStepsPerFrame = 8;

    // --- Objects -------------------------------------------------------------------------
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Queues the object and its subtree for destruction at the end of the current step. The
    // destroy hooks may build on the dying subtree: what they add there goes with it.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Builds a registered template at a world pose; nullptr (and a log line) when unknown.
    GameObject* Instantiate(std::string_view templateName, Vec2 position = {}, float rotation = 0,
                            Transform* parent = nullptr);
    // Copies a live object tree with its components' state; handles that pointed inside the
    // original tree point inside the copy. The copy is placed under `parent` (default: the
    // original's parent) at the original's local placement.
    GameObject& Clone(GameObject& original, Transform* parent = nullptr);
    GameObject& Clone(GameObject& original, Vec2 position, float rotation);

    // While a build is open, creation hooks wait; closing the outermost build runs them for
    // everything created meanwhile. Templates and clones build this way.
    void BeginBuild() { ++building_; }
    void EndBuild();
    struct BuildScope {
        explicit BuildScope(Scene& s) : scene(s) { scene.BeginBuild(); }
        ~BuildScope() { scene.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        Scene& scene;
    };

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* FindByNumber(int number) const;
    GameObject* Find(std::string_view name) const;
    // Every enabled component of type T on an active object, in creation order.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        for (auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled())
                    out.push_back(t);
        }
    }
    template <class T>
    T* FindObjectOfType() const {
        std::vector<T*> all;
        FindObjectsOfType(all);
        return all.empty() ? nullptr : all.front();
    }

    // --- Systems -------------------------------------------------------------------------
    template <class T>
    T& System() {
        if (T* s = FindSystem<T>()) return *s;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systems_.push_back({std::type_index(typeid(T)), std::move(owned)});
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    // --- Frame ---------------------------------------------------------------------------
    // Runs one frame of `realDeltaSeconds` of real time.
    void Frame(float realDeltaSeconds);

    // --- Engine glue -----------------------------------------------------------------------
    void RefreshSubtree(GameObject& root);
    void OnComponentAdded(Component& c);
    void RefreshComponent(Component& c, bool dying = false);
    int RootSiblingIndex(const GameObject& object) const;
    // Counts the components added to or removed from any object's list; unchanged means every
    // list is as it was, so answers read from the lists still hold.
    uint64_t componentListChanges() const { return componentListChanges_; }

  private:
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<SceneSystem> system;
    };
    void FixedStep();
    void RunStarts();
    void RunHook(int list);
    void JoinHooks(Component& c);
    void LeaveHooks(Component& c);
    void FlushDestroys();
    void DestroyNow(GameObject& root);
    GameObject& CloneTree(GameObject& original, Transform* parent, CloneRemap& remap);

    std::string name_;
    Time time_;
    Random random_;
    SequenceScheduler sequences_{time_};
    std::vector<SystemSlot> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> hooks_[kHookListCount];
    bool hooksDirty_[kHookListCount] = {};
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> pendingBuild_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    int building_ = 0;
    int nextNumber_ = 1;
    uint64_t componentListChanges_ = 0;
    bool tearingDown_ = false;
};

}  // namespace qb
