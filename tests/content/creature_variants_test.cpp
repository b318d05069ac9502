// The zombie and spider fruit creatures with their real templates: the Zombie Apple turns into
// a zombie on its own, the Spider Grape bursts into its spider form where it stood.
#include "content/creatures/creature_variants.h"

#include <gtest/gtest.h>

#include "content/creatures/creature_catalogue.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/patrol_zombie.h"
#include "items_world.h"

namespace qb::test {
namespace {

GameObject* FindNamed(Scene& scene, const std::string& name) {
    for (auto& object : scene.objects())
        if (object->name == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

TEST(CreatureVariants, TheZombieAppleTurnsAndTheSpiderGrapeBurstsIntoItsSpider) {
    ItemsWorld w;
    RegisterCreatureCatalogue();
    GameObject* apple = w.scene.Instantiate("Zombie Apple", {-3, 1}, 0);
    GameObject* grape = w.scene.Instantiate("Spider Grape", {3, 0.4f}, 0);
    ASSERT_TRUE(apple && grape);
    HumanoidBehaviour* zombie = apple->GetComponentInChildren<HumanoidBehaviour>(true);
    ASSERT_NE(zombie, nullptr);
    LivingPart* main = zombie->mainLivingPart.Get();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main->gameObject().GetComponent<PatrolZombie>(), nullptr);
    EXPECT_EQ(FindNamed(w.scene, "Grape Spider"), nullptr);

    w.Run(6);
    for (auto& part : zombie->bodyPartsBeh) EXPECT_TRUE(part.Get()->living()->isZombie);
    GameObject* spider = FindNamed(w.scene, "Grape Spider");
    ASSERT_NE(spider, nullptr) << "the spider grape did not burst";
    EXPECT_NEAR(spider->transform().position().x, 3, 1);
    // The spider form bursts no further.
    EXPECT_TRUE(spider->GetComponentInChildren<LivingPart>()->spiderVariant.empty());
}

}  // namespace
}  // namespace qb::test
