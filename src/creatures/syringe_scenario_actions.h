// The syringe scenario action and dump field: injecting every effect a syringe carries into a
// body part by number, as a needle does when it pierces, and the list of effects an object
// carries (docs/scenarios-syringes.md).
#pragma once

namespace qb {

void RegisterSyringeScenarioActions();

}  // namespace qb
