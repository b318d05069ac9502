// The demo scene: a sky, a strip of grass-topped ground and a stack of crates that topple and
// settle. It exists to show the engine working end to end, and tests use it as a fixed world.
#pragma once

namespace qb {

class Scene;

void BuildDemoScene(Scene& scene);
// The crates the demo scene is made of ("Wooden Crate", "Metal Crate"). The catalogue may
// register richer templates under the same names later, and the demo then uses those.
void RegisterDemoTemplates();

}  // namespace qb
