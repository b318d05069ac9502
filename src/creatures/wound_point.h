// WoundPoint: a fixed place on a body part where a zombie infection opens a bite mark. The
// infection activates the points in order and then removes them.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class GameObject;
class WoundBehaviour;

class WoundPoint : public Component {
    QB_COMPONENT(WoundPoint)
  public:
    WoundPoint() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> _transform;             // its own object; where the bite opens
    Ref<WoundBehaviour> woundBehaviour;     // the part it wounds
    std::vector<Vec2> woundRadius;          // choices of bite radius, pixels
    std::vector<Vec2> criticalWoundRadius;  // choices of the open wound inside it; may be empty

    // Paints one bite (and an open wound inside it when radii for one are set) at this point.
    void Activate();

    void Awake() override;
};

}  // namespace qb
