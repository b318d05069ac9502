// The scene services of the creatures: the player controller, plus the creature rows of the
// context menu (registered once per process).
#pragma once

namespace qb {

class GameObject;
class Scene;

// Creates the "Creature Services" object with the HumanoidController.
GameObject& CreateCreatureServices(Scene& scene);

}  // namespace qb
