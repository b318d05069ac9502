// Item parameters worked the way a player works them: the "Change" entries in the item's menu,
// numbers and texts answered in the dialogue box, colours dragged in the picker, and the values
// a contraption load puts back.
#include "machines/parameter_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/dialogue_manager.h"
#include "creatures/destruction_behaviour.h"
#include "machines/color_picker_manager.h"
#include "platform/render/light_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "tools/tools_fixture.h"
#include "weapons/bomb_behaviour.h"

namespace qb::test {
namespace {

// Colours that went through the picker's hue, saturation and value come back within rounding.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f &&
           std::fabs(a.b - b.b) < 1e-5f && std::fabs(a.a - b.a) < 1e-5f;
}

// A tools scene with a dialogue box and a colour picker. A test builds an item with Item, runs a
// frame so that its menu entries are in place, then works it through PressEntry or EnterNumber and
// the two managers.
struct ParameterFixture : ToolsFixture {
    ParameterFixture() {
        Scene::BuildScope build(scene);
        GameObject& services = scene.CreateObject("Services");
        dialogue = &services.AddComponent<DialogueManager>();
        picker = &services.AddComponent<ColorPickerManager>();
    }

    // A crate with a sprite and a parameter that `setup` configures before the first frame.
    ParameterBehaviour& Item(const std::function<void(ParameterBehaviour&)>& setup) {
        GameObject& crate = Crate({0, 0.5f});
        // Stays open until the function returns, so the components are added and `setup` has run
        // before the build ends.
        Scene::BuildScope build(scene);
        auto& sprite = crate.AddComponent<SpriteRenderer>();
        auto& parameter = crate.AddComponent<ParameterBehaviour>();
        // Set before `setup` runs, so a test can replace or clear this target there.
        parameter.spriteToChangeColor = &sprite;
        setup(parameter);
        return parameter;
    }

    // Presses the item's "Change <name>" entry.
    void PressEntry(ParameterBehaviour& parameter, const std::string& text) {
        auto& buttons = parameter.gameObject().GetComponent<PhysicalBehaviour>()->contextButtons;
        auto it = std::find_if(buttons.begin(), buttons.end(),
                               [&](const StartButtons& b) { return b.buttonText == text; });
        // A failed ASSERT leaves only this helper, not the calling test. EnterNumber therefore
        // meets a missing entry again as a dialogue that is not open.
        ASSERT_NE(it, buttons.end()) << text;
        it->onClick.Invoke();
    }

    // Opens the number dialogue, types `typed` and applies it.
    void EnterNumber(ParameterBehaviour& parameter, const char* typed) {
        // The entry is found by its full caption, so floatChangingText must still be what it was
        // when the menu was built.
        PressEntry(parameter, "Change " + parameter.floatChangingText);
        ASSERT_TRUE(dialogue->IsOpen());
        // TypeText refuses what the box does not accept, so `typed` has to pass its filter even
        // where the value is out of range.
        ASSERT_TRUE(dialogue->TypeText(typed)) << typed;
        ASSERT_TRUE(dialogue->PressButton(DialogueManager::kPositiveButton));
    }

    DialogueManager* dialogue = nullptr;
    ColorPickerManager* picker = nullptr;
};

TEST(ParameterBehaviourTest, EnteredNumbersAreClampedToTheRange) {
    struct Case {
        float min, max;
        const char* typed;
        float expected;
    };
    const Case cases[] = {
        {1, -1, "0.2", 1},      // below the floor
        {1, -1, "5000", 5000},  // -1: no ceiling
        {0, 10, "12", 10},      // above the ceiling
        {0, 10, "-3", 0},      {0, 10, "7.5", 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new scene for each row, so the start value and the event count do not carry over.
        ParameterFixture f;
        int events = 0;
        ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
            p.hasFloatParameter = true;
            p.minValue = c.min;
            p.maxValue = c.max;
            // Differs from every expected result, so a row cannot pass because the value was
            // simply left alone.
            p._float = 3;
            p.onFloatChanged.AddListener([&events] { ++events; });
        });
        f.Frame();
        f.EnterNumber(parameter, c.typed);
        EXPECT_FLOAT_EQ(parameter._float, c.expected);
        // Clamping does not raise a second event: one entry, one call.
        EXPECT_EQ(events, 1);
    }
}

