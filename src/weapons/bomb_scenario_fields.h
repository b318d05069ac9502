// The bomb's dump field: whether it is armed and, for a countdown bomb, the seconds its
// display shows (docs/scenarios-explosives.md).
#pragma once

namespace qb {

// Adds the "bomb" field to every dumped object that carries a BombBehaviour; once only.
void RegisterBombScenarioFields();

}  // namespace qb
