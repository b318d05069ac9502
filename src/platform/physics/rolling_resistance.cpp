#include "platform/physics/rolling_resistance.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Inverse rotational inertia about the centre of mass; 0 for bodies that do not turn freely.
// A sleeping body counts as fixed, so the resistance never wakes one.
float InverseInertia(const b2Body& body) {
    if (body.GetType() != b2_dynamicBody || body.IsFixedRotation() || !body.IsAwake()) return 0;
    const b2Vec2 c = body.GetLocalCenter();
    const float inertia = body.GetInertia() - body.GetMass() * b2Dot(c, c);
    return inertia > 0 ? 1.0f / inertia : 0.0f;
}

float CircleRadius(const b2Fixture& fixture) {
    const b2Shape* shape = fixture.GetShape();
    return shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
}

}  // namespace

void ApplyRollingResistance(b2World& world, float coefficient) {
    if (!(coefficient > 0)) return;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        if (fixtureA->IsSensor() || fixtureB->IsSensor()) continue;
        const float radius = std::max(CircleRadius(*fixtureA), CircleRadius(*fixtureB));
        if (!(radius > 0)) continue;
        b2Body* a = fixtureA->GetBody();
        b2Body* b = fixtureB->GetBody();
        const float invA = InverseInertia(*a), invB = InverseInertia(*b);
        if (invA + invB <= 0) continue;

        const b2Manifold* manifold = contact->GetManifold();
        float normalImpulse = 0;
        for (int i = 0; i < manifold->pointCount; ++i)
            normalImpulse += manifold->points[i].normalImpulse;
        const float most = coefficient * radius * normalImpulse;
        if (!(most > 0)) continue;

        // The angular impulse that would stop the relative spin, cut to what the contact allows.
        const float spin = a->GetAngularVelocity() - b->GetAngularVelocity();
        const float impulse = std::clamp(spin / (invA + invB), -most, most);
        if (impulse == 0) continue;
        if (invA > 0) a->SetAngularVelocity(a->GetAngularVelocity() - impulse * invA);
        if (invB > 0) b->SetAngularVelocity(b->GetAngularVelocity() + impulse * invB);
    }
}

}  // namespace qb
