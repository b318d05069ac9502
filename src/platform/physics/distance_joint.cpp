#include "platform/physics/distance_joint.h"

namespace qb {

void DistanceJoint::SetMaxDistanceOnly(bool ropeOnly) {
    maxDistanceOnly_ = ropeOnly;
    ApplyLength();
}

// A rod holds min = max = length, a rope only the maximum.
DistanceJoint::LengthLimits DistanceJoint::Limits(float length) const {
    return {maxDistanceOnly_ ? 0.0f : length, length};
}

}  // namespace qb
