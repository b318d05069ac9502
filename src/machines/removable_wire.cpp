/*
 * Gives a cable its delete handle in Awake, taking over a placed one in preference to making one,
 * and moves it onto the cable each LateUpdate.
 */
#include "machines/removable_wire.h"

#include "platform/core/scene.h"
#include "platform/render/line_renderer.h"
#include "tools/wire_deleter.h"

namespace qb {

void RemovableWire::Awake() {
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<LineRenderer>();
    if (WireDeleter* placed = preInitializedDeleter.Get()) {
        placed->transform().SetParent(nullptr, true);
        placed->connectedRope = Ref<GameObject>(gameObject());
        placed->Register();
        createdDeleter = placed;
    } else if (makeDeleter) {
        createdDeleter = &WireDeleter::Create(scene(), &transform(), gameObject());
    }
}

void RemovableWire::LateUpdate() {
    WireDeleter* deleter = createdDeleter.Get();
    LineRenderer* line = lineRenderer.Get();
    if (!deleter) return;
    // Starting from the handle's own position leaves it where it is when there is neither a
    // transform to follow nor a line point.
    Vec2 at = deleter->transform().position();
    if (alignToTransform && transformToAlign) {
        at = transformToAlign->transform().position();
    } else if (line && line->positionCount() > 0) {
        // Straight: points (0,0) and (4,2) put the handle at (2,1). Curve: of 21 points, the one
        // at index 10.
        at = straight ? (line->GetPosition(0) + line->GetPosition(1)) * 0.5f
                      : line->GetPosition(line->positionCount() / 2);
    }
    deleter->transform().SetPosition(at);
}

void RemovableWire::OnDestroy() {
    if (WireDeleter* placed = preInitializedDeleter.Get())
        if (!placed->gameObject().isDestroyQueued()) scene().Destroy(placed->gameObject());
}

}  // namespace qb
