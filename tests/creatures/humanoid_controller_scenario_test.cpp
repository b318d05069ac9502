// The control scenario actions: taking control by a part's number, holding the joysticks for a
// while (the creature walks during the hold and stops after it), emotes by id with their range
// checked, and the dump fields that report them.
#include <gtest/gtest.h>

#include "creatures/control_scenario_actions.h"
#include "humanoid_controller_fixture.h"
#include "platform/harness/scenario_actions.h"

namespace qb::test {
namespace {

// Ties the action registry to the fixture's world. The base is constructed before context, so the
// scene it takes already exists, and the step callback captures this, which holds because the base
// forbids copying.
struct ScenarioFixture : ControlFixture {
    ScenarioFixture() : context{scene, [] {}, [this](float s) { Frames(s); }} {
        RegisterControlScenarioActions();
    }
    // An empty result means the action succeeded; a refused one answers with some text.
    std::string Run(const Json& action) {
        return ScenarioActions::Run(action["do"].get<std::string>(), context, action);
    }
    ScenarioContext context;
};

TEST(ControlScenario, ControlJoystickAndStopDriveTheCreature) {
    ScenarioFixture f;
    TestCreature c = f.AddCreature({0, 0});
    const int arm = c.arm->gameObject().number();
    EXPECT_NE(f.Run({{"do", "joystick"}, {"walk", {1, 0}}, {"seconds", 0.2}}),
              "");  // nothing controlled

    // The number given is the arm's, while the HumanoidBehaviour sits on the body, so the action
    // has to get from a limb to its creature.
    ASSERT_EQ(f.Run({{"do", "control"}, {"object", arm}}), "");
    EXPECT_EQ(f.controller->humanBehaviour.Get(), c.humanoid);
    Json dump;
    for (const auto& field : ScenarioActions::SceneFields()) field(f.scene, dump);
    EXPECT_EQ(dump["control"]["controlling"], c.humanoid->gameObject().number());

    // Walking right during the hold, released afterwards.
    int walkingFrames = 0;
    // Replaces the step callback to sample the animation after each frame of the hold. Half a
    // second is 25 frames of 0.02 s, and the 1e-4 margin keeps float rounding from adding a 26th;
    // asking for 20 walking frames allows a short start.
    f.context.step = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) {
            f.scene.Frame(0.02f);
            walkingFrames += c.humanoid->currentAnimationID == kWalkAnimation;
        }
    };
    ASSERT_EQ(f.Run({{"do", "joystick"}, {"walk", {3, 0}}, {"seconds", 0.5}}), "");
    EXPECT_GE(walkingFrames, 20);
    EXPECT_FALSE(f.controller->AreJoysticksHeld());
    f.Frames(0.1f);
    EXPECT_EQ(c.humanoid->currentAnimationID, -1);

    for (const Json& bad :
         {Json{{"do", "joystick"}, {"walk", {1}}, {"seconds", 1}},
          Json{{"do", "joystick"}, {"seconds", -1}}, Json{{"do", "joystick"}, {"arm", {0.5, 0.5}}}})
        EXPECT_NE(f.Run(bad), "") << bad.dump();

    ASSERT_EQ(f.Run({{"do", "stopcontrol"}}), "");
    EXPECT_FALSE(HumanoidController::isControlling);
    // Starts from an empty object, so the number from the first dump cannot linger.
    dump = Json::object();
    for (const auto& field : ScenarioActions::SceneFields()) field(f.scene, dump);
    EXPECT_TRUE(dump["control"]["controlling"].is_null());
}

TEST(ControlScenario, EmoteByIdAndItsDumpField) {
    ScenarioFixture f;
    TestCreature c = f.AddCreature({0, 0});
    const int body = c.body->gameObject().number();
    ASSERT_EQ(f.Run({{"do", "emote"}, {"object", body}, {"id", 2}}), "");
    EXPECT_TRUE(c.emotes->emotes[2].emoteObject->activeSelf());
    Json record;
    for (const auto& field : ScenarioActions::ObjectFields())
        field(c.humanoid->gameObject(), record);
    EXPECT_EQ(record["emote"], 2);

    // Ids 0 to 2 are the bubbles and 3 is the stop entry, so 4 is the first past the end. The next
    // two requests fail on an unused object number and on the services object, which is no
    // creature part.
    EXPECT_NE(f.Run({{"do", "emote"}, {"object", body}, {"id", 4}}), "");
    EXPECT_NE(f.Run({{"do", "emote"}, {"object", 9999}, {"id", 0}}), "");
    EXPECT_NE(f.Run({{"do", "control"}, {"object", f.controller->gameObject().number()}}), "");
    EXPECT_TRUE(c.emotes->emotes[2].emoteObject->activeSelf());
}

}  // namespace
}  // namespace qb::test
