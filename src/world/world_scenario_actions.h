// The world's scenario actions and dump fields: spawning through the inventory, undo, clearing
// the world, the time controls, activation and the inventory search (docs/scenarios-world.md).
// The app calls RegisterWorldScenarioActions after its base actions; the world's versions
// replace the base ones of the same names.
#pragma once

namespace qb {

void RegisterWorldScenarioActions();

}  // namespace qb
