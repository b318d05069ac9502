// The selection scenario actions on a small world: the gestures reach the tools through the
// real input, the dump reports the selection and the menu, and failures name what went wrong.
#include <gtest/gtest.h>

#include "platform/harness/scenario_actions.h"
#include "tools/drag_tool.h"
#include "tools/selecting_fixture.h"
#include "tools/selection_scenario_actions.h"

namespace qb {
namespace {

using test::SelectionFixture;

class SelectionScenarioTest : public ::testing::Test, public SelectionFixture {
  protected:
    // The base fixture is built first, so the scene and its services already exist here.
    // Registration has to come before Run and the two dump helpers, which look everything up in
    // the ScenarioActions registry.
    SelectionScenarioTest() { RegisterSelectionScenarioActions(); }
    // The returned string is empty on success and holds the failure text otherwise. The context's
    // wait callback steps this fixture's own frames, so the seconds an action waits become whole
    // 1/60 s frames: 0.35 s runs 21.
    std::string Run(const Json& action) {
        ScenarioContext context{scene, [] {}, [this](float seconds) { Wait(seconds); }};
        return ScenarioActions::Run(action["do"].get<std::string>(), context, action);
    }
    // Runs every registered scene field over one shared object, so each adds its own keys, such as
    // selection and contextMenu, beside the others.
    Json SceneDump() {
        Json dump = Json::object();
        for (const auto& field : ScenarioActions::SceneFields()) field(scene, dump);
        return dump;
    }
    static Json ObjectDump(const GameObject& object) {
        Json record = Json::object();
        for (const auto& field : ScenarioActions::ObjectFields()) field(object, record);
        return record;
    }
};

TEST_F(SelectionScenarioTest, SelectMenuAndDeselectAsTheDumpShowsThem) {
    GameObject& a = Crate({-1, 3});
    GameObject& b = Crate({3, 3});
    // The rectangle spans x -2 to 0 and y 2 to 4, so a's origin at (-1, 3) is inside and b's at x
    // = 3 is not.
    EXPECT_EQ(Run({{"do", "select"}, {"from", {-2, 4}}, {"to", {0, 2}}}), "");
    EXPECT_EQ(ObjectDump(a)["selected"], true);
    EXPECT_EQ(ObjectDump(b)["selected"], false);
    EXPECT_EQ(SceneDump()["selection"], Json::array({a.number()}));

    // Without a button the action leaves the menu open for the dump to read; pressing Freeze below
    // closes it.
    EXPECT_EQ(Run({{"do", "menu"}, {"object", b.number()}}), "");
    Json menu = SceneDump()["contextMenu"];
    EXPECT_EQ(menu["open"], true);
    EXPECT_EQ(menu["object"], b.number());
    EXPECT_EQ(menu["buttons"][2], "Freeze");

    // Freeze from b's menu acts on the selection, a.
    EXPECT_EQ(Run({{"do", "menu"}, {"object", b.number()}, {"button", "Freeze"}}), "");
    EXPECT_EQ(a.GetComponent<Rigidbody>()->bodyType(), BodyType::Static);
    EXPECT_EQ(b.GetComponent<Rigidbody>()->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(SceneDump()["contextMenu"]["open"], false);

    EXPECT_EQ(Run({{"do", "deselect"}}), "");
    EXPECT_EQ(SceneDump()["selection"], Json::array());
}

TEST_F(SelectionScenarioTest, FailuresSayWhatHappened) {
    GameObject& crate = Crate({0, 3});
    // Static state outlives this test's scene, so it is cleared again right after the action.
    DragTool::draggedObject = crate;  // the press went to the drag tool
    std::string onObject = Run({{"do", "select"}, {"from", {0, 3}}, {"to", {2, 2}}});
    DragTool::draggedObject = nullptr;
    EXPECT_NE(onObject.find("opened no selection rectangle"), std::string::npos) << onObject;
    std::string missing = Run({{"do", "menu"}, {"object", crate.number()}, {"button", "Explode"}});
    EXPECT_NE(missing.find("no button \"Explode\""), std::string::npos) << missing;
    EXPECT_NE(missing.find("\"Freeze\", \"Flip\""), std::string::npos) << missing;
    EXPECT_NE(Run({{"do", "menu"}, {"object", 9999}}).find("no object"), std::string::npos);
    // A missing field is reported by name in the returned text.
    EXPECT_NE(Run({{"do", "select"}, {"from", {0, 3}}}).find("\"to\""), std::string::npos);
}

}  // namespace
}  // namespace qb
