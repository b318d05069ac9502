// The parameter action and dump: a value named as its menu entry names it goes through the
// same dialogue or picker a player uses, and a refused value leaves the item as it was.
#include "machines/parameter_scenario_actions.h"

#include <gtest/gtest.h>

#include "common/dialogue_manager.h"
#include "machines/color_picker_manager.h"
#include "machines/parameter_behaviour.h"
#include "platform/harness/scenario_actions.h"
#include "platform/render/sprite_renderer.h"
#include "tools/tools_fixture.h"

namespace qb::test {
namespace {

// A crate with a number "Timer" (1 to 60), a text "Label" and a colour, counting number events.
struct ParameterActionFixture : ToolsFixture {
    ParameterActionFixture() : context{scene, [] {}, [this](float s) { Frames(s); }} {
        RegisterParameterScenarioActions();
        GameObject& crate = Crate({0, 0.5f});
        Scene::BuildScope build(scene);
        GameObject& services = scene.CreateObject("Services");
        dialogue = &services.AddComponent<DialogueManager>();
        services.AddComponent<ColorPickerManager>();
        auto& sprite = crate.AddComponent<SpriteRenderer>();
        parameter = &crate.AddComponent<ParameterBehaviour>();
        parameter->spriteToChangeColor = &sprite;
        parameter->hasFloatParameter = parameter->hasStringParameter = true;
        parameter->hasColorParameter = true;
        parameter->floatChangingText = "Timer";
        parameter->stringChangingText = "Label";
        parameter->minValue = 1;
        parameter->maxValue = 60;
        parameter->_float = 10;
        parameter->onFloatChanged.AddListener([this] { ++numberEvents; });
        Frame();
    }
    std::string Set(Json action) {
        action["do"] = "parameter";
        action["object"] = parameter->gameObject().number();
        return ScenarioActions::Run("parameter", context, action);
    }
    Json Dump() const {
        Json record;
        for (const auto& field : ScenarioActions::ObjectFields())
            field(parameter->gameObject(), record);
        return record;
    }

    ScenarioContext context;
    DialogueManager* dialogue = nullptr;
    ParameterBehaviour* parameter = nullptr;
    int numberEvents = 0;
};

TEST(ParameterScenarioActionsTest, NamedValuesGoThroughTheDialogueAndShowInTheDump) {
    ParameterActionFixture f;
    EXPECT_EQ(f.Set({{"name", "timer"}, {"value", 90}}), "");  // clamped as the box clamps
    EXPECT_EQ(f.Set({{"name", "Label"}, {"value", "Door"}}), "");
    EXPECT_EQ(f.Set({{"name", "Color"}, {"value", {0, 1, 0}}}), "");
    EXPECT_FALSE(f.dialogue->IsOpen());
    EXPECT_EQ(f.numberEvents, 1);
    const Json dump = f.Dump();
    ASSERT_TRUE(dump.contains("parameters"));
    EXPECT_EQ(dump["parameters"], Json::parse(R"({"Timer": 60.0, "Label": "Door",
                                                   "color": [0.0, 1.0, 0.0]})"));
    EXPECT_EQ(dump["parameter"]["float"], 60.0);  // the keyed view stays
    EXPECT_EQ(f.Set({{"float", 5}}), "");         // and so does the keyed form
    EXPECT_FLOAT_EQ(f.parameter->_float, 5);
}

TEST(ParameterScenarioActionsTest, RefusedValuesChangeNothingAndSayWhy) {
    const Json refused[] = {
        {{"name", "Timer"}, {"value", "ten"}},           // wrong kind
        {{"name", "Timer"}, {"value", 1234567}},         // more characters than the box takes
        {{"name", "Label"}, {"value", "far too long"}},  // over the text's length limit
        {{"name", "color"}, {"value", {2, 0, 0}}},       // past the colour's range
        {{"name", "Fuse"}, {"value", 3}},                // no such parameter
        {{"name", "Timer"}},                             // nothing to set
    };
    for (const Json& action : refused) {
        SCOPED_TRACE(action.dump());
        ParameterActionFixture f;
        const Json before = f.Dump();
        EXPECT_NE(f.Set(action), "");
        EXPECT_EQ(f.Dump(), before);
        EXPECT_EQ(f.numberEvents, 0);
        EXPECT_FALSE(f.dialogue->IsOpen());
    }
}

}  // namespace
}  // namespace qb::test
