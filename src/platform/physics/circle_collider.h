// CircleCollider: a circle of `radius` around `offset` in the object's local space. Under a
// non-uniform scale it stays round, sized by the larger of the two scale factors.
#pragma once

#include "platform/physics/collider.h"

namespace qb {

class CircleCollider : public Collider {
    QB_COMPONENT(CircleCollider)
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(FixtureBuilder& builder) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace qb
