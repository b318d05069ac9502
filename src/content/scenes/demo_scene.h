// The demo scene: a sky, a strip of grass-topped ground and a stack of crates that topple and
// settle. It exists to show the engine working end to end, and tests use it as a fixed world.
#pragma once

namespace qb {

class Scene;

void BuildDemoScene(Scene& scene);
// The template names the demo scene spawns from ("Wooden Crate", "Metal Crate", ...).
void RegisterDemoTemplates();

}  // namespace qb
