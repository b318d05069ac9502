// The explosives with their real templates: each is on the Pyrotechnic page and goes off when
// activated; the timer bomb shows its countdown; a row of barrels goes off one after another;
// a grenade hurts a fruit creature close by far more than one a few units off, and leaves scorch
// marks on the sturdy props beside it.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/items/explosive_catalogue.h"
#include "creature_world.h"
#include "creatures/living_behaviour.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "weapons/bomb_behaviour.h"
#include "world/interactable.h"
#include "world/item_catalogue.h"

namespace qb::test {
namespace {

// The templates are registered as the world is built, so every test can ask for an explosive by
// name straight away. Creatures come from the base world, which puts bombs and fruit humanoids in
// one scene.
struct ExplosiveWorld : CreatureWorld {
    ExplosiveWorld() { RegisterExplosiveCatalogue(); }
    // An overload declared here hides the base's Spawn for fruit plans, so the using declaration
    // below brings that one back. The first argument picks between them: a name makes an item, a
    // body plan makes a creature.
    GameObject& Spawn(const char* name, Vec2 at) {
        GameObject* object = scene.Instantiate(name, at);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    using CreatureWorld::Spawn;
    // Total health lost over the creature's parts.
    static float HealthLost(HumanoidBehaviour& human, const std::vector<float>& before) {
        // Entry i of `before` belongs to body part i, so the list must come from Healths on the
        // same creature. A part that no longer exists is skipped and adds nothing. With 100 and 80
        // before and 70 and 80 now, the result is 30.
        float lost = 0;
        for (size_t i = 0; i < human.bodyPartsBeh.size(); ++i)
            if (LivingPart* part = human.bodyPartsBeh[i].Get())
                lost += before[i] - part->living()->health;
        return lost;
    }
    // Take this while every part still exists, since the references are followed without a check.
    static std::vector<float> Healths(HumanoidBehaviour& human) {
        std::vector<float> healths;
        for (auto& ref : human.bodyPartsBeh) healths.push_back(ref->living()->health);
        return healths;
    }
};

TEST(ExplosiveItems, EachIsOnThePyrotechnicPageAndGoesOffWhenActivated) {
    ExplosiveWorld w;
    struct Row {
        int id;
        const char* name;
    };
    // The rows share one world and one spawn point, so each item has to be gone before the next
    // appears there.
    for (Row row : {Row{7002, "Grenade"}, Row{7003, "Timer Bomb"}, Row{7004, "Contact Bomb"},
                    Row{7005, "Dynamite"}, Row{7006, "Explosive Barrel"}}) {
        SCOPED_TRACE(row.name);
        const ItemData* data = ItemCatalogue::Find(row.id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->name, row.name);
        EXPECT_EQ(data->itemCategory, ItemCategory::Pyrotechnic);
        GameObject& item = w.Spawn(row.name, {0, 0.6f});
        // The reference reads as null once the object is destroyed, which is how the test sees
        // that it went off. `item` itself must not be touched after that.
        Ref<GameObject> alive(&item);
        EXPECT_EQ(SpeakingPart(item)->itemID, row.id);
        w.Run(1);
        ASSERT_TRUE(alive.Get()) << "nothing goes off by itself";
        item.GetComponent<Interactable>()->Interact();
        // Eleven seconds outlast the longest wait here, the timer bomb's ten-second countdown.
        w.Run(11);
        EXPECT_FALSE(alive.Get());
    }
}

TEST(ExplosiveItems, TheTimerBombShowsItsCountdown) {
    ExplosiveWorld w;
    GameObject& bomb = w.Spawn("Timer Bomb", {0, 0.5f});
    auto* display = bomb.GetComponentInChildren<TextRenderer>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text, "0:10");
    bomb.GetComponent<Interactable>()->Interact();
    // The extra hundredth carries the run just past the third second, so frame rounding can't
    // leave the display one step behind: 10 - 3 = 7.
    w.Run(3.01f);
    EXPECT_EQ(display->text, "0:07");
}

TEST(ExplosiveItems, ARowOfBarrelsGoesOffOneAfterAnother) {
    ExplosiveWorld w;
    std::vector<Ref<GameObject>> barrels;
    for (int i = 0; i < 4; ++i)
        barrels.emplace_back(&w.Spawn("Explosive Barrel", {static_cast<float>(i) * 1.6f, 0.6f}));
    w.Run(1);
    // Only the barrel at x = 0 is activated. Those at 1.6, 3.2 and 4.8 have to be set off by the
    // blasts.
    barrels[0]->GetComponent<Interactable>()->Interact();
    // Gone-at times, frame by frame.
    std::vector<float> goneAt(barrels.size(), -1);
    // Frames are stepped by hand because the order can only be seen by looking between them. The
    // -1 marks a barrel still there, and only the first frame without it is recorded.
    for (float t = 0; t < 3; t += kFrame) {
        w.scene.Frame(kFrame);
        for (size_t i = 0; i < barrels.size(); ++i)
            if (goneAt[i] < 0 && !barrels[i].Get()) goneAt[i] = t;
    }
    for (size_t i = 0; i < barrels.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(goneAt[i], 0) << "every barrel went off";
        if (i > 0) {
            // The comparison is strict, so two neighbours vanishing in the same frame fail the
            // test.
            EXPECT_GT(goneAt[i], goneAt[i - 1]) << "after the one before it";
        }
    }
}

TEST(ExplosiveItems, AGrenadeKillsACreatureAtOneUnitAndOnlyWoundsItAtFive) {
    struct Case {
        float distance;
        bool killed;
    };
    for (const Case c : {Case{1, true}, Case{5, false}}) {
        SCOPED_TRACE(c.distance);
        // A new world for each distance gives each blast an unhurt creature.
        ExplosiveWorld w;
        HumanoidBehaviour& apple = w.Spawn(ApplePlan(), 0);
        w.Run(0.5f);
        // Health is read after the creature has settled and before the grenade exists, so the
        // difference covers only what follows.
        const std::vector<float> before = ExplosiveWorld::Healths(apple);
        GameObject& grenade = w.Spawn("Grenade", {-c.distance, 0.3f});
        // The blast is called directly instead of through the trigger, so the distance is still
        // the one set above.
        grenade.GetComponent<BombBehaviour>()->Explosive();
        w.Run(1);
        EXPECT_GT(ExplosiveWorld::HealthLost(apple, before), 0);
        EXPECT_EQ(apple.mainLivingBehaviour->isDead, c.killed);
    }
}

TEST(ExplosiveItems, ABlastLeavesScorchMarksOnTheSturdyPropsBesideIt) {
    ExplosiveWorld w;
    GameObject& stone = w.Spawn("Stone Block", {0.9f, 0.6f});
    GameObject& crate = w.Spawn("Metal Crate", {-0.9f, 0.6f});
    w.Run(0.5f);
    w.Spawn("Grenade", {0, 0.3f}).GetComponent<BombBehaviour>()->Explosive();
    w.Run(0.2f);
    for (GameObject* prop : {&stone, &crate}) {
        SCOPED_TRACE(prop->name);
        const auto* mask = prop->GetComponent<SpriteMask>();
        ASSERT_NE(mask, nullptr);
        // The mark hangs under the prop and is drawn only inside its picture.
        std::vector<SpriteRenderer*> renderers;
        prop->GetComponentsInChildren<SpriteRenderer>(renderers);
        EXPECT_TRUE(std::any_of(renderers.begin(), renderers.end(), [&](SpriteRenderer* r) {
            // Both conditions must hold on one renderer, and the mask must be this prop's own: a
            // mark tied to the other prop's mask doesn't count.
            return r->mask.Get() == mask &&
                   r->maskInteraction == MaskInteraction::VisibleInsideMask;
        }));
    }
}

}  // namespace
}  // namespace qb::test
