// Scenario actions and dump fields of the cables and signals: drawing a cable with the wire
// tool and tapping a cable's delete handle, both through real touches; each cable's kind, ends
// and glow and each signal source's output in the dump (docs/scenarios-wires.md).
#pragma once

namespace qb {

// Registers once per process; later calls do nothing.
void RegisterMachineScenarioActions();

}  // namespace qb
