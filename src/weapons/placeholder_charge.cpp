/*
 * Sets off a one-time push around the charge. The physics world supplies the colliders in reach,
 * which are narrowed down to distinct dynamic bodies other than the one carrying the charge, and
 * each gets an impulse scaled by the distance of its centre of mass. The object is destroyed last,
 * after its position and settings have been used.
 */
#include "weapons/placeholder_charge.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace qb {

void PlaceholderCharge::Interact() {
    if (hasGoneOff) return;
    hasGoneOff = true;
    const Vec2 center = transform().position();
    char line[96];
    std::snprintf(line, sizeof line, "[weapons] a placeholder charge went off at (%.2f, %.2f)",
                  center.x, center.y);
    Log::Info(line);
    if (!puffTemplate.empty()) scene().Instantiate(puffTemplate, center, 0);

    // One push per body, however many of its colliders are in reach.
    Rigidbody* own = gameObject().GetComponentInParent<Rigidbody>();
    std::vector<Rigidbody*> pushed;
    for (Collider* collider : scene().System<PhysicsWorld>().OverlapCircleAll(center, radius)) {
        Rigidbody* body = collider->attachedRigidbody();
        // Skips colliders without a body, bodies that forces do not move, and the carrier's own
        // body, which may sit on a parent object.
        if (!body || body == own || body->bodyType() != BodyType::Dynamic) continue;
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        const Vec2 away = body->worldCenterOfMass() - center;
        // With radius 2 and impulse 10, a centre of mass 0.5 away gives 1 - 0.25 = 0.75, an
        // impulse of 7.5. The clamp matters when a collider is in reach but its centre of mass is
        // beyond the rim: the result is 0, not an inward pull.
        const float falloff = std::clamp(1.0f - away.Length() / radius, 0.0f, 1.0f);
        // A body right on the centre is pushed straight up.
        const Vec2 direction = away.LengthSquared() > 1e-8f ? away.Normalized() : Vec2{0, 1};
        body->AddImpulse(direction * impulse * falloff);
    }
    scene().Destroy(gameObject());
}

}  // namespace qb
