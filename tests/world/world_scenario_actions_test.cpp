// The world's scenario actions drive the same paths a player does (inventory drag, dialogue
// box, clock buttons), and the dump reports the registry with dead entries as -1.
#include "world/world_scenario_actions.h"

#include <gtest/gtest.h>

#include "platform/harness/scenario_actions.h"
#include "world/interactable.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

// Sends JSON actions through the registered scenario handlers and checks the outcome in the JSON
// dump. Do finds the handler by the action's "do" field, runs it and steps a frame; Dump and
// ObjectRecord then collect what the registered field writers report. An empty string from Do
// means success, and any other text is the error. The world member must stay declared before
// context, which is initialised with the world's scene.
class ScenarioTest : public ::testing::Test {
  protected:
    ScenarioTest() : context{world.scene, [] {}, [this](float seconds) { Run(seconds); }} {
        RegisterWorldScenarioActions();
        world.Frame();
    }
    std::string Do(const char* json) {
        Json action = Json::parse(json);
        const ScenarioAction* handler = ScenarioActions::Find(action["do"].get<std::string>());
        if (!handler) return "unknown action";
        std::string error = (*handler)(context, action);
        // The frame runs even after an error, so queued work such as destruction is finished
        // before the test looks at the scene.
        world.Frame();
        return error;
    }
    Json Dump() {
        Json dump;
        // All writers add to the same JSON object, so their keys must differ from one another.
        for (auto& field : ScenarioActions::SceneFields()) field(world.scene, dump);
        return dump;
    }
    Json ObjectRecord(const GameObject& object) {
        Json record;
        for (auto& field : ScenarioActions::ObjectFields()) field(object, record);
        return record;
    }
    void Run(float seconds) {
        // Rounds up to whole frames: 0.04 seconds steps three times, at t = 0, 0.017 and 0.033.
        // Zero or less steps none.
        for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame();
    }
    GameObject* Newest(const char* name) {
        GameObject* found = nullptr;
        // Later matches overwrite earlier ones, so the last in scene order wins. Objects queued
        // for destruction are passed over, and null means that none is left.
        for (auto& o : world.scene.objects())
            if (o->name == name && !o->isDestroyQueued()) found = o.get();
        return found;
    }

    WorldFixture world;
    ScenarioContext context;
};

TEST_F(ScenarioTest, SpawnByIdGoesThroughTheInventoryAndFlipsForThatSpawnOnly) {
    EXPECT_EQ(Do(R"({"do": "spawn", "item": 1001, "at": [2, 3], "flipped": true})"), "");
    GameObject* crate = Newest("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_FLOAT_EQ(crate->transform().position().x, 2);
    EXPECT_NEAR(crate->transform().position().y, 3, 0.05f);  // one frame of falling
    // A flipped object shows as a negative x scale.
    EXPECT_LT(crate->transform().localScale().x, 0);
    EXPECT_FALSE(world.spawner->isFlipped) << "the flip side is restored after the spawn";
    EXPECT_EQ(ObjectRecord(*crate)["itemId"], kCrateId);
    EXPECT_EQ(Dump()["registry"]["createdObjects"], Json::array({crate->number()}));

    // An unknown id must report an error and add nothing: the count of 2 below is the crate and
    // the lamp, the latter found by its prefab name instead of an id.
    EXPECT_NE(Do(R"({"do": "spawn", "item": 4242})"), "");
    EXPECT_EQ(Do(R"({"do": "spawn", "item": "test/lamp", "at": [0, 0]})"), "");
    EXPECT_EQ(Dump()["registry"]["allObjects"].size(), 2u);
}

TEST_F(ScenarioTest, DeadEntriesShowAsMinusOne) {
    GameObject& splinter = world.scene.CreateObject("Splinter");
    // Debris is listed in both allObjects and createdDebris. Added before the crate, the splinter
    // takes index 0, where the -1 is expected.
    ActionManager::AddDebris(splinter);
    Do(R"({"do": "spawn", "item": 1001, "at": [0, 0]})");
    world.scene.Destroy(splinter);
    world.Frame();
    Json registry = Dump()["registry"];
    EXPECT_EQ(registry["allObjects"][0], -1);
    EXPECT_EQ(registry["createdDebris"], Json::array({-1}));
    EXPECT_EQ(Do(R"({"do": "undo"})"), "");
    EXPECT_EQ(Dump()["registry"]["allObjects"].size(), 1u);
}

TEST_F(ScenarioTest, ClearWaitsForTheAnswerUnlessConfirmed) {
    Do(R"({"do": "spawn", "item": 1001, "at": [0, 0]})");
    EXPECT_EQ(Do(R"({"do": "clear"})"), "");
    EXPECT_TRUE(world.dialogue->IsOpen());
    EXPECT_EQ(Dump()["registry"]["allObjects"].size(), 1u);
    // Declining closes the question, so the confirmed clear that follows starts without an open
    // dialogue.
    world.dialogue->PressButton(DialogueManager::kNegativeButton);

    EXPECT_EQ(Do(R"({"do": "clear", "confirm": true})"), "");
    EXPECT_FALSE(world.dialogue->IsOpen());
    EXPECT_TRUE(Dump()["registry"]["allObjects"].empty());
    EXPECT_EQ(Newest("Crate"), nullptr);
}

TEST_F(ScenarioTest, TimeActionsShowThePercentage) {
    Do(R"({"do": "slowmo"})");
    EXPECT_EQ(Dump()["timePercent"], "20\n%");
    Do(R"({"do": "pause"})");
    EXPECT_EQ(Dump()["timePercent"], "0\n%");
    // The clock's own button would toggle back to running here; the pause action must not. The
    // later resume goes to 100, not to the 20 from before the pause.
    Do(R"({"do": "pause"})");
    EXPECT_EQ(Dump()["timePercent"], "0\n%") << "pause twice stays paused";
    Do(R"({"do": "resume"})");
    EXPECT_EQ(Dump()["timePercent"], "100\n%");
}

TEST_F(ScenarioTest, InteractAndSearch) {
    GameObject& device = world.scene.CreateObject("Device");
    int activations = 0;
    device.AddComponent<Interactable>().onInteract.AddListener([&] { ++activations; });
    std::string action = R"({"do": "interact", "object": )" + std::to_string(device.number()) + "}";
    EXPECT_EQ(Do(action.c_str()), "");
    EXPECT_EQ(activations, 1);
    device.SetActive(false);
    // An inactive target is still a successful action with no error text, unlike the unknown
    // object number below.
    EXPECT_EQ(Do(action.c_str()), "");
    EXPECT_EQ(activations, 1) << "an inactive object is not activated";
    EXPECT_NE(Do(R"({"do": "interact", "object": 99999})"), "");

    // Upper case "LA" finds "Lamp", so the search ignores case; neither the crate's nor the
    // melon's names contain those letters.
    EXPECT_EQ(Do(R"({"do": "search", "text": "LA"})"), "");
    EXPECT_EQ(Dump()["search"], Json::array({kLampId}));
}

}  // namespace
}  // namespace qb::test
