// WireDeleter: the tappable delete handle of a cable or a pin. Handles are listed in the tool
// column's ToolsManager::wireDeleters and are shown only while wire-removal mode is on; a tap
// on a shown handle (RaycastController) destroys what it deletes.
//
// Invariants:
// - A registered handle is in wireDeleters until it is destroyed, and its object is active
//   exactly while ToolsManager::isWireDeleting.
// - The handle is a finger-sized trigger circle, so the ray finds it and bodies pass through.
// - A handle without a parent stands alone and goes with the object it deletes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class WireDeleter : public Component {
    QB_COMPONENT(WireDeleter)
  public:
    // The registered template that gives a handle its look; a bare handle is made without it.
    static constexpr const char* kTemplateName = "Wire Deleter";
    static constexpr float kRadius = 0.35f;    // world units: a fingertip at play zoom
    static constexpr int kSortingOrder = 900;  // drawn in front of the objects and cables

    WireDeleter() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> connectedRope;  // the cable (or pin) object a tap destroys

    // Makes a handle under `parent` (none: standing alone) that deletes `target`, from the
    // template when it is registered, and registers it.
    static WireDeleter& Create(Scene& scene, Transform* parent, GameObject& target);

    // Lists the handle in the tool column and hides it unless wire removal is on.
    void Register();
    // Destroys connectedRope and, when the handle stands alone, the handle too.
    void Interact();

    void OnDestroy() override;
};

}  // namespace qb
