/*
 * Builds the object that carries the world's services, adding them in dependency order within one
 * build scope.
 */
#include "world/world_services.h"

#include "platform/core/scene.h"
#include "world/action_manager.h"
#include "world/global_vars.h"
#include "world/inventory.h"
#include "world/spawn_manager.h"
#include "world/time_manager.h"

namespace qb {

GameObject& CreateWorldServices(Scene& scene, const WorldServicesDef& def) {
    Scene::BuildScope build(scene);  // every service wakes once all of them exist
    GameObject& services = scene.CreateObject("World Services");
    services.AddComponent<GlobalVars>();
    services.AddComponent<ActionManager>();
    services.AddComponent<SpawnManager>();
    services.AddComponent<TimeManager>();
    // The folder is set while the build scope is still open, so Inventory has it by the time it
    // wakes.
    services.AddComponent<Inventory>().modFolder = def.modFolder;
    return services;
}

}  // namespace qb
