// Emotes: one bubble at a time, the stop entry only hides, ids outside the list and a dead
// creature change nothing, and the death of the main part hides the emote.
#include <gtest/gtest.h>

#include "creatures/humanoid_emote_controller.h"
#include "humanoid_controller_fixture.h"

namespace qb::test {
namespace {

bool Shown(const HumanoidEmoteController& c, int i) {
    return c.emotes[static_cast<size_t>(i)].emoteObject->activeSelf();
}

TEST(Emotes, OneEmoteAtATimeAndTheStopEntryHidesIt) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    HumanoidEmoteController& e = *c.emotes;

    e.SetEmote(0);
    EXPECT_TRUE(Shown(e, 0));
    EXPECT_EQ(e.currentEmoteID, 0);
    e.SetEmote(2);
    EXPECT_FALSE(Shown(e, 0));
    EXPECT_TRUE(Shown(e, 2));
    EXPECT_EQ(e.currentEmote.Get(), e.emotes[2].emoteObject.Get());

    e.SetEmote(3);  // "No emote"
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(e, i));
    EXPECT_FALSE(e.currentEmote);

    e.SetEmote(1);
    e.StopCurrentEmote();
    EXPECT_FALSE(Shown(e, 1));
    EXPECT_EQ(e.currentEmoteID, -1);
}

TEST(Emotes, OutOfRangeIdsAndDeadCreaturesChangeNothing) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    HumanoidEmoteController& e = *c.emotes;
    e.SetEmote(1);
    for (int id : {-1, 4, 100}) {
        e.SetEmote(id);
        EXPECT_TRUE(Shown(e, 1)) << id;
        EXPECT_EQ(e.currentEmoteID, 1) << id;
    }
    c.living->health = 0;
    c.living->HandleLivingState();
    // Dying hid the emote; a dead creature takes no new one.
    EXPECT_FALSE(Shown(e, 1));
    e.SetEmote(0);
    EXPECT_FALSE(Shown(e, 0));
}

}  // namespace
}  // namespace qb::test
