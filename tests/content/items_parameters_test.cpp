// The items whose context menus edit a parameter: the switch's label and colour (the colour
// follows onto the thrown-lever overlay, so on and off look alike), and the oil lantern's light
// colour, and the timer bomb's countdown.
#include <gtest/gtest.h>

#include "content/items/explosive_catalogue.h"
#include "content/items/signal_items.h"
#include "items_world.h"
#include "machines/parameter_behaviour.h"
#include "machines/signal_source.h"
#include "platform/render/light_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "weapons/bomb_behaviour.h"

namespace qb::test {
namespace {

// The text must match exactly, capitals included. The item needs a PhysicalBehaviour on its root
// object, as the entries are read straight from it.
bool HasEntry(const GameObject& item, const char* text) {
    for (const StartButtons& b : item.GetComponent<PhysicalBehaviour>()->contextButtons)
        if (b.buttonText == text) return true;
    return false;
}

TEST(SwitchParameterTest, LabelShowsOnTheSwitchAndTheColourPaintsBothLooks) {
    ItemsWorld world;
    // The switch's template must be registered before Instantiate looks it up by name.
    RegisterSignalContent();
    GameObject* device = world.scene.Instantiate("Switch", {0, 0.5f});
    ASSERT_NE(device, nullptr);
    world.Run(0.1f);
    EXPECT_TRUE(HasEntry(*device, "Change label"));
    EXPECT_TRUE(HasEntry(*device, "Change color"));
    auto& parameter = *device->GetComponent<ParameterBehaviour>();
    // The signal source must point at this very component, so edits made here are the ones it
    // sees.
    EXPECT_EQ(device->GetComponent<SignalSource>()->parameterBehaviour.Get(), &parameter);
    parameter.ChangeString("Door 1");
    // No frame runs between the edit and the check, so ChangeString itself has to update the
    // display. The colour checks below rest on the same rule.
    EXPECT_EQ(parameter.stringDisplayText.Get()->text, "Door 1");
    const Color blue{0.2f, 0.4f, 1, 1};
    parameter.ChangeColor(blue);
    EXPECT_EQ(device->GetComponent<SpriteRenderer>()->color, blue);
    // The overlay has its own renderer. If only the device were painted, throwing the lever would
    // show the old colour.
    GameObject* lit = device->GetComponent<SignalSource>()->indicator.Get();
    EXPECT_EQ(lit->GetComponent<SpriteRenderer>()->color, blue);
}

TEST(OilLanternParameterTest, ColourPaintsTheFlameLight) {
    ItemsWorld world;
    GameObject* lantern = world.scene.Instantiate("Oil Lantern", {0, 0.5f});
    ASSERT_NE(lantern, nullptr);
    world.Run(0.1f);
    EXPECT_TRUE(HasEntry(*lantern, "Change color"));
    auto& parameter = *lantern->GetComponent<ParameterBehaviour>();
    Light2D* light = parameter.lightToChangeColor.Get();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(parameter._color, light->color);  // the picker opens on the warm lamplight
    parameter.ChangeColor({0, 1, 0, 1});
    EXPECT_EQ(light->color, Color(0, 1, 0, 1));
    // White leaves the picture's own colours as drawn. Unlike on the switch, ChangeColor here goes
    // to the light and must not tint the body.
    EXPECT_EQ(lantern->GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST(TimerBombParameterTest, ChangeTimerSetsTheCountdownInWholeSecondsFromOne) {
    ItemsWorld world;
    RegisterExplosiveCatalogue();
    GameObject* bomb = world.scene.Instantiate("Timer Bomb", {0, 0.5f});
    ASSERT_NE(bomb, nullptr);
    world.Run(0.1f);
    EXPECT_TRUE(HasEntry(*bomb, "Change Timer"));
    auto& parameter = *bomb->GetComponent<ParameterBehaviour>();
    auto& charge = *bomb->GetComponent<BombBehaviour>();
    // The display is fetched once and its text read again after each edit, so edits must change
    // this same renderer, not replace it.
    const TextRenderer* display = charge.timerText.Get();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text, "0:10");
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The typed value is text in seconds: 75 is 60 + 15 and shows 1:15, while 0.2 lies under the
    // least value of one second and shows 0:01. All cases edit the same bomb, so each must replace
    // the time before it, not add to it.
    for (const Case c : {Case{"75", "1:15"}, Case{"0.2", "0:01"}, Case{"90", "1:30"}}) {
        parameter.ChangeFloat(c.typed);
        EXPECT_EQ(display->text, c.shown) << c.typed;
    }
    EXPECT_FALSE(charge.isInteracted) << "editing does not start the countdown";
}

}  // namespace
}  // namespace qb::test
