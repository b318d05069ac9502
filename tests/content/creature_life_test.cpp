// The fruit creatures at rest and when hurt: a standing creature sways and its face glances and
// blinks, the face shows what happens to the creature (an emote, a hit, a knockout, death), and
// a crushed or wounded fruit spills juice that splats on the ground, except with gore off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/settings.h"
#include "content/creatures/fruit_humanoid.h"
#include "creature_world.h"
#include "creatures/creature_face.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/idle_life.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/wound_behaviour.h"
#include "platform/render/sprite_renderer.h"

namespace qb::test {
namespace {

// Lets a creature live for a while and reads the small signs it gives: the drift of its head, its
// sway targets, the picture on its face and the juice it spills. The world adds a count of scene
// objects by exact name, which is how the juice tests find sprays and splats they hold no pointer
// to. Face checks need a frame after each change before the picture is compared. The gore setting
// is global, so each juice case sets it before building its world.
struct LifeWorld : CreatureWorld {
    int Count(const std::string& name) {
        int n = 0;
        for (auto& object : scene.objects())
            if (object->name == name) ++n;
        return n;
    }
};

TEST(CreatureIdle, AStandingCreatureSwaysAndStillStands) {
    LifeWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(3);
    LivingPart& head = world.Part(human, "Head");
    const Vec2 start = head.transform().position();
    // The largest of 20 readings over ten seconds is kept, because a sway keeps coming back and a
    // single reading could catch the head near its start.
    float farthest = 0;
    for (int i = 0; i < 20; ++i) {
        world.Run(0.5f);
        farthest = std::max(farthest, Distance(head.transform().position(), start));
    }
    // More than a pixel at 32 pixels per unit, far less than a stumble.
    EXPECT_GT(farthest, 1.5f / 32);
    // A quarter of a unit is 8 pixels, so the head must stray between 1.5 and 8 pixels.
    EXPECT_LT(farthest, 0.25f);
    EXPECT_TRUE(human.isGrounded);
    EXPECT_FALSE(human.mainLivingPart->isKnockout);
}

TEST(CreatureIdle, TheSwayStopsAndTheTargetsRestWhileTheCreatureWalks) {
    LifeWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(2);
    auto* idle = human.gameObject().GetComponent<IdleLife>();
    ASSERT_NE(idle, nullptr);
    // Makes sure the sway was on, so that finding it off after the walk begins means something.
    EXPECT_TRUE(idle->isIdle);
    human.Walk(1);
    world.Run(1);
    EXPECT_FALSE(idle->isIdle);
    // The targets must be back at exactly their resting angles; a leftover offset would bend the
    // body while it walks.
    for (const IdleSway& sway : idle->sways)
        EXPECT_EQ(sway.part->targetRotation, sway.restingAngle) << sway.part->gameObject().name;
}

TEST(CreatureFaceTest, TheFaceShowsEmotesPainKnockoutAndDeath) {
    LifeWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    LivingPart& head = world.Part(human, "Head");
    auto* face = head.gameObject().GetComponentInChildren<CreatureFace>(true);
    ASSERT_NE(face, nullptr);
    // Steps one frame first, so the face can react, then checks both the state and the sprite
    // drawn. The pictures are indexed by the expression's value, so their order must match the
    // enum.
    auto shows = [&](FaceExpression expected) {
        world.scene.Frame(kFrame);
        EXPECT_EQ(face->shown, expected);
        EXPECT_EQ(face->renderer->sprite, face->pictures[static_cast<size_t>(expected)]);
    };
    // Calm, or calm with the eyes shut for a blink.
    world.scene.Frame(kFrame);
    EXPECT_TRUE(face->shown == FaceExpression::Calm || face->shown == FaceExpression::Blink);

    const FaceExpression emoteFaces[] = {FaceExpression::Happy,  FaceExpression::Sad,
                                         FaceExpression::Angry,  FaceExpression::Surprised,
                                         FaceExpression::Sleepy, FaceExpression::Love};
    // The emote id is also the index into the faces above: 0 is Happy, 5 is Love. Each emote
    // replaces the last without a stop in between.
    for (int id = 0; id < 6; ++id) {
        human.emoteController->SetEmote(id);
        shows(emoteFaces[id]);
    }
    human.emoteController->StopCurrentEmote();

    // The arm is hurt, not the head, so the pain has to reach the face from another part.
    world.Part(human, "Upper Arm Front").living()->Damage(5, false, false);
    shows(FaceExpression::Pain);
    world.Run(2);
    // Only the absence of pain is asked for, since a blink may fall on this frame.
    EXPECT_NE(face->shown, FaceExpression::Pain) << "the wince passes";

    human.mainLivingPart->StartKnockout();
    shows(FaceExpression::Dizzy);

    // Damage equal to the remaining health kills exactly. It comes during the knockout, so the
    // dead face must win over the dizzy one.
    head.living()->Damage(head.living()->health, false, false);
    shows(FaceExpression::Dead);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct JuiceCase {
    const char* name;
    bool gore;
    bool crush;  // an anvil on the head; otherwise a wound straight into the chest
};

class CreatureJuice : public ::testing::TestWithParam<JuiceCase> {};

TEST_P(CreatureJuice, AHitSpillsJuiceThatSplatsOnTheGroundUnlessGoreIsOff) {
    const JuiceCase c = GetParam();
    Settings::isGoreEnabled = c.gore;
    LifeWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    if (c.crush) {
        LivingPart& head = world.Part(human, "Head");
        ASSERT_NE(world.scene.Instantiate("Anvil", head.transform().position() + Vec2{0, 7}),
                  nullptr);
    } else {
        LivingPart& chest = world.Part(human, "Upper Body");
        auto* wounds = chest.gameObject().GetComponent<WoundBehaviour>();
        // Wounds the chest directly, a little to the side of its origin, so this case does not
        // depend on how something falls.
        wounds->CreateWound(chest.transform().position() + Vec2{0.2f, 0}, {3, 3},
                            WoundType::Critical);
    }
    // The peak over all frames is kept because a spray is short-lived and may be gone at the end.
    // With gore off, it also catches one that showed for a single frame.
    int sprays = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.scene.Frame(kFrame);
        sprays = std::max(sprays, world.Count("Effect/Apple Juice"));
    }
    // Gives drops still in the air time to land before the splats are counted.
    world.Run(1);
    const int splats = world.Count("Juice Splat");
    if (c.gore) {
        EXPECT_GT(sprays, 0);
        EXPECT_GT(splats, 0) << "drops land on the ground and stay";
        world.Run(30);
        EXPECT_EQ(world.Count("Juice Splat"), 0) << "splats fade after a while";
    } else {
        EXPECT_EQ(sprays, 0);
        EXPECT_EQ(splats, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, CreatureJuice,
                         ::testing::Values(JuiceCase{"crushed", true, true},
                                           JuiceCase{"wounded", true, false},
                                           JuiceCase{"crushedGoreOff", false, true},
                                           JuiceCase{"woundedGoreOff", false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace qb::test
