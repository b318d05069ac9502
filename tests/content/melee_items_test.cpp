// Blades and spikes as the player gets them: every Melee item and both spiked props are
// complete blades (a blade collider apart from the grip, a point, a hand grip, a stab sound);
// everything that should be pierceable is; and the tuning holds in play: a knife thrown hard at
// an apple sticks and wounds it while one pushed gently against it does not, a spear dropped point
// first goes through a plank, and an apple dropped on the bed of nails is pierced.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/creatures/creature_catalogue.h"
#include "content/items/medicine_catalogue.h"
#include "content/items/melee_catalogue.h"
#include "creature_world.h"
#include "creatures/grape_fruit_spider.h"
#include "creatures/living_behaviour.h"
#include "creatures/syringe_effects.h"
#include "platform/core/templates.h"
#include "platform/physics/slider_joint.h"
#include "weapons/sharp_behaviour.h"
#include "weapons/sharp_connector.h"
#include "world/item_catalogue.h"
#include "world/thing.h"

namespace qb::test {
namespace {

struct MeleeWorld : CreatureWorld {
    MeleeWorld() { RegisterMeleeCatalogue(); }

    SharpBehaviour& Spawn(const char* name, Vec2 at, float rotation = 0) {
        GameObject* item = scene.Instantiate(name, at, rotation);
        EXPECT_NE(item, nullptr) << name;
        return *item->GetComponent<SharpBehaviour>();
    }
    using CreatureWorld::Spawn;

