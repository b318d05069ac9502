// Scenario actions and dump fields of the creatures: hurting, wounding and healing body parts,
// whole-body effects, breath, and each part's life state in the world dump.
#pragma once

namespace qb {

// Registers the actions and dump fields (and the world's creature slots). Safe to call twice.
void RegisterCreatureScenarioActions();

}  // namespace qb
