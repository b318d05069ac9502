// The sandbox: the built-in plain map the player spawns into. A wide grass field under a sky,
// the scene services (registry, spawning, inventory, clock, dialogue box, settings, audio,
// statistics) and the HUD.
#pragma once

namespace qb {

class Scene;

void BuildSandboxScene(Scene& scene);

}  // namespace qb
