/*
 * Builds delete handles, keeps them listed with the tool column and carries out the deletion.
 * Create sets the target before it registers the handle, Register ties visibility to the current
 * mode, Interact destroys the target, and OnDestroy takes the handle off the shared list.
 */
#include "tools/wire_deleter.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/circle_collider.h"
#include "tools/tools_manager.h"

namespace qb {

WireDeleter& WireDeleter::Create(Scene& scene, Transform* parent, GameObject& target) {
    GameObject* handle = Templates::Has(kTemplateName) ? scene.Instantiate(kTemplateName) : nullptr;
    // Reached both when the template is not registered and when instantiating it yields null.
    if (!handle) {
        handle = &scene.CreateObject(kTemplateName);
        auto& circle = handle->AddComponent<CircleCollider>();
        circle.SetRadius(kRadius);
        circle.SetTrigger(true);
    }
    if (parent) handle->transform().SetParent(parent, false);
    WireDeleter* deleter = handle->GetComponent<WireDeleter>();
    if (!deleter) deleter = &handle->AddComponent<WireDeleter>();
    deleter->connectedRope = Ref<GameObject>(target);
    deleter->Register();
    return *deleter;
}

void WireDeleter::Register() {
    ToolsManager* tools = ToolsManager::Instance;
    // Without a manager the handle is hidden and stays unlisted.
    if (!tools) {
        gameObject().SetActive(false);
        return;
    }
    Ref<GameObject> self(gameObject());
    if (std::find(tools->wireDeleters.begin(), tools->wireDeleters.end(), self) ==
        tools->wireDeleters.end())
        tools->wireDeleters.push_back(self);
    gameObject().SetActive(tools->isWireDeleting);
}

void WireDeleter::Interact() {
    if (GameObject* target = connectedRope.Get()) scene().Destroy(*target);
    if (!transform().parent()) scene().Destroy(gameObject());
}

void WireDeleter::OnDestroy() {
    ToolsManager* tools = ToolsManager::Instance;
    if (!tools) return;
    GameObject* self = &gameObject();
    // Empty references go in the same pass, so entries of vanished objects do not pile up.
    std::erase_if(tools->wireDeleters,
                  [self](const Ref<GameObject>& r) { return !r || r.Get() == self; });
}

}  // namespace qb
