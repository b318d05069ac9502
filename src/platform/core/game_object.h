// GameObject: a named node of the scene with a Transform and the components it owns. The
// Scene owns every GameObject; everything else refers to one through Ref<GameObject>.
//  - activeSelf is the object's own flag; activeInHierarchy also needs every ancestor active.
//  - Components are found by type on the object, its parents or its children.
//  - Destroy is deferred to the end of the current step (Scene::Destroy). Once the scene
//    begins to destroy an object its whole subtree is dying: no component of it wakes or
//    enables again, a component attached to it stays asleep and goes with it, and a child
//    created under it is born dying. Memory is freed only after every destroy hook has run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace qb {

class Scene;

class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;  // physics layer 0..31

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // The scene-wide serial number, counted from 1 in creation order; dumps and scenarios use it.
    int number() const { return number_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyQueued() const { return destroyQueued_; }
    // Its destruction has begun: destroy hooks are running or have run, and it is freed when
    // the scene's pending destroys are done.
    bool isDying() const { return dying_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), HookMaskOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
    }
    // Searches this object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    // Depth-first, this object first; inactive children are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* c : transform_.children())
            if (T* found = c->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (Transform* c : transform_.children())
            c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine use: re-evaluates the components of this subtree after a change of parent.
    void OnHierarchyChanged();

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component, uint32_t hookMask);

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int number_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool dying_ = false;
};

// Scene order of two components: by their objects' numbers, then by place on the object. It
// depends only on how the scene was built, never on addresses or handle numbers, so sorting by
// it gives the same order every time the same scene is built.
bool SceneOrderLess(const Component& a, const Component& b);

}  // namespace qb