TEST(ParameterBehaviourTest, TextThatIsNoNumberKeepsTheValueAndStillTellsTheItem) {
    ParameterFixture f;
    int events = 0;
    ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
        p.hasFloatParameter = true;
        p.floatChangingText = "Timer";
        p._float = 4;
        p.onFloatChanged.AddListener([&events] { ++events; });
    });
    f.Frame();
    f.PressEntry(parameter, "Change Timer");
    EXPECT_EQ(f.dialogue->text(), "Enter a Timer");
    // The whole number 4 is shown without decimals.
    EXPECT_EQ(f.dialogue->GetValueFromInputField(), "4");
    // The box takes only decimals within the character limit.
    EXPECT_FALSE(f.dialogue->TypeText("abc"));
    // Every character is a valid digit here, so it is the length of seven that is refused.
    EXPECT_FALSE(f.dialogue->TypeText("1234567"));
    // The box lets these through, since each can be the start of a decimal number, but none of
    // them is a number yet. Applying them keeps the 4 and still raises the event.
    for (const char* notANumber : {"", "-", "."}) {
        SCOPED_TRACE(notANumber);
        f.PressEntry(parameter, "Change Timer");
        ASSERT_TRUE(f.dialogue->TypeText(notANumber));
        f.dialogue->PressButton(DialogueManager::kPositiveButton);
        EXPECT_FLOAT_EQ(parameter._float, 4);
    }
    // Called directly, past the dialogue. Common number parsers read "inf" as infinity, and such a
    // value must not become the parameter.
    parameter.ChangeFloat("inf");  // a scenario's text is not filtered by the box
    EXPECT_FLOAT_EQ(parameter._float, 4);
    // Three from the loop and one from the direct call; the refused TypeText calls raised none.
    EXPECT_EQ(events, 4);
    // Cancel changes nothing and tells nobody.
    f.PressEntry(parameter, "Change Timer");
    f.dialogue->TypeText("9");
    f.dialogue->PressButton(DialogueManager::kNegativeButton);
    EXPECT_FLOAT_EQ(parameter._float, 4);
    EXPECT_EQ(events, 4);
}

TEST(ParameterBehaviourTest, EntriesTakeTheirPlacesAmongTheItemsOwn) {
    struct Case {
        bool number, text, colour;
        std::vector<std::pair<std::string, bool>> expected;  // text, separator after it
    };
    // The number entry goes in front of the item's own entry, text and colour behind it. The
    // number entry has a separator after it; without a number, the first of text and colour gets
    // it instead. With all three, only the number entry has one.
    const Case cases[] = {
        {true, false, true, {{"Change Force", true}, {"Own", false}, {"Change color", false}}},
        {false, true, true, {{"Own", false}, {"Change Text", true}, {"Change color", false}}},
        {false, false, true, {{"Own", false}, {"Change color", true}}},
        {true,
         true,
         true,
         {{"Change Force", true}, {"Own", false}, {"Change Text", false}, {"Change color", false}}},
    };
    for (const Case& c : cases) {
        ParameterFixture f;
        ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
            p.hasFloatParameter = c.number;
            p.hasStringParameter = c.text;
            p.hasColorParameter = c.colour;
            StartButtons own;
            own.buttonText = "Own";
            // Added during set-up, so it is already in the menu when the parameter places its
            // entries on the first frame.
            p.gameObject().GetComponent<PhysicalBehaviour>()->contextButtons.push_back(own);
        });
        f.Frame();
        const auto& buttons =
            parameter.gameObject().GetComponent<PhysicalBehaviour>()->contextButtons;
        ASSERT_EQ(buttons.size(), c.expected.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(buttons[i].buttonText);
            EXPECT_EQ(buttons[i].buttonText, c.expected[i].first);
            EXPECT_EQ(buttons[i].createBorder, c.expected[i].second);
            // The remaining checks are about the parameter's entries; the item's own entry keeps
            // whatever place it was given.
            if (buttons[i].buttonText == "Own") continue;
            EXPECT_TRUE(buttons[i].customSiblingIndex);
            EXPECT_EQ(buttons[i].siblingIndex, 0);
        }
    }
}

