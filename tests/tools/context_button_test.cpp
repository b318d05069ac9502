// The ordered button lists of the context menu: positions, separators, permanent buttons, and
// presses that rebuild the list they were pressed in.
#include "tools/context_button.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace qb {
namespace {

// Builds the menu's button list through static Create calls and compares it, flattened to one line
// of text, with the expected order. The fixture puts two permanent buttons on a component in its
// own scene, and two counters show whether a press reached a button's own action and the shared
// default action.
struct Lists {
    Lists() {
        Scene::BuildScope build(scene);
        buttons = &scene.CreateObject("buttons").AddComponent<ContextButton>();
        StartButtons activate;
        activate.buttonText = "Activate";
        // The listeners capture this fixture's address, so a Lists must not be copied or moved
        // once built.
        activate.onClick.AddListener([this] { ++activated; });
        StartButtons remove;
        remove.buttonText = "Delete";
        remove.createBorder = true;
        buttons->startButtons = {activate, remove};
        buttons->defaultAction.AddListener([this] { ++defaults; });
    }
    // The menu list as text: labels, and "|" for a separator.
    std::string Menu() const {
        std::string text;
        for (const auto& e : buttons->buttonContent)
            text += (text.empty() ? "" : " ") + (e.isBorder ? "|" : e.label);
        return text;
    }
    Scene scene;
    ContextButton* buttons = nullptr;
    int activated = 0, defaults = 0;
};

TEST(ContextButtonTest, PositionsSeparatorsAndPermanentButtons) {
    Lists l;
    EXPECT_EQ(l.Menu(), "Activate Delete |");
    // Positions count separators too, and one past the end appends: A goes last, B first, C and
    // its separator ahead of B, then D takes index 1, between C and that separator.
    ContextButton::Create("A", {}, 30);
    ContextButton::Create("B", {}, 0);
    ContextButton::Create("C", {}, 0, false, 0, true);  // separator right below it
    ContextButton::Create("D", {}, 30, true, 1);        // the custom position wins
    EXPECT_EQ(l.Menu(), "C D | B Activate Delete | A");

    // Every rebuild starts from the permanent buttons.
    ContextButton::ClearButtons();
    EXPECT_EQ(l.Menu(), "Activate Delete |");
    ContextButton::Create("E", {}, 30);
    ContextButton::ClearButtons();
    EXPECT_EQ(l.Menu(), "Activate Delete |");
    EXPECT_TRUE(l.buttons->createdButtons.empty());
}

TEST(ContextButtonTest, ExtraFieldButtonsClearOnTheirOwn) {
    Lists l;
    ContextButton::Create("Walk", {}, 0);
    // The last flag sends a button to the extra list instead of the menu; clearing that list
    // leaves Walk as the one created button.
    ContextButton::Create("Happy", {}, 30, true, 30, false, true);
    ContextButton::Create("Sad", {}, 30, true, 30, false, true);
    EXPECT_EQ(ContextButton::Labels(l.buttons->extraAnimationsContent),
              (std::vector<std::string>{"Happy", "Sad"}));
    ContextButton::ClearExtraFieldButtons();
    EXPECT_TRUE(l.buttons->extraAnimationsContent.empty());
    EXPECT_EQ(l.Menu(), "Walk Activate Delete |");
    EXPECT_EQ(l.buttons->createdButtons.size(), 1u);
}

TEST(ContextButtonTest, PressRunsTheActionThenTheDefaultActionEvenWhenTheActionRebuilds) {
    Lists l;
    std::vector<std::string> order;
    l.buttons->defaultAction.AddListener([&] { order.push_back("default"); });
    ContextButton::Create(
        "Rebuild",
        [&] {
            order.push_back("action");
            ContextButton::ClearButtons();
            ContextButton::Create("Fresh", {}, 30);
        },
        30);
    // The action clears the list that holds the pressed button, so the press must outlive its own
    // entry to reach the default action.
    EXPECT_TRUE(l.buttons->PressLabel("Rebuild"));
    EXPECT_EQ(order, (std::vector<std::string>{"action", "default"}));
    EXPECT_EQ(l.Menu(), "Activate Delete | Fresh");
    EXPECT_TRUE(l.buttons->PressLabel("Activate"));
    EXPECT_EQ(l.activated, 1);
    EXPECT_EQ(l.defaults, 2);
    // An unknown label returns false and skips the default action, so the count stays at two, from
    // Rebuild and Activate.
    EXPECT_FALSE(l.buttons->PressLabel("Nothing"));
    EXPECT_EQ(l.defaults, 2);
}

}  // namespace
}  // namespace qb
