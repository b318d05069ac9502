// FlashbangGrenadeBehaviour: after its fuse it knocks out the creatures it sees within its
// radius without hurting them, leaves hidden and far ones alone, and goes; one activation only.
#include "weapons/flashbang_grenade_behaviour.h"

#include <gtest/gtest.h>

#include "special_explosive_fixture.h"

namespace qb::test {
namespace {

// Puts one creature in plain view at 2 units, one behind a wall and one 6 units away, then lights
// the grenade with Interact and looks at them on both sides of the fuse's end. The fuse is the
// grenade's default and ends between 2.4 and 2.6 s. The grenade destroys itself, so the tests
// watch it through a Ref and leave the raw pointer alone afterwards.
struct Flash : SpecialExplosiveFixture {
    Flash() {
        GameObject& item = AddItem("Flashbang", {.size = {0.2f, 0.2f}});
        grenade = &item.AddComponent<FlashbangGrenadeBehaviour>();
        grenade->colliders.emplace_back(item.GetComponent<BoxCollider>());
        grenade->knockoutTime = {4, 5};
        seen = AddPart("Seen", {.position = {2, 0}, .balance = true}).livingPart.Get();
        hidden = AddPart("Hidden", {.position = {-3, 0}, .balance = true}).livingPart.Get();
        far = AddPart("Far", {.position = {0, 6}, .balance = true}).livingPart.Get();
        AddItem("Wall", {.position = {-1.5f, 0}, .size = {0.2f, 3}, .dynamic = false});
        Step();
    }
    FlashbangGrenadeBehaviour* grenade = nullptr;
    LivingPart *seen = nullptr, *hidden = nullptr, *far = nullptr;
};

TEST(Flashbang, KnocksOutWhatItSeesWithoutHarm) {
    Flash flash;
    Ref<GameObject> item = &flash.grenade->gameObject();
    flash.grenade->Interact();
    flash.Frames(2.4f);
    EXPECT_TRUE(item);
    EXPECT_FALSE(flash.seen->isKnockout);
    flash.Frames(0.2f);
    EXPECT_FALSE(item);
    EXPECT_TRUE(flash.seen->isKnockout);
    EXPECT_FALSE(flash.hidden->isKnockout) << "behind the wall";
    EXPECT_FALSE(flash.far->isKnockout) << "outside the radius";
    for (LivingPart* part : {flash.seen, flash.hidden, flash.far})
        EXPECT_EQ(part->living()->health, 100) << part->gameObject().name;
    // The knockout began before 2.6 s, so one of 4 s is over by now, at 6.6 s; one of 5 s would
    // not be. The upper bound of knockoutTime is therefore never drawn.
    flash.Frames(4);
    EXPECT_FALSE(flash.seen->isKnockout) << "for 4 s, drawn from [4, 5)";
}

TEST(Flashbang, OnlyTheFirstActivationCounts) {
    Flash flash;
    Ref<GameObject> item = &flash.grenade->gameObject();
    flash.grenade->Interact();
    flash.Frames(2);
    flash.grenade->Interact();
    // In total 2.6 s after the first activation but only 0.6 s after the second, so a restarted
    // fuse would leave the grenade in place.
    flash.Frames(0.6f);
    EXPECT_FALSE(item) << "the fuse was not restarted";
}

}  // namespace
}  // namespace qb::test