TEST(ParameterBehaviourTest, CopiedItemEditsItselfNotTheOriginal) {
    ParameterFixture f;
    ParameterBehaviour& original = f.Item([](ParameterBehaviour& p) {
        p.hasFloatParameter = true;
        p.hasColorParameter = true;
        // High enough that the 50 typed below is not cut by the range.
        p.maxValue = 100;
        p._float = 5;
    });
    f.Frame();
    GameObject& copyObject = f.scene.Clone(original.gameObject(), Vec2{3, 0.5f}, 0);
    f.Frame();
    auto& copy = *copyObject.GetComponent<ParameterBehaviour>();
    // One entry for the number and one for the colour. Entries added again on top of copied ones
    // would make four.
    EXPECT_EQ(copyObject.GetComponent<PhysicalBehaviour>()->contextButtons.size(), 2u);
    // Pressed in the copy's menu: a callback still bound to the item it was copied from would
    // change the original's 5.
    f.EnterNumber(copy, "50");
    EXPECT_FLOAT_EQ(copy._float, 50);
    EXPECT_FLOAT_EQ(original._float, 5);
}

TEST(ParameterBehaviourTest, TextIsLimitedAndShownOnTheLabel) {
    ParameterFixture f;
    TextRenderer* label = nullptr;
    ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
        p.hasStringParameter = true;
        p.stringChangingText = "Label";
        p._string = "Lamp";
        label = &p.gameObject().AddComponent<TextRenderer>();
        p.stringDisplayText = label;
    });
    f.Frame();
    // The first frame has put the start text on the label, before any edit.
    EXPECT_EQ(label->text, "Lamp");
    f.PressEntry(parameter, "Change Label");
    EXPECT_EQ(f.dialogue->text(), "Enter a Label");
    EXPECT_FALSE(f.dialogue->TypeText("Garages"));  // 6 + 1 characters
    // Exactly six characters, the longest text the box takes.
    EXPECT_TRUE(f.dialogue->TypeText("Door 2"));
    f.dialogue->PressButton(DialogueManager::kPositiveButton);
    EXPECT_EQ(parameter._string, "Door 2");
    // Read with no frame in between, so applying the text must update the label directly.
    EXPECT_EQ(label->text, "Door 2");
}

TEST(ParameterBehaviourTest, ColourPaintsOnlyTheFirstTargetThereIs) {
    ParameterFixture f;
    const Color red{1, 0, 0, 1};
    struct Targets {
        bool sprite, image;
    };
    // The order of preference is sprite, then image, then light. The light is always present, so
    // it may turn red only in the last case, where both others are unset.
    for (Targets t : {Targets{true, true}, Targets{false, true}, Targets{false, false}}) {
        SCOPED_TRACE(testing::Message() << t.sprite << t.image);
        SpriteRenderer *sprite = nullptr, *image = nullptr;
        PointLight2D* light = nullptr;
        int events = 0;
        ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
            // Kept before the reference is cleared, so the test can still see that the unused
            // sprite was not painted.
            sprite = p.spriteToChangeColor.Get();
            if (!t.sprite) p.spriteToChangeColor = nullptr;
            GameObject& screen = f.scene.CreateObject("Button frame", &p.transform());
            image = &screen.AddComponent<SpriteRenderer>();
            if (t.image) p.imageToChangeColor = image;
            GameObject& glow = f.scene.CreateObject("Light", &p.transform());
            light = &glow.AddComponent<PointLight2D>();
            p.lightToChangeColor = light;
            p.hasColorParameter = true;
            p.setColorInDestruction = true;
            p.destructionBehaviour = &p.gameObject().AddComponent<DestructionBehaviour>();
            p.onColorChanged.AddListener([&events] { ++events; });
        });
        f.Frame();
        parameter.ChangeColor(red);
        EXPECT_EQ(parameter._color, red);
        // Each line compares "is red" with "should be red", so it fails both when the chosen
        // target is missed and when another one is painted.
        EXPECT_EQ(sprite->color == red, t.sprite);
        EXPECT_EQ(image->color == red, !t.sprite && t.image);
        EXPECT_EQ(light->color == red, !t.sprite && !t.image);
        // The colour for the destruction particles is passed on whichever target was painted.
        EXPECT_EQ(parameter.destructionBehaviour->changedParticleColor, red);
        EXPECT_EQ(events, 1);
    }
}

