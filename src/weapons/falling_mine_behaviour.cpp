// The falling mine's fins; see falling_mine_behaviour.h.
#include "weapons/falling_mine_behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "world/physical_behaviour.h"
#include "world/world_links.h"

namespace qb {

void FallingMineBehaviour::Awake() {
    if (!rb) rb = gameObject().GetComponent<Rigidbody>();
}

// Velocity is negative on the way down, so with the threshold at -7 a body at -7 or slower keeps
// its angle.
void FallingMineBehaviour::Update() {
    Rigidbody* body = rb.Get();
    if (!body || body->velocity().y >= velocityThreshold) return;
    PhysicalBehaviour* dragged = WorldLinks::draggedObject();
    if (dragged && &dragged->gameObject() == &gameObject()) return;
    const float current = body->rotation();
    const float left = DeltaAngle(current, kUpsideDown);
    const float most = rotationSpeed * scene().time().deltaTime();
    // The step is capped both ways: at 100 degrees per second and a 0.02 s frame, a body at 90
    // degrees has 90 left and turns to 92. The clamp needs rotationSpeed to be zero or more.
    body->MoveRotation(current + std::clamp(left, -most, most));
}

}  // namespace qb
