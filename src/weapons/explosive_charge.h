// ExplosiveCharge: what a projectile sets off when it strikes. A projectile only knows that its
// charge can be set off; what going off does (a blast, a puff) is the charge's own business, so
// a shell template swaps one charge for another by adding a different component.
//  - Interact() sets the charge off; a charge goes off at most once.
#pragma once

#include "platform/core/component.h"

namespace qb {

class ExplosiveCharge : public Component {
  public:
    virtual void Interact() = 0;
};

}  // namespace qb