    // The creature's parts that `blade` is stuck in.
    static int StuckParts(const SharpBehaviour& blade, HumanoidBehaviour& human) {
        int parts = 0;
        for (const Ref<Rigidbody>& body : blade.connectedBodies)
            for (const Ref<LivingPart>& part : human.bodyPartsBeh)
                if (body.Get() && part.Get() && &body->gameObject() == &part->gameObject()) ++parts;
        return parts;
    }
};

TEST(MeleeCatalogueTest, EveryItemIsACompleteBladeOnItsPage) {
    MeleeWorld world;
    std::set<int> ids;
    for (const StarterItem& item : MeleeCatalogue()) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(ids.insert(item.id).second);
        EXPECT_TRUE(ItemIdRangeOf(item.category).Contains(item.id));
        EXPECT_TRUE(item.category == ItemCategory::Melee || item.category == ItemCategory::Prop);
        const ItemData* record = ItemCatalogue::Find(item.id);
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(record->itemIcon);

        GameObject* root = world.scene.Instantiate(item.name, {0, 2});
        ASSERT_NE(root, nullptr);
        auto* sharp = root->GetComponent<SharpBehaviour>();
        ASSERT_NE(sharp, nullptr);
        ASSERT_NE(sharp->bladeCollider.Get(), nullptr);
        ASSERT_EQ(sharp->handleColliders.size(), 1u);
        EXPECT_NE(sharp->handleColliders[0].Get(), sharp->bladeCollider.Get());
        ASSERT_NE(sharp->sharp.Get(), nullptr);
        // The point is at the blade's far end, outside the grip.
        const Bounds blade = sharp->bladeCollider->bounds();
        const Vec2 tip = sharp->TipPosition();
        EXPECT_LE((sharp->bladeCollider->ClosestPoint(tip) - tip).Length(), 0.02f);
        EXPECT_FALSE(sharp->handleColliders[0]->OverlapPoint(tip));
        EXPECT_FALSE(blade.empty);
        EXPECT_TRUE(sharp->stabSound.IsValid());
        EXPECT_GT(sharp->damage[1], sharp->damage[0]);
        EXPECT_FALSE(sharp->damageRadius.empty());
        EXPECT_NE(root->GetComponent<Thing>(), nullptr) << "hands can hold it";
        world.scene.Destroy(*root);
    }
    for (int id : {4000, 4001, 4002, 4003, 4004, 4005, 1043, 1044}) EXPECT_TRUE(ids.count(id));
}

TEST(MeleeCatalogueTest, SoftPropsAndEveryCreaturePartCanBePierced) {
    MeleeWorld world;
    RegisterCreatureCatalogue();
    for (const char* name : {"Cardboard Box", "Plank", "Watermelon"}) {
        GameObject* prop = world.scene.Instantiate(name, {0, 2});
        ASSERT_NE(prop, nullptr) << name;
        world.Run(kFrame);  // the trigger comes on the first frame
        auto* pb = prop->GetComponent<PhysicalBehaviour>();
        ASSERT_NE(pb->sharpConnector.Get(), nullptr) << name;
        ASSERT_NE(pb->sharpConnector->trigger.Get(), nullptr) << name;
        EXPECT_TRUE(pb->sharpConnector->trigger->isTrigger());
    }
    for (const StarterItem& creature : CreatureCatalogue()) {
        SCOPED_TRACE(creature.name);
        GameObject* root = world.scene.Instantiate(creature.name, {4, 2});
        ASSERT_NE(root, nullptr);
        std::vector<LivingBehaviour*> parts;
        root->GetComponentsInChildren(parts, true);
        ASSERT_FALSE(parts.empty());
        for (LivingBehaviour* part : parts)
            EXPECT_NE(part->gameObject().GetComponent<SharpConnector>(), nullptr)
                << part->gameObject().name;
    }
}

struct ThrowCase {
    float speed;  // units/s, point first
    bool sticks;
};

class KnifeThrow : public testing::TestWithParam<ThrowCase> {};

TEST_P(KnifeThrow, AKnifeThrownHardSticksInAnAppleAndStays) {
    MeleeWorld world;
    HumanoidBehaviour& apple = world.Spawn(ApplePlan(), 0);
    world.Run(0.5f);
    const Vec2 centre = apple.transform().position();
    SharpBehaviour& knife = world.Spawn("Knife", {centre.x - 1.2f, centre.y});
    // Straight at it, point first: the slow one is a blade pushed gently against the apple.
    Rigidbody& body = *knife.gameObject().GetComponent<Rigidbody>();
    body.SetGravityScale(0);
    body.SetVelocity({GetParam().speed, 0});
    float health = 0;
    world.Run(0.5f);
    EXPECT_EQ(MeleeWorld::StuckParts(knife, apple) > 0, GetParam().sticks);
    world.Run(2);
    EXPECT_EQ(MeleeWorld::StuckParts(knife, apple) > 0, GetParam().sticks) << "and stays";
    if (GetParam().sticks) {
        EXPECT_TRUE(knife.IsLocked());
        for (const Ref<Rigidbody>& stuck : knife.connectedBodies)
            health = stuck->gameObject().GetComponent<LivingBehaviour>()->health;
        EXPECT_LT(health, 100) << "and wounds";
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, KnifeThrow,
                         testing::Values(ThrowCase{15, true}, ThrowCase{1.5f, false}));

TEST(MedicineTuningTest, ASyringeThrownIntoAnAppleInjectsOnceAndActs) {
    MeleeWorld world;
    RegisterMedicineCatalogue();
    HumanoidBehaviour& apple = world.Spawn(ApplePlan(), 0);
    world.Run(0.5f);
    const Vec2 centre = apple.transform().position();
    SharpBehaviour& syringe = world.Spawn("Poison Syringe", {centre.x - 1.2f, centre.y});
    Rigidbody& body = *syringe.gameObject().GetComponent<Rigidbody>();
    body.SetGravityScale(0);
    body.SetVelocity({15, 0});
    world.Run(0.5f);
    int injected = 0;
    for (const Ref<LivingPart>& part : apple.bodyPartsBeh)
        if (part.Get() && part->gameObject().GetComponent<PoisonSyringe>()) ++injected;
    EXPECT_EQ(injected, 1) << "one piercing, one injection";
    world.Run(3);
    for (const Ref<LivingPart>& part : apple.bodyPartsBeh) {
        if (!part.Get()) continue;
        EXPECT_TRUE(part->gameObject().GetComponent<LivingBehaviour>()->isDead)
            << part->gameObject().name;
    }
}

struct SpiderCase {
    const char* target;  // template
    int spidersAfter;    // living spider forms once it has burst
};

class SpiderVirus : public testing::TestWithParam<SpiderCase> {};

// The grape bursts into its spider form; the spider form, having none of its own, just bursts.
TEST_P(SpiderVirus, AThrownSpiderVirusSyringeBurstsAGrapeIntoItsSpiderForm) {
    MeleeWorld world;
    RegisterMedicineCatalogue();
    RegisterCreatureCatalogue();
    auto livingSpiders = [&] {
        int count = 0;
        for (auto& object : world.scene.objects())
            if (object->name == "Grape Spider" && !object->isDestroyQueued())
                if (auto* living = object->GetComponent<LivingBehaviour>();
                    living && !living->isDead)
                    ++count;
        return count;
    };
    GameObject* target = world.scene.Instantiate(GetParam().target, {0, 0.5f});
    ASSERT_NE(target, nullptr);
    // The root only carries the creature in: hold on to its body instead.
    Ref<HumanoidBehaviour> human(*target->GetComponentInChildren<HumanoidBehaviour>());
    world.Run(0.5f);
    ASSERT_NE(human.Get(), nullptr);
    const Vec2 centre = human->transform().position();
    SharpBehaviour& syringe = world.Spawn("Spider Virus Syringe", {centre.x - 1.2f, centre.y});
    Rigidbody& body = *syringe.gameObject().GetComponent<Rigidbody>();
    body.SetGravityScale(0);
    body.SetVelocity({15, 0});
    world.Run(0.5f);
    ASSERT_FALSE(syringe.connectedBodies.empty()) << "the needle went in";
    EXPECT_EQ(livingSpiders(), 1 - GetParam().spidersAfter) << "before the burst";
    world.Run(GrapeFruitSpider::kHopDelay + GrapeFruitSpider::kBurstDelay + 0.5f);
    EXPECT_EQ(livingSpiders(), GetParam().spidersAfter);
}

INSTANTIATE_TEST_SUITE_P(Targets, SpiderVirus,
                         testing::Values(SpiderCase{"Grape", 1},
                                         SpiderCase{"Creature/Grape Spider", 0}));

TEST(MeleeTuningTest, ASpearDroppedPointFirstGoesThroughAPlank) {
    MeleeWorld world;
    GameObject* plank = world.scene.Instantiate("Plank", {0, 0.15f});
    ASSERT_NE(plank, nullptr);
    world.Run(0.3f);
    SharpBehaviour& spear = world.Spawn("Spear", {0, 4}, -90);  // point down
    world.Run(2);
    ASSERT_EQ(spear.connectedBodies.size(), 1u);
    EXPECT_EQ(&spear.connectedBodies[0]->gameObject(), plank);
    const Bounds board = plank->GetComponent<Collider>()->bounds();
    EXPECT_LT(spear.TipPosition().y, board.min().y + 0.05f) << "the point came out underneath";
}

TEST(MeleeTuningTest, AnAppleDroppedOnTheBedOfNailsIsPierced) {
    MeleeWorld world;
    SharpBehaviour& bed = world.Spawn("Bed of Nails", {0, 0.3f});
    world.Run(0.3f);
    HumanoidBehaviour& apple = world.Spawn(ApplePlan(), 0, 3, 90);  // lying, falling flat
    world.Run(2);
    EXPECT_GT(MeleeWorld::StuckParts(bed, apple), 0);
}

}  // namespace
}  // namespace qb::test
