// The world's scene services, made in one documented order by CreateWorldServices so every
// scene builder gets the same set:
//   1. GlobalVars      the effects sound group every object plays through
//   2. ActionManager   the registry, before anything is spawned or registers debris
//   3. SpawnManager    before the inventory, whose cells read its flip side
//   4. TimeManager     the clock (resumes on its first frame)
//   5. Inventory       last: it builds its cells from the catalogue and the mod folder
// The dialogue box, settings and the tools are other subsystems' services; scenes add them.
#pragma once

#include <filesystem>

namespace qb {

class GameObject;
class Scene;

struct WorldServicesDef {
    std::filesystem::path modFolder;  // empty: the data folder's "Mods"
};

// One object named "World Services" carrying the five services.
GameObject& CreateWorldServices(Scene& scene, const WorldServicesDef& def = {});

}  // namespace qb
