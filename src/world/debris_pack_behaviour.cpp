#include "world/debris_pack_behaviour.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "world/action_manager.h"

namespace qb {

void DebrisPackBehaviour::Start() {
    for (auto& pieceRef : debris) {
        Rigidbody* piece = pieceRef.Get();
        if (!piece) continue;
        piece->transform().SetParent(nullptr, true);
        // A spawned pack's pieces go with the pack's undo entry: one undo takes the whole item.
        if (!removeEmptyHolder) ActionManager::JoinUndo(gameObject(), piece->gameObject());
        // The x and y of a random direction in space: pieces fly apart unevenly, as in 3D.
        Vec3 direction = scene().random().OnUnitSphere();
        piece->AddForce(direction.xy() * throwForce, ForceMode::Force);
    }
    for (auto& otherRef : otherObjects)
        if (GameObject* other = otherRef.Get()) other->transform().SetParent(nullptr, true);
    // An emptied holder is out of reach of undo and clearing: it would stay for ever.
    const auto& children = transform().children();
    const bool emptyHolder = removeEmptyHolder && gameObject().components().size() == 1 &&
                             std::all_of(children.begin(), children.end(), [](const Transform* c) {
                                 return c->gameObject().isDestroyQueued();
                             });
    if (emptyHolder)
        scene().Destroy(gameObject());
    else
        scene().Destroy(*this);
}

}  // namespace qb
