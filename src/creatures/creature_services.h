// The scene services of the creatures: the player controller and the creature inspector, plus
// the creature rows of the context menu (registered once per process).
#pragma once

namespace qb {

class GameObject;
class Scene;

// Creates the "Creature Services" object with the HumanoidController and the InspectManager.
GameObject& CreateCreatureServices(Scene& scene);

}  // namespace qb
