// The cable scenario actions: a cable drawn by "wire" and deleted by "removewire" through real
// touches, the dump's "wire" and "signal" records, and bad actions refused by name.
#include "machines/machine_scenario_actions.h"

#include <gtest/gtest.h>

#include "platform/harness/scenario_actions.h"
#include "wires_fixture.h"

namespace qb::test {
namespace {

// Lets every registered object field write into one record. Fields that do not concern the object
// add nothing the tests look at.
Json Record(const GameObject& object) {
    Json record = Json::object();
    for (const ObjectDumpField& field : ScenarioActions::ObjectFields()) field(object, record);
    return record;
}

TEST(MachineScenarioActionsTest, WireDrawsAPulseCableAndRemoveWireDeletesIt) {
    RegisterMachineScenarioActions();
    WiresFixture f;
    SignalSource& source = f.Switch({-2, 0.5f});
    int activations = 0;
    Interactable& lamp = f.Target({2, 0.5f}, activations);
    // Unlike a context with empty callbacks, this one advances the fixture's frames, so the
    // touches that draw the cable can play out over time.
    ScenarioContext context{f.scene, [] {}, [&](float s) { f.Frames(s); }};
    EXPECT_EQ(ScenarioActions::Run(
                  "wire", context,
                  Json::parse(R"({"do": "wire", "cable": 3, "from": [-2, 0.5], "to": [2, 0.5]})")),
              "");
    WireBehaviour* cable = f.LastCable();
    ASSERT_NE(cable, nullptr);
    // Turned before the records are read, which is why both show "on" as true. The single
    // activation shows that the cable carried the signal to the lamp.
    source.TurnSignal();
    EXPECT_EQ(activations, 1);
    // Object numbers are given out by the scene, so the expected record is built from them and not
    // written out.
    const int from = source.gameObject().number(), to = lamp.gameObject().number();
    EXPECT_EQ(Record(cable->gameObject())["wire"],
              Json::parse("{\"kind\": 3, \"signal\": true, \"from\": " + std::to_string(from) +
                          ", \"to\": " + std::to_string(to) + ", \"on\": true}"));
    EXPECT_EQ(Record(source.gameObject())["signal"], Json::parse(R"({"on": true})"));

    Json remove = {{"do", "removewire"}, {"object", cable->gameObject().number()}};
    EXPECT_EQ(ScenarioActions::Run("removewire", context, remove), "");
    EXPECT_EQ(f.LastCable(), nullptr);
    // The same request again: its number no longer names an object, which must give an error text.
    EXPECT_NE(ScenarioActions::Run("removewire", context, remove), "");  // gone now

    // The first text has a cable kind that is refused, the second a "from" point with one
    // coordinate instead of two.
    for (const char* bad : {R"({"do": "wire", "cable": 9, "from": [0, 0], "to": [1, 1]})",
                            R"({"do": "wire", "cable": 0, "from": [0], "to": [1, 1]})"})
        EXPECT_NE(ScenarioActions::Run("wire", context, Json::parse(bad)), "") << bad;
}

}  // namespace
}  // namespace qb::test
