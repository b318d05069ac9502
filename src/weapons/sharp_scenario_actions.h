// The blade dump field: what each blade, spike or syringe is stuck in and whether its slide is
// braked (docs/scenarios-blades.md). Piercing itself needs no action of its own: throwing,
// dragging and holding items already drive it.
#pragma once

namespace qb {

void RegisterSharpScenarioActions();

}  // namespace qb
