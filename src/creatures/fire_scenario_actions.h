// The fire and destruction scenario actions and dump fields: lighting, putting out and breaking
// an object by number, and each object's burning state and destruction health
// (docs/scenarios-fire.md).
#pragma once

namespace qb {

void RegisterFireScenarioActions();

}  // namespace qb
