// The world dump: a JSON picture of a scene for tests, scenarios and debugging.
//   {"time": T, "timeScale": S, "objects": [...], <scene fields>}
// Each object: {"number", "name", "itemId", "position", "rotation", "velocity", "body",
// "layer", "active", <object fields>}. Root objects and every object with a body are listed,
// in creation order. Numbers are rounded to 4 decimals so dumps diff cleanly.
#pragma once

#include "platform/harness/scenario_actions.h"

namespace qb {

class Scene;

Json DumpWorld(Scene& scene);
// Registers the engine's own object fields (body type, velocity); idempotent.
void RegisterEngineDumpFields();
double RoundForDump(double v);

}  // namespace qb
