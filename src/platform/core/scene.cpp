/*
 * Drives objects and components from creation through the frame hooks to destruction.
 * RefreshComponent compares what a component should be with its flags and calls Awake, OnEnable or
 * OnDisable for the difference; enabling also queues a Start and joins the lists that RunHook
 * walks. While a build is open, components are collected and refreshed when the outermost build
 * closes. Destroy only marks and queues, and FlushDestroys later runs the destroy hooks and frees
 * the memory. Hooks can call back into the scene, so loops over lists that may grow go by index
 * and flags are set before a hook is called.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/static_state.h"
#include "platform/core/templates.h"

namespace qb {

namespace {
// Scenes constructed and not yet destroyed. A thumbnail or preview scene may live beside the
// played one; the scene values go back to their start only when no scene is left.
int liveScenes = 0;
}  // namespace

Scene::Scene(std::string name, uint64_t seed) : name_(std::move(name)), random_(seed) {
    ++liveScenes;
}

Scene::~Scene() {
    tearingDown_ = true;
    for (auto& o : objects_)
        if (!o->transform().parent()) Destroy(*o);
    FlushDestroys();
    // Objects go before systems, so a component's destructor can still reach the system it used.
    objects_.clear();
    systems_.clear();
    if (--liveScenes == 0) StaticState::ResetSceneValues();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    QB_ASSERT(!parent || &parent->gameObject().scene() == this,
              "a parent must belong to the same scene");
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    // Numbers only rise and objects are appended, so objects_ stays sorted by number; the binary
    // search in FindByNumber depends on this.
    o.number_ = nextNumber_++;
    objects_.push_back(std::move(owned));
    if (parent) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
        // A destroy hook building under its own dying object: the child goes with it.
        if (parent->gameObject().dying_) o.dying_ = o.destroyQueued_ = true;
    }
    return o;
}

void Scene::Destroy(GameObject& object) {
    QB_ASSERT(&object.scene() == this, "an object is destroyed by its own scene");
    if (object.destroyQueued_) return;
    // The whole subtree is marked at once, but only its root is queued, because DestroyNow walks
    // the children again. A child queued earlier keeps its own entry; whichever entry comes second
    // finds the child gone or dying and is skipped.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyQueued_ = true;
        for (Transform* c : g->transform_.children()) stack.push_back(&c->gameObject());
    }
    destroyQueue_.push_back(Ref<GameObject>(object));
}

void Scene::Destroy(Component& component) {
    // A dying object's components go with it; their destroy hooks ran or are about to.
    if (component.destroyQueued_ || component.gameObject_->dying_) return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(component));
}

GameObject* Scene::Instantiate(std::string_view templateName, Vec2 position, float rotation,
                               Transform* parent) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Warning("Unknown template: " + std::string(templateName));
        return nullptr;
    }
    // Holds back Awake and OnEnable until the function returns, when the parent and pose are set.
    // A hook that destroys the object then only queues it, so the returned pointer still holds.
    BuildScope build(*this);
    GameObject& o = (*builder)(*this);
    if (parent) o.transform().SetParent(parent, false);
    o.transform().SetPositionAndRotation(position, rotation);
    return &o;
}

GameObject& Scene::CloneTree(GameObject& original, Transform* parent, CloneRemap& remap) {
    GameObject& copy = CreateObject(original.name, parent);
    remap.Map(original.handle(), copy.handle());
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    for (auto& c : original.components_) {
        // A component waiting for destruction is neither copied nor mapped, so a copied Ref to it
        // still points at the original.
        if (c->destroyQueued_) continue;
        auto cloned = c->CloneComponent();
        remap.Map(c->handle(), cloned->handle());
        uint32_t mask = c->hookMask_;
        copy.Attach(std::move(cloned), mask);
    }
    for (Transform* child : original.transform_.children())
        CloneTree(child->gameObject(), &copy.transform_, remap);
    return copy;
}

GameObject& Scene::Clone(GameObject& original, Transform* parent) {
    BuildScope build(*this);
    // Must be declared before the copying starts, since Refs register only with an active remap.
    // Apply runs before the build scope closes, so the first hooks on the copy already see Refs
    // pointing inside the copy.
    CloneRemap remap;
    GameObject& copy = CloneTree(original, parent ? parent : original.transform().parent(), remap);
    remap.Apply();
    return copy;
}

GameObject& Scene::Clone(GameObject& original, Vec2 position, float rotation) {
    // This outer scope keeps the inner Clone from running hooks when its own scope closes; they
    // wait until the copy has its final pose.
    BuildScope build(*this);
    GameObject& copy = Clone(original, nullptr);
    copy.transform().SetPositionAndRotation(position, rotation);
    return copy;
}

void Scene::EndBuild() {
    QB_ASSERT(building_ > 0, "EndBuild without BeginBuild");
    // The count has to be zero before the loop below, or RefreshComponent would put each component
    // back on the list being walked.
    if (--building_ > 0) return;
    // Hooks run in creation order; a hook that builds more objects appends to the list.
    for (size_t i = 0; i < pendingBuild_.size(); ++i) {
        if (Component* c = pendingBuild_[i].Get()) RefreshComponent(*c);
    }
    pendingBuild_.clear();
}

GameObject* Scene::FindByNumber(int number) const {
    auto it = std::lower_bound(
        objects_.begin(), objects_.end(), number,
        [](const std::unique_ptr<GameObject>& o, int n) { return o->number_ < n; });
    // An object that is queued but not yet dying is still found here, whereas Find skips it as
    // soon as Destroy is called.
    return it != objects_.end() && (*it)->number_ == number && !(*it)->dying_ ? it->get() : nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->destroyQueued_) return o.get();
    return nullptr;
}

// Counts the parentless objects created before this one. With root A, its child B and then root C
// in the list, C gets 1 because B is not counted.
int Scene::RootSiblingIndex(const GameObject& object) const {
    int index = 0;
    for (auto& o : objects_) {
        if (o.get() == &object) return index;
        if (!o->transform().parent()) ++index;
    }
    return index;
}

// ---------------------------------------------------------------------------------------
// Component state

void Scene::OnComponentAdded(Component& c) {
    ++componentListChanges_;
    RefreshComponent(c);
}

void Scene::RefreshSubtree(GameObject& root) {
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < root.components_.size(); ++i) RefreshComponent(*root.components_[i]);
    auto& children = root.transform_.children();
    for (size_t i = 0; i < children.size(); ++i) RefreshSubtree(children[i]->gameObject());
}

void Scene::RefreshComponent(Component& c, bool dying) {
    // Nothing on a dying object wakes or enables again, whatever its hooks do.
    dying = dying || c.gameObject_->dying_;
    if (building_ > 0 && !dying) {
        pendingBuild_.push_back(Ref<Component>(c));
        return;
    }
    GameObject& go = *c.gameObject_;
    bool active = !dying && go.activeInHierarchy();
    if (active && !c.awoken_) {
        // Set before the call, so that a refresh reached from inside Awake does not call Awake a
        // second time.
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated the object or destroyed this component, so the earlier answer
        // is no longer good.
        active = !c.destroyQueued_ && go.activeInHierarchy();
    }
    bool effective = active && c.enabled_ && !c.destroyQueued_;
    if (effective && !c.effectivelyEnabled_) {
        c.effectivelyEnabled_ = true;
        JoinHooks(c);
        // A component switched off and on before its first Start is queued twice; RunStarts skips
        // the second entry because started_ is set by then.
        if (!c.started_) pendingStarts_.push_back(Ref<Component>(c));
        c.OnEnable();
    } else if (!effective && c.effectivelyEnabled_) {
        c.effectivelyEnabled_ = false;
        LeaveHooks(c);
        c.OnDisable();
    }
    // Sequences stop when the object is inactive or dying, but clearing only enabled_ leaves them
    // running.
    if (dying || !go.activeInHierarchy()) sequences_.StopAllOwnedBy(c);
}

void Scene::JoinHooks(Component& c) {
    for (int list = 0; list < kHookListCount; ++list) {
        // Each bit of the mask stands for one list: a mask of 5 has bits 0 and 2 set and joins
        // Update and FixedUpdate. A slot of 0 or more means the component is already in that list.
        if (!(c.hookMask_ & (1u << list)) || c.hookSlot_[list] >= 0) continue;
        c.hookSlot_[list] = static_cast<int>(hooks_[list].size());
        hooks_[list].push_back(&c);
    }
}

void Scene::LeaveHooks(Component& c) {
    for (int list = 0; list < kHookListCount; ++list) {
        int slot = c.hookSlot_[list];
        if (slot < 0) continue;
        QB_ASSERT(hooks_[list][static_cast<size_t>(slot)] == &c, "a hook list lost its slot order");
        // The entry is emptied rather than erased because RunHook may be walking this list and the
        // other components' slots are indices into it. RunHook closes the gaps after its pass.
        hooks_[list][static_cast<size_t>(slot)] = nullptr;
        c.hookSlot_[list] = -1;
        hooksDirty_[list] = true;
    }
}

void Scene::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c || c->started_ || !c->effectivelyEnabled_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

void Scene::RunHook(int list) {
    auto& hooks = hooks_[list];
    // The count is fixed up front, so a component that joins during the pass waits for the next
    // one.
    size_t count = hooks.size();
    // Components live apart in memory and each hook first reads its own: ask for the ones a
    // few calls ahead while this one runs.
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(hooks[i + kAhead]);
        Component* c = hooks[i];
        if (!c || !c->started_) continue;
        switch (list) {
            case 0:
                c->Update();
                break;
            case 1:
                c->LateUpdate();
                break;
            default:
                c->FixedUpdate();
                break;
        }
    }
    if (!hooksDirty_[list]) return;
    size_t out = 0;
    for (size_t i = 0; i < hooks.size(); ++i) {
        Component* c = hooks[i];
        if (!c) continue;
        // Slots must follow the move, or LeaveHooks would empty the wrong entry: [A, null, C]
        // becomes [A, C] and C goes from slot 2 to 1.
        c->hookSlot_[list] = static_cast<int>(out);
        hooks[out++] = c;
    }
    hooks.resize(out);
    hooksDirty_[list] = false;
}

// ---------------------------------------------------------------------------------------
// Destruction

void Scene::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;  // pre-order: parents before children
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        auto& ch = g->transform_.children();
        // Pushed in reverse so that the first child is popped first and hooks run in sibling
        // order.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    // Marked before any hook runs, so that what the hooks add joins the dying subtree instead
    // of being left pointing into freed memory.
    for (GameObject* g : subtree) g->dying_ = g->destroyQueued_ = true;
    // The whole subtree is disabled before the first OnDestroy, so no destroy hook meets a
    // component of this subtree that is still enabled.
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            RefreshComponent(*g->components_[i], true);
    // A component that never woke, such as one on an object that was never active, gets no
    // OnDestroy.
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (g->components_[i]->awoken_) g->components_[i]->OnDestroy();
    // Only the root is unlinked, as its parent may live on and must not keep a pointer to freed
    // memory. Links inside the subtree can stay because both ends are freed together.
    if (Transform* p = root.transform_.parent_) std::erase(p->children_, &root.transform_);
    root.transform_.parent_ = nullptr;
}

void Scene::FlushDestroys() {
    bool erased = false;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is moved out because destroy hooks may queue more while it is walked; the
        // outer loop repeats until both queues stay empty.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->gameObject_->dying_) continue;  // went with its object
            RefreshComponent(*c, true);
            if (c->awoken_) c->OnDestroy();
            auto& owned = c->gameObject_->components_;
            // A component is freed right away, unlike an object. The refresh above has already
            // taken it out of the hook lists, which hold plain pointers.
            std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            ++componentListChanges_;
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            GameObject* g = ref.Get();
            if (!g || g->dying_) continue;
            DestroyNow(*g);
            erased = true;
        }
    }
    if (!erased) return;
    // Every dying object is freed here, after all the hooks: those of one subtree may still
    // reach objects of another destroyed in the same pass.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dying_; });
}

// ---------------------------------------------------------------------------------------
// Frame

void Scene::FixedStep() {
    time_.inFixedStep_ = true;
    ++time_.stepCount_;
    RunStarts();
    RunHook(2);
    // A hook or system may create another system on first use and so grow the list; indexing
    // survives the reallocation, and the new system is reached in the same loop.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].system->BeforeStep(Time::kFixedDeltaTime);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Step(Time::kFixedDeltaTime);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].system->AfterStep(Time::kFixedDeltaTime);
    sequences_.ResumePhysicsWaits();
    FlushDestroys();
    time_.inFixedStep_ = false;
}

void Scene::Frame(float realDeltaSeconds) {
    float realDt = std::max(0.0f, realDeltaSeconds);
    float scale = std::max(0.0f, time_.timeScale);
    float dt = realDt * scale;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = realDt;
    time_.unscaledTime_ += realDt;
    time_.deltaTime_ = dt;
    time_.time_ += dt;

    // Game time is saved up and spent in fixed steps. From an empty accumulator, a dt of 0.05 runs
    // two steps of 0.02 and leaves 0.01, giving a renderAlpha_ of 0.5. With timeScale at 0 nothing
    // is added, yet the Update hooks below still run.
    time_.accumulator_ += dt;
    constexpr double kStep = Time::kFixedDeltaTime;
    int steps = 0;
    // A tiny tolerance keeps 50 frames of 0.02 s from losing a step to rounding.
    while (time_.accumulator_ >= kStep - 1e-7 && steps < maxStepsPerFrame) {
        FixedStep();
        time_.accumulator_ -= kStep;
        ++steps;
    }
    // Reached when the step limit cut the loop short. With a limit of 8, a dt of 0.21 spends 0.16
    // and leaves 0.05; the remainder kept is 0.01, and the other 0.04 is dropped so that a slow
    // frame does not burden the next ones.
    if (time_.accumulator_ >= kStep) time_.accumulator_ = std::fmod(time_.accumulator_, kStep);
    // The tolerance lets a step start slightly early, which can leave a tiny negative rest.
    time_.accumulator_ = std::max(0.0, time_.accumulator_);
    time_.renderAlpha_ = static_cast<float>(std::clamp(time_.accumulator_ / kStep, 0.0, 1.0));

    // Needed again because a frame may run no fixed step, and the steps themselves may have
    // enabled components.
    RunStarts();
    RunHook(0);
    sequences_.ResumeFrameWaits();
    RunHook(1);
    FlushDestroys();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnFrameEnd();
}

}  // namespace qb
