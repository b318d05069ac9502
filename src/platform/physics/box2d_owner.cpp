#include "platform/physics/box2d_owner.h"

#include <box2d/box2d.h>

namespace qb {

void DestroyBox2DObject(b2Body* body) {
    body->GetWorld()->DestroyBody(body);
}
void DestroyBox2DObject(b2Fixture* fixture) {
    fixture->GetBody()->DestroyFixture(fixture);
}
void DestroyBox2DObject(b2Joint* joint) {
    joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

}  // namespace qb
