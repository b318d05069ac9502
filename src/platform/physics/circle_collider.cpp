/*
 * Keeps a finite radius and hands one circle to the builder at each rebuild; a NaN or infinite
 * radius is logged and leaves the current fixtures as they are.
 */
#include "platform/physics/circle_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/fixture_builder.h"

namespace qb {

void CircleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Warning("CircleCollider on '" + gameObject().name +
                     "': a non-finite radius was ignored");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider::BuildShapes(FixtureBuilder& builder) const {
    builder.AddCircle(offset(), radius_);
}

}  // namespace qb
