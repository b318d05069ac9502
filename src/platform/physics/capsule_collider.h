// CapsuleCollider: a box of `size` with fully rounded ends, along its height (Vertical) or its
// width (Horizontal). Built as two circles joined by a box; when the length is not more than
// the thickness it is a single circle.
#pragma once

#include "platform/physics/collider.h"

namespace qb {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
    QB_COMPONENT(CapsuleCollider)
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

  protected:
    void BuildShapes(FixtureBuilder& builder) const override;

  private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace qb
