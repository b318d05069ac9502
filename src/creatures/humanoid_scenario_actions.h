// The humanoid scenario actions and dump fields (docs/scenarios-humanoids.md).
#pragma once

namespace qb {

// Registers "animation", "impulse", "walk", "jump", "sit", "flip", "knockout" and "breakJoint",
// and the parts' knockout, joint and creature fields. Safe to call more than once.
void RegisterHumanoidScenarioActions();

}  // namespace qb
