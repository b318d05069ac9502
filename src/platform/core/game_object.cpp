#include "platform/core/game_object.h"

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
    activeSelf_ = active;
    scene_->RefreshSubtree(*this);
}

void GameObject::OnHierarchyChanged() { scene_->RefreshSubtree(*this); }

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t hookMask) {
    Component& c = *component;
    c.gameObject_ = this;
    c.hookMask_ = hookMask;
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(c);
}

}  // namespace qb
