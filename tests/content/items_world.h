// A small world for the starter catalogue's tests: the registry, a long static ground whose top
// is at y = 0, and the starter catalogue registered. Helpers find what an item is made of.
#pragma once

#include <vector>

#include "content/items/starter_catalogue.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "world/action_manager.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"

namespace qb::test {

inline constexpr float kFrame = 1.0f / 60;

struct ItemsWorld {
    ItemsWorld() {
        RegisterStarterCatalogue();
        Scene::BuildScope build(scene);
        registry = &scene.CreateObject("Services").AddComponent<ActionManager>();
        GameObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -1});
        ground.AddComponent<BoxCollider>().SetSize({200, 2});
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) scene.Frame(kFrame);
    }

    Scene scene;
    ActionManager* registry = nullptr;
};

// Every PhysicalBehaviour of the item's tree, root first.
inline std::vector<PhysicalBehaviour*> PhysicalParts(GameObject& root) {
    std::vector<PhysicalBehaviour*> parts;
    root.GetComponentsInChildren(parts, true);
    return parts;
}

// The part that speaks for the item: the root's PhysicalBehaviour or its mediator's.
inline PhysicalBehaviour* SpeakingPart(GameObject& root) {
    if (auto* physical = root.GetComponent<PhysicalBehaviour>()) return physical;
    if (auto* mediator = root.GetComponent<ObjectMediator>()) return mediator->mainObject.Get();
    return nullptr;
}

}  // namespace qb::test
