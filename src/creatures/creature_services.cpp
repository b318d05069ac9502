// Creature services of a scene; see creature_services.h.
#include "creatures/creature_services.h"

#include "creatures/creature_context_buttons.h"
#include "creatures/humanoid_controller.h"
#include "creatures/inspect_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

// Each call makes another services object, so a scene should ask once. The registration runs again
// with every call and relies on RegisterCreatureContextButtons tolerating repeats.
GameObject& CreateCreatureServices(Scene& scene) {
    RegisterCreatureContextButtons();
    GameObject& services = scene.CreateObject("Creature Services");
    services.AddComponent<HumanoidController>();
    services.AddComponent<InspectManager>();
    return services;
}

}  // namespace qb
