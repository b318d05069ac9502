// RemovableWire: gives a cable its delete handle (a WireDeleter, shown in wire-removal mode) and
// keeps the handle on the cable: on a given transform, at the middle of a straight line, or at
// the middle point of a curve; always in front of everything.
//
// Invariants:
// - A cable has one handle from creation on; a handle placed in the template stands alone in
//   the world and is destroyed with the cable.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class LineRenderer;
class WireDeleter;

class RemovableWire : public Component {
    QB_COMPONENT(RemovableWire)
  public:
    RemovableWire() = default;

    // --- Template settings (not saved) ---
    bool straight = true;  // the handle sits halfway between line points 0 and 1
    bool alignToTransform = false;
    Ref<GameObject> transformToAlign;
    bool makeDeleter = true;         // make a handle when created (the template's deleterPrefab)
    Ref<LineRenderer> lineRenderer;  // found on the object when left empty
    Ref<WireDeleter> preInitializedDeleter;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<WireDeleter> createdDeleter;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace qb
