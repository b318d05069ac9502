// NailGrenadeBehaviour: nailsCount + 1 nails after the fuse (none for a negative count), each a
// world item that undo and clearing reach; one activation only.
#include "weapons/nail_grenade_behaviour.h"

#include <gtest/gtest.h>

#include "special_explosive_fixture.h"

namespace qb::test {
namespace {

// Checks how many nails a grenade throws, that they move, and that the world can take them back.
// AddGrenade registers the nail template and names it as the grenade's prefab; Activate then
// starts a 2 s fuse, and the tests count nails before and after it ends. The grenade is gone after
// the burst, so its reference may be used only before that.
constexpr const char* kTestNail = "test/nail";

void RegisterTestNail() {
    Templates::Register(kTestNail, [](Scene& scene) -> GameObject& {
        GameObject& nail = scene.CreateObject("Nail");
        auto& body = nail.AddComponent<Rigidbody>();
        // Without gravity, a nail that was merely dropped would not pick up speed and pass for a
        // thrown one.
        body.SetGravityScale(0);
        nail.AddComponent<BoxCollider>().SetSize({0.3f, 0.04f});
        nail.AddComponent<PhysicalBehaviour>();
        return nail;
    });
}

// Registers the template anew for each grenade, so a test needs no setup of its own, and
// registering the same name repeatedly has to work.
NailGrenadeBehaviour& AddGrenade(SpecialExplosiveFixture& world, int nailsCount) {
    RegisterTestNail();
    GameObject& grenade = world.AddItem("Nail Grenade");
    auto& nails = grenade.AddComponent<NailGrenadeBehaviour>();
    nails.prefab = kTestNail;
    nails.nailsCount = nailsCount;
    nails.timeToExplosion = 2;
    return nails;
}

TEST(NailGrenade, ThrowsOneNailMoreThanItsCountAfterTheFuse) {
    struct Case {
        int nailsCount, thrown;
    };
    // The count is nailsCount + 1 but never below zero: -1 gives exactly 0, and -5, which would
    // give -4, also throws none.
    for (Case c : {Case{10, 11}, Case{0, 1}, Case{-1, 0}, Case{-5, 0}}) {
        SCOPED_TRACE(c.nailsCount);
        SpecialExplosiveFixture world;
        NailGrenadeBehaviour& grenade = AddGrenade(world, c.nailsCount);
        grenade.Activate();
        world.Frames(1.9f);
        EXPECT_EQ(world.CountAlive("Nail"), 0) << "the fuse runs 2 s of game time";
        world.Frames(0.2f);
        EXPECT_EQ(world.CountAlive("Nail"), c.thrown);
        EXPECT_EQ(world.CountAlive("Nail Grenade"), 0);
        // The registry holds the nails and nothing else, so the grenade itself is not among the
        // created objects.
        EXPECT_EQ(static_cast<int>(world.registry->createdObjects.size()), c.thrown);
    }
}

TEST(NailGrenade, NailsFlyOutAndGoWithClearingTheWorld) {
    SpecialExplosiveFixture world;
    NailGrenadeBehaviour& grenade = AddGrenade(world, 4);
    // Equal bounds fix the throwing force, so whether a nail passes the speed check of 1 below
    // does not hang on a draw.
    grenade.force = {3, 3};
    grenade.Activate();
    world.Frames(2.1f);
    std::vector<PhysicalBehaviour*> all;
    world.scene.FindObjectsOfType(all);
    int moving = 0;
    for (PhysicalBehaviour* pb : all)
        if (pb->gameObject().name == "Nail") moving += pb->rb->velocity().Length() > 1;
    EXPECT_EQ(moving, 5);
    world.registry->ClearWorld();
    world.Step();
    EXPECT_EQ(world.CountAlive("Nail"), 0);
}

TEST(NailGrenade, OnlyTheFirstActivationCounts) {
    SpecialExplosiveFixture world;
    NailGrenadeBehaviour& grenade = AddGrenade(world, 2);
    grenade.Activate();
    world.Frames(1);
    grenade.Activate();  // neither restarts the fuse nor adds a second volley
    // At 2.1 s the first fuse has ended, whereas one restarted at 1 s would run until 3 s and
    // leave no nails to count.
    world.Frames(1.1f);
    EXPECT_EQ(world.CountAlive("Nail"), 3);
}

}  // namespace
}  // namespace qb::test
