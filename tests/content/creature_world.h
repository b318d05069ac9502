// A flat-ground world for the fruit humanoid tests: spawns a creature with its feet just above
// the ground (or at any height and angle) and finds its parts by name.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "content/creatures/fruit_humanoid.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "items_world.h"

namespace qb::test {

struct CreatureWorld : ItemsWorld {
    // A creature of `plan` with its root `height` units above the ground at x, turned by
    // `rotation` degrees; returns its humanoid. The default height puts the feet on the ground.
    HumanoidBehaviour& Spawn(const FruitBodyPlan& plan, float x = 0, float height = -1,
                             float rotation = 0) {
        GameObject* root = nullptr;
        {
            Scene::BuildScope build(scene);
            root = &BuildFruitHumanoid(scene, plan);
            root->transform().SetPosition({x, height < 0 ? 1.0f * plan.scale : height});
            root->transform().SetRotation(rotation);
        }
        return *root->GetComponentInChildren<HumanoidBehaviour>(true);
    }
    LivingPart& Part(HumanoidBehaviour& human, const char* name) {
        for (auto& ref : human.bodyPartsBeh)
            if (LivingPart* p = ref.Get(); p && p->gameObject().name == name) return *p;
        ADD_FAILURE() << "no part " << name;
        return *human.bodyPartsBeh.front().Get();
    }
};

// How far a part is turned from upright, 0..180 degrees.
inline float Tilt(const Component& c) {
    return std::fabs(DeltaAngle(0, c.transform().rotation()));
}

}  // namespace qb::test
