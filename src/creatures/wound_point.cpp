/*
 * Opens a bite wound on a body part at the position of a chosen object, then a critical wound at
 * the same spot, each with a radius picked at random from its own list.
 */
#include "creatures/wound_point.h"

#include "creatures/wound_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

void WoundPoint::Awake() {
    if (_transform.IsNull()) _transform = gameObject();
}

void WoundPoint::Activate() {
    WoundBehaviour* wounds = woundBehaviour.Get();
    if (!wounds || woundRadius.empty()) return;
    // Falls back to the component's own transform when the reference yields no object.
    GameObject* place = _transform.Get();
    Vec2 at = (place ? place->transform() : transform()).position();
    Random& random = scene().random();
    Vec2 r =
        woundRadius[static_cast<size_t>(random.Range(0, static_cast<int>(woundRadius.size())))];
    wounds->CreateWound(at, r, WoundType::Wound, false, nullptr, 0.2f, 0.55f);
    if (criticalWoundRadius.empty()) return;
    Vec2 r2 = criticalWoundRadius[static_cast<size_t>(
        random.Range(0, static_cast<int>(criticalWoundRadius.size())))];
    wounds->CreateWound(at, r2, WoundType::Critical, false, nullptr, 0.2f, 0.55f);
}

}  // namespace qb
