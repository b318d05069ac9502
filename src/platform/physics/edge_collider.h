// EdgeCollider: an open chain of line segments through `points` in the object's local space,
// solid from both sides, thickened by `edgeRadius`. Segments shorter than Box2D's tolerance are
// merged away; a chain needs two distinct points.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace qb {

class EdgeCollider : public Collider {
    QB_COMPONENT(EdgeCollider)
  public:
    EdgeCollider();

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

  protected:
    void BuildShapes(FixtureBuilder& builder) const override;

  private:
    std::vector<Vec2> points_;
    float edgeRadius_ = 0;
};

}  // namespace qb