TEST(ParameterBehaviourTest, CancelledPickerRestoresTheItemAndItsChildren) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        ParameterFixture f;
        const Color blue{0.2f, 0.3f, 1, 1}, childOwn{0.5f, 0.5f, 0.5f, 1};
        std::vector<ParameterBehaviour*> children;
        int parentEvents = 0, childEvents = 0;
        ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
            p.hasColorParameter = true;
            p._color = blue;
            p.spriteToChangeColor->color = blue;
            p.onColorChanged.AddListener([&parentEvents] { ++parentEvents; });
            for (int i = 0; i < 2; ++i) {
                GameObject& part = f.scene.CreateObject("Part", &p.transform());
                auto& child = part.AddComponent<ParameterBehaviour>();
                child.spriteToChangeColor = &part.AddComponent<SpriteRenderer>();
                // The first child shares the parent's blue and the second has its own grey. Only
                // the grey one can reveal a cancel that gives children the parent's colour instead
                // of their own.
                child.spriteToChangeColor->color = i == 0 ? blue : childOwn;
                child._color = child.spriteToChangeColor->color;
                child.onColorChanged.AddListener([&childEvents] { ++childEvents; });
                p.childSpriteRenders.emplace_back(child);
                children.push_back(&child);
            }
        });
        f.Frame();
        f.PressEntry(parameter, "Change color");
        ASSERT_TRUE(f.picker->isPickerShown);
        // The picker opens on the item's present colour. Near is used because the colour has been
        // through hue, saturation and value.
        EXPECT_TRUE(Near(f.picker->colorPickerBehaviour.CurrentColor(), blue));
        const Color drags[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
        for (Color c : drags) {
            ASSERT_TRUE(f.picker->PickColor(c));
            // Every move repaints at once, children included.
            EXPECT_TRUE(Near(parameter.spriteToChangeColor->color, c));
            EXPECT_TRUE(Near(children[1]->spriteToChangeColor->color, c));
            EXPECT_TRUE(Near(children[1]->_color, c));
        }
        // One event for each of the three drags, on the parent only. Children are repainted
        // without their own listeners being told, and the check after the button shows that this
        // holds for closing as well.
        EXPECT_EQ(parentEvents, 3);
        EXPECT_EQ(childEvents, 0);
        f.picker->PressButton(confirm ? ColorPickerManager::kConfirmButton
                                      : ColorPickerManager::kCancelButton);
        EXPECT_FALSE(f.picker->isPickerShown);
        // The last of the three drags, and so the colour that confirming keeps.
        const Color yellow{1, 1, 0, 1};
        EXPECT_TRUE(Near(parameter._color, confirm ? yellow : blue));
        EXPECT_TRUE(Near(parameter.spriteToChangeColor->color, confirm ? yellow : blue));
        EXPECT_TRUE(Near(children[0]->spriteToChangeColor->color, confirm ? yellow : blue));
        EXPECT_TRUE(Near(children[1]->spriteToChangeColor->color, confirm ? yellow : childOwn));
        EXPECT_TRUE(Near(children[1]->_color, confirm ? yellow : childOwn));
        EXPECT_EQ(childEvents, 0);
        // Once closed the picker paints nothing any more.
        EXPECT_FALSE(f.picker->PickColor({0, 0, 0, 1}));
        EXPECT_TRUE(Near(parameter._color, confirm ? yellow : blue));
        // What follows needs a confirmed colour to return to, so the cancel pass ends here.
        if (!confirm) continue;
        // The confirmed colour is what a later cancel goes back to.
        f.PressEntry(parameter, "Change color");
        f.picker->PickColor({0, 0, 1, 1});
        f.picker->PressButton(ColorPickerManager::kCancelButton);
        EXPECT_TRUE(Near(parameter._color, yellow));
        EXPECT_TRUE(Near(children[1]->_color, yellow));
    }
}

