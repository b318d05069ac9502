// The pin and resize scenario actions: they act through the real tools, and the dump reports the
// pins and what a resize changed.
#include "tools/pin_scenario_actions.h"

#include <gtest/gtest.h>

#include "platform/harness/scenario_actions.h"
#include "platform/physics/physics_world.h"
#include "tools/resizer.h"
#include "tools_fixture.h"

namespace qb::test {
namespace {

// Runs the pin and resize actions by name from JSON, as a scenario would, and reads the results
// back from the scene and object dumps. The fixture registers the actions, supplies the context
// they run in and collects the dump fields. An action returns an empty string on success and a
// message on failure.
struct PinScenarioWorld : ToolsFixture {
    PinScenarioWorld() {
        RegisterPinScenarioActions();
        // Without gravity the crate does not fall once the test lets time run again.
        scene.System<PhysicsWorld>().SetGravity({0, 0});
    }
    std::string Run(const Json& action) {
        // Actions that need time to pass advance this fixture's own frames through the last
        // callback.
        ScenarioContext context{scene, [] {}, [this](float seconds) { Frames(seconds); }};
        return ScenarioActions::Run(action["do"].get<std::string>(), context, action);
    }
    Json SceneDump() {
        Json dump = Json::object();
        // Each registered field adds its own keys, so "pins" is simply absent while there are
        // none.
        for (const auto& field : ScenarioActions::SceneFields()) field(scene, dump);
        return dump;
    }
    static Json ObjectDump(const GameObject& object) {
        Json record = Json::object();
        for (const auto& field : ScenarioActions::ObjectFields()) field(object, record);
        return record;
    }
};

TEST(PinScenarioActionsTest, PinAndResizeActThroughTheToolsAndShowInTheDump) {
    PinScenarioWorld w;
    w.Pause();
    GameObject& beam = w.Crate({0, 3}, {4, 0.5f});
    GameObject& crate = w.Crate({1.5f, 3});
    EXPECT_FALSE(w.SceneDump().contains("pins"));

    EXPECT_EQ(w.Run({{"do", "pin"}, {"at", {1.2f, 3}}, {"unbreakable", true}}), "");
    Json pins = w.SceneDump()["pins"];
    ASSERT_EQ(pins.size(), 1u);
    // The pin at x = 1.2 lies 0.3 from the crate's centre and 1.2 from the beam's, and the nearer
    // object is listed first.
    EXPECT_EQ(pins[0]["pin"]["joins"], Json::array({crate.number(), beam.number()}));
    EXPECT_EQ(pins[0]["pin"]["unbreakable"], true);
    EXPECT_EQ(w.tools().selectedTool, ToolKind::Move);  // the tool in use before came back

    w.scene.time().timeScale = 1;
    EXPECT_EQ(
        w.Run(
            {{"do", "resize"}, {"object", crate.number()}, {"handle", "uniform"}, {"by", {1, 0}}}),
        "");
    w.Frames(0.1f);
    Json record = PinScenarioWorld::ObjectDump(crate);
    // Dragging the uniform handle by 1 along x takes both sides from 1 to 2, and the mass reads 4,
    // matching the 2 x 2 area.
    EXPECT_EQ(record["scale"], Json::array({2.0, 2.0}));
    EXPECT_EQ(record["mass"], 4.0);
    EXPECT_EQ(record["colliderSize"], Json::array({2.0, 2.0}));
    EXPECT_TRUE(Resizer::Instance->IsShown());

    // An unknown handle name, like a position that is not a pair of numbers, is reported as text.
    EXPECT_NE(
        w.Run({{"do", "resize"}, {"object", crate.number()}, {"handle", "depth"}, {"by", {1, 0}}}),
        "");
    EXPECT_NE(w.Run({{"do", "pin"}, {"at", "here"}}), "");
}

}  // namespace
}  // namespace qb::test
