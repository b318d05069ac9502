// Scenario action and dump field of the item parameters: setting a number, a text or a colour
// the way the player does (the dialogue box or the colour picker, confirmed), and each item's
// values in the dump (docs/scenarios-parameters.md).
#pragma once

namespace qb {

// Registers once per process; later calls do nothing.
void RegisterParameterScenarioActions();

}  // namespace qb
