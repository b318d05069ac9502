#include "platform/physics/box2d_owner.h"

#include <box2d/box2d.h>

#include "platform/core/assert.h"

namespace qb {

// Box2D ignores changes made inside its step (from a callback); ours never happen there.
void DestroyBox2DObject(b2Body* body) {
    QB_ASSERT(!body->GetWorld()->IsLocked(), "a body was destroyed inside the Box2D step");
    body->GetWorld()->DestroyBody(body);
}
void DestroyBox2DObject(b2Fixture* fixture) {
    QB_ASSERT(!fixture->GetBody()->GetWorld()->IsLocked(),
              "a fixture was destroyed inside the Box2D step");
    fixture->GetBody()->DestroyFixture(fixture);
}
void DestroyBox2DObject(b2Joint* joint) {
    QB_ASSERT(!joint->GetBodyA()->GetWorld()->IsLocked(),
              "a joint was destroyed inside the Box2D step");
    joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

}  // namespace qb
