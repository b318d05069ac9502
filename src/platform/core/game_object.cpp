/*
 * Passes changes of an object's active flag, parent or component list on to its Scene, and ranks
 * two components for sorting.
 */
#include "platform/core/game_object.h"

#include "platform/core/assert.h"
#include "platform/core/scene.h"

namespace qb {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the refresh, so activeInHierarchy already gives the new answer while the scene
    // works.
    activeSelf_ = active;
    scene_->RefreshSubtree(*this);
}

void GameObject::OnHierarchyChanged() {
    scene_->RefreshSubtree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t hookMask) {
    QB_ASSERT(component && component->gameObject_ == nullptr,
              "a component is attached to one object, once");
    // Taken before the move below leaves `component` null; the scene is told last, once owner,
    // mask and ownership are set.
    Component& c = *component;
    c.gameObject_ = this;
    c.hookMask_ = hookMask;
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(c);
}

bool SceneOrderLess(const Component& a, const Component& b) {
    const GameObject& oa = a.gameObject();
    const GameObject& ob = b.gameObject();
    if (oa.number() != ob.number()) return oa.number() < ob.number();
    // On one object, the component met first is less: with x before y, (x, y) gives true, (y, x)
    // and (x, x) false.
    for (auto& c : oa.components()) {
        if (c.get() == &b) return false;
        if (c.get() == &a) return &a != &b;
    }
    return false;
}

}  // namespace qb
