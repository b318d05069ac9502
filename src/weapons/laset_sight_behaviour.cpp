#include "weapons/laset_sight_behaviour.h"

namespace qb {

void LasetSightBehaviour::Interact() {}
void LasetSightBehaviour::SetLaser(bool) {}
void LasetSightBehaviour::LateUpdate() {}

}  // namespace qb