TEST(ParameterBehaviourTest, LoadedValuesStandAsSavedAndBeatRandomStartColours) {
    ParameterFixture f;
    int events = 0;
    const Color saved{0.1f, 0.6f, 0.3f, 1};
    ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
        p.hasFloatParameter = true;
        p.minValue = 1;
        p.maxValue = 10;
        p.hasColorParameter = true;
        p.randomStartColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        p.onFloatChanged.AddListener([&events] { ++events; });
        // Called before the first frame, so set-up must neither clamp the 25 to the maximum of 10
        // nor replace the colour with a random start colour. The alpha of 0 is passed on purpose
        // and must come out as 1.
        p.LoadSavedValues(25, "", Color{saved.r, saved.g, saved.b, 0});
    });
    f.Frame();
    EXPECT_FLOAT_EQ(parameter._float, 25);  // out of today's range, kept
    // Loading is not an edit, so listeners hear nothing.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(parameter._color, saved);  // alpha is not saved: 1
    EXPECT_EQ(parameter.spriteToChangeColor->color, saved);
    // prevColor is what cancelling the picker goes back to, so it has to follow the loaded colour.
    EXPECT_EQ(parameter.prevColor, saved);

    // Without a load one of the random start colours is picked, and cancel returns to it.
    ParameterBehaviour& fresh = f.Item([](ParameterBehaviour& p) {
        p.hasColorParameter = true;
        p.randomStartColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    });
    f.Frame();
    const Color start = fresh._color;
    // The pick is random, so the test accepts either of the two colours and then only asks that
    // prevColor agrees with it.
    EXPECT_TRUE(start == Color(1, 0, 0, 1) || start == Color(0, 0, 1, 1));
    EXPECT_EQ(fresh.prevColor, start);
}

TEST(ParameterBehaviourTest, EditedCountdownShowsOnTheBombAtOnce) {
    ParameterFixture f;
    TextRenderer* display = nullptr;
    ParameterBehaviour& parameter = f.Item([&](ParameterBehaviour& p) {
        p.hasFloatParameter = true;
        p.floatChangingText = "Timer";
        p._float = 5;
        auto& bomb = p.gameObject().AddComponent<BombBehaviour>();
        display = &p.gameObject().AddComponent<TextRenderer>();
        bomb.isTimer = true;
        bomb.timerText = display;
        // The link is needed both ways: the bomb gets at its parameter through this reference, and
        // the parameter at the bomb through the one set on the next line.
        bomb.parameterBehaviour = &p;
        p.bombBehaviour = &bomb;
    });
    f.Frame();
    // Five seconds, with the seconds padded to two digits.
    EXPECT_EQ(display->text, "0:05");
    f.EnterNumber(parameter, "90");
    // 90 seconds are 1 * 60 + 30. No frame runs between the entry and this check, so the edit
    // itself has to refresh the display.
    EXPECT_EQ(display->text, "1:30");
    EXPECT_EQ(parameter.bombBehaviour->timerValue, 90);
}

TEST(ColorPickerManagerTest, ButtonsRunTheirActionThenClose) {
    ParameterFixture f;
    std::vector<Color> heard;
    int confirmed = 0, cancelled = 0;
    // The buttons get their actions after the picker is opened. The callbacks hold references to
    // the locals above, which outlive every use of the picker here.
    f.picker->OpenPicker([&](Color c) { heard.push_back(c); }, {1, 0, 0, 1});
    f.picker->ConfigureButtons([&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_TRUE(heard.empty());  // opening does not report the start colour
    f.picker->PickColor({0, 1, 0, 1});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(f.picker->PressButton(ColorPickerManager::kConfirmButton));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(f.picker->isPickerShown);
    // Pressing a button on a closed picker answers false and does not run its action, so
    // `cancelled` stays 0.
    EXPECT_FALSE(f.picker->PressButton(ColorPickerManager::kCancelButton));
    EXPECT_EQ(cancelled, 0);
    // Reopened for something else: the earlier listener is gone.
    int second = 0;
    f.picker->OpenPicker([&](Color) { ++second; }, {0, 0, 0, 1});
    f.picker->PickColor({1, 1, 1, 1});
    // Still one colour from the first opening, while `second` counts the new pick: opening
    // replaces the listener rather than adding one.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace qb::test
