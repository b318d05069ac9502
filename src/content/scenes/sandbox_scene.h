// The sandbox: the built-in plain map the player spawns into. A wide grass valley under a sky,
// with land rising in steps past both ends and a floor below which fallen things are removed;
// the scene services (registry, spawning, inventory, clock, dialogue box, settings, audio,
// statistics) and the HUD.
#pragma once

namespace qb {

class Scene;

void BuildSandboxScene(Scene& scene);

}  // namespace qb
