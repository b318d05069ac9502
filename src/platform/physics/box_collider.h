// BoxCollider: a rectangle of `size` centred on `offset` in the object's local space, with
// corners rounded by `edgeRadius` (which grows the box by that much on every side).
#pragma once

#include "platform/physics/collider.h"

namespace qb {

class BoxCollider : public Collider {
    QB_COMPONENT(BoxCollider)
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

  protected:
    void BuildShapes(FixtureBuilder& builder) const override;

  private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace qb
