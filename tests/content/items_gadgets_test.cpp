// The starter items whose templates wire behaviour together: the gift box that opens once,
// hands out a real catalogue item and plays a fanfare that clears itself away, the anvil's
// dust, the brick pile that falls apart into bricks, the string lights that hang between their
// hooks and go as one, the sign that stays readable when mirrored, the snow globe's rare
// variant and the strand's sag.
#include <gtest/gtest.h>

#include "content/items/hanging_strand.h"
#include "items_world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "world/gift_behaviour.h"
#include "world/interactable.h"
#include "world/item_catalogue.h"
#include "world/start_random_action.h"

namespace qb::test {
namespace {

// The count is taken just before the press, so growth by exactly one can only come from opening
// the box. The last check compares with the same count, not a fresh one.
TEST(GiftBoxItemTest, OpensOnceAndHandsOutACatalogueItemThatKnowsItsId) {
    ItemsWorld world;
    GameObject* box = world.scene.Instantiate("Gift Box", {0, 0.5f});
    world.Run(0.2f);
    auto& gift = *box->GetComponent<GiftBehaviour>();
    const size_t before = world.registry->createdObjects.size();
    box->GetComponent<Interactable>()->Interact();
    EXPECT_TRUE(gift.isActivated);
    // The lid is hidden, not destroyed: the reference must still resolve after opening for its
    // active flag to be read.
    EXPECT_FALSE(gift.lid.Get()->activeSelf()) << "the lid came off";
    ASSERT_EQ(world.registry->createdObjects.size(), before + 1);
    // Taking the last entry relies on the check above: one object was added, and it sits at the
    // end of the list.
    GameObject* present = world.registry->createdObjects.back().Get();
    ASSERT_NE(present, nullptr);
    // SpeakingPart gives null for a pack of loose pieces, so the box must hand out an item with
    // one part that speaks for the whole.
    PhysicalBehaviour* physical = SpeakingPart(*present);
    ASSERT_NE(physical, nullptr);
    EXPECT_NE(ItemCatalogue::Find(physical->itemID), nullptr);

    box->GetComponent<Interactable>()->Interact();
    EXPECT_EQ(world.registry->createdObjects.size(), before + 1) << "a second press gives nothing";
}

TEST(GiftBoxItemTest, FanfareIsASoundObjectThatClearsItselfAway) {
    ItemsWorld world;
    GameObject* box = world.scene.Instantiate("Gift Box", {0, 0.5f});
    world.Run(0.2f);
    box->GetComponent<Interactable>()->Interact();
    // A Ref reads as null once its object is destroyed, whereas a plain pointer kept across the
    // run would dangle.
    const Ref<GameObject> fanfare(world.scene.Find("Gift Box Sound"));
    ASSERT_NE(fanfare.Get(), nullptr);
    // The fanfare has to finish and be removed within this run; a longer sound needs a longer run
    // here.
    world.Run(3);
    EXPECT_EQ(fanfare.Get(), nullptr);
}

TEST(AnvilItemTest, AHardLandingKicksUpDustThatSettles) {
    ItemsWorld world;
    world.scene.Instantiate("Anvil", {0, 3});
    Ref<GameObject> puff;
    // The puff removes itself, so the test steps one frame at a time and stops at the first sight
    // of it. One long run could pass over its whole life.
    for (int frame = 0; frame < 120 && !puff.Get(); ++frame) {
        world.scene.Frame(kFrame);
        puff = world.scene.Find("Dust Puff");
    }
    ASSERT_NE(puff.Get(), nullptr) << "no dust where the anvil landed";
    EXPECT_LT(puff.Get()->transform().position().y, 0.2f) << "at the ground";
    world.Run(2);
    EXPECT_EQ(puff.Get(), nullptr) << "the puff removes itself";
}

TEST(LooseBricksItemTest, FallsApartIntoBricksRegisteredAsDebris) {
    ItemsWorld world;
    GameObject* pile = world.scene.Instantiate("Loose Bricks", {0, 1});
    // The bricks are collected before the first frame, while they still hang under the pile. After
    // that frame they have no parent, and a search from the pile would miss them.
    std::vector<PhysicalBehaviour*> bricks = PhysicalParts(*pile);
    ASSERT_EQ(bricks.size(), 6u);
    world.scene.Frame(kFrame);
    const ItemData* brick = ItemCatalogue::Find(bricks.front()->itemID);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->itemName, "Brick");
    for (PhysicalBehaviour* b : bricks) {
        EXPECT_EQ(b->transform().parent(), nullptr) << "let go to the top level";
        EXPECT_TRUE(b->isDebris);
    }
    // The exact count catches a brick that registers twice as well as one that does not register.
    EXPECT_EQ(world.registry->createdDebris.size(), 6u);
}

TEST(StringLightsItemTest, StrandHangsBetweenItsHooksAndGoesWithEither) {
    ItemsWorld world;
    GameObject* lights = world.scene.Instantiate("String Lights", {0, 3});
    world.scene.Frame(kFrame);
    std::vector<PhysicalBehaviour*> hooks = PhysicalParts(*lights);
    ASSERT_EQ(hooks.size(), 2u);
    const auto* line = lights->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_GE(line->positionCount(), 2);
    // The line ends just below each hook, where its wire rests in the hook's curl.
    const auto* strand = lights->GetComponent<HangingStrand>();
    ASSERT_NE(strand, nullptr);
    EXPECT_LT(strand->endOffset.y, 0);
    // Order matters: the first point belongs to the first hook and the last point to the second,
    // so swapping the hooks in the template fails here.
    EXPECT_EQ(line->GetPosition(0), hooks[0]->transform().position() + strand->endOffset);
    EXPECT_EQ(line->GetPosition(line->positionCount() - 1),
              hooks[1]->transform().position() + strand->endOffset);
    // Slack makes it droop below the straight line between the hooks.
    const Vec2 middle = line->GetPosition(line->positionCount() / 2);
    // The mean of the two heights is the straight line's height halfway along, which holds even if
    // the hooks are not level.
    EXPECT_LT(middle.y,
              (hooks[0]->transform().position().y + hooks[1]->transform().position().y) * 0.5f);
    // Any colour but all zeros passes, so the test does not depend on which one was picked.
    EXPECT_NE(line->sharedMaterial()->GetColor("_GlowColor"), Color(0, 0, 0, 0))
        << "a colour was picked";

    // Both references are made before the destruction, because the raw pointers may not be used
    // after it.
    const Ref<GameObject> root(lights), other(&hooks[1]->gameObject());
    world.scene.Destroy(hooks[0]->gameObject());
    // The loss of one hook gets two frames to take the root and the other hook with it.
    world.scene.Frame(kFrame);
    world.scene.Frame(kFrame);
    EXPECT_EQ(root.Get(), nullptr);
    EXPECT_EQ(other.Get(), nullptr);
}

TEST(ShopSignItemTest, MirroredSignStillReadsTheRightWayRound) {
    ItemsWorld world;
    GameObject* sign = world.scene.Instantiate("Shop Sign", {0, 1});
    // Mirroring comes before the first frame, so the sign is already flipped when that frame runs.
    sign->transform().SetLocalScale({-1, 1, 1});
    world.scene.Frame(kFrame);
    GameObject* lettering = world.scene.Find("Lettering");
    ASSERT_NE(lettering, nullptr);
    // lossyScale includes the parents' scale. Under a parent with x at -1, lettering reads
    // correctly only if its own x is negative too: -1 times -1 gives 1.
    EXPECT_GT(lettering->transform().lossyScale().x, 0);
    EXPECT_LT(sign->transform().lossyScale().x, 0) << "the board itself stays mirrored";
}

TEST(SnowGlobeItemTest, RareVariantShowsTheSnowmanAndItsGlitter) {
    ItemsWorld world;
    GameObject* globe = world.scene.Instantiate("Snow Globe", {0, 1});
    auto& renderer = *globe->GetComponent<SpriteRenderer>();
    const SpritePtr fir = renderer.sprite;
    // Triggering the event directly makes the variant certain instead of leaving it to chance.
    globe->GetComponent<StartRandomAction>()->TriggerEvent();
    EXPECT_NE(renderer.sprite, fir);
    // Find has to return inactive objects as well, since the hidden snow is looked up by name
    // after the switch.
    EXPECT_FALSE(world.scene.Find("Snow")->activeSelf());
    EXPECT_TRUE(world.scene.Find("Glitter")->activeSelf());
}

TEST(HangingStrandTest, SagGrowsWithSlackAndVanishesWhenTaut) {
    EXPECT_EQ(HangingStrand::SagFor(3, 3), 0);
    // The strand's length comes first, then the span. Here the slack is 2 - 3 = -1, which must
    // give a plain zero; the square root of a negative number would be NaN and fail.
    EXPECT_EQ(HangingStrand::SagFor(2, 3), 0) << "a rope cannot be shorter than its span";
    const float little = HangingStrand::SagFor(3.1f, 3), more = HangingStrand::SagFor(3.6f, 3);
    EXPECT_GT(little, 0);
    EXPECT_GT(more, little);
    // A shallow parabola of that sag is about as long as the strand.
    EXPECT_NEAR(3 + 8 * little * little / (3 * 3), 3.1f, 0.01f);
}

}  // namespace
}  // namespace qb::test
