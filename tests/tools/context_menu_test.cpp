// The context menu as a player meets it: opening with a double press or a right click, the rows
// it builds for an object, the close cooldown, the extra field, and the rows other subsystems
// add through providers.
#include "tools/context_menu.h"

#include <gtest/gtest.h>

#include "tools/selecting_fixture.h"

namespace qb {
namespace {

using test::SelectionFixture;

// Drives the context menu through simulated presses, clicks, keys and direct calls, then checks
// whether it is open and which rows it lists. The open flag and the menu and button instances are
// static, while each test gets a fresh fixture with its own crates. Opening depends on what lies
// under the pointer, and closing on a short cooldown, so the tests place the pointer and wait
// between steps. The last test also registers row providers, which stay registered for the whole
// process.
class ContextMenuTest : public ::testing::Test, public SelectionFixture {};

const std::vector<std::string> kCrateRows = {
    "Activate",        "Delete",       "Freeze", "Flip", "Follow",
    "Resize",          "Set Layer",    "Save",   "Copy", "Disable collision",
    "Disable gravity", "Disable wires"};

TEST_F(ContextMenuTest, DoublePressOpensTheMenuForTheObjectWithItsRowsInOrder) {
    GameObject& crate = Crate({0, 3});
    OpenMenu(crate);
    ASSERT_TRUE(ContextMenu::isContextOpened);
    EXPECT_EQ(ContextMenu::Instance->hitObject.Get(), &crate);
    EXPECT_EQ(MenuLabels(), kCrateRows);

    // The labels follow the object's state when the menu opens again.
    crate.GetComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    // Each change here moves one row: the kinematic body gives Unfreeze, layer 7 Enable collision,
    // zero gravity scale Enable gravity, disabled wires Enable wires, and an object that cannot be
    // flipped loses its Flip row.
    crate.layer = 7;
    crate.GetComponent<Rigidbody>()->SetGravityScale(0);
    Physical(crate).isWiresDisabled = true;
    Physical(crate).isCanBeFlipped = false;
    ContextMenu::Instance->HideContextMenu();
    Wait(0.2f);
    // A hide during the cooldown is ignored, so this second call, 0.2 s later, makes sure the menu
    // is closed and the next opening builds its rows anew.
    ContextMenu::Instance->HideContextMenu();
    OpenMenu(crate);
    EXPECT_EQ(MenuLabels(),
              (std::vector<std::string>{"Activate", "Delete", "Unfreeze", "Follow", "Resize",
                                        "Set Layer", "Save", "Copy", "Enable collision",
                                        "Enable gravity", "Enable wires"}));
}

TEST_F(ContextMenuTest, SinglePressesOnTwoObjectsFarApartInTimeOpenNothing) {
    GameObject& crate = Crate({0, 3});
    PressScreen(Screen({0, 3}));
    ReleaseScreen(Screen({0, 3}));
    // Both presses hit the same crate, so the 0.3 s pause alone keeps them from counting as a
    // double press.
    Wait(0.3f);
    PressScreen(Screen({0, 3}));
    ReleaseScreen(Screen({0, 3}));
    EXPECT_FALSE(ContextMenu::isContextOpened);
    (void)crate;
}

TEST_F(ContextMenuTest, CloseCooldownKeepsTheMenuOpenForATenthOfASecond) {
    GameObject& crate = Crate({0, 3});
    // ShowContextMenu checks the pointer position again even when it is handed an object, so the
    // pointer has to be over the crate for the call to open anything.
    Utility::SetPointerWorldOverride(Vec2{0, 3});
    ContextMenu::Instance->ShowContextMenu(&crate);
    Utility::SetPointerWorldOverride(std::nullopt);
    ASSERT_TRUE(ContextMenu::isContextOpened);
    ContextMenu::Instance->HideContextMenu();
    EXPECT_TRUE(ContextMenu::isContextOpened);
    Wait(0.12f);
    ContextMenu::Instance->HideContextMenu();
    EXPECT_FALSE(ContextMenu::isContextOpened);
    // Closing drops the rows built for the crate and leaves the two permanent buttons.
    EXPECT_EQ(MenuLabels(), (std::vector<std::string>{"Activate", "Delete"}));
}

TEST_F(ContextMenuTest, MenuOpensOnlyWhereTheFreshPointerRayFindsTheObject) {
    GameObject& crate = Crate({0, 3});
    Crate({4, 3});
    ContextMenu::Instance->ShowContextMenu(nullptr);
    EXPECT_FALSE(ContextMenu::isContextOpened);
    // Passing a valid crate is not enough: the ray must find that same crate, and here it finds
    // its neighbour.
    Utility::SetPointerWorldOverride(Vec2{4, 3});  // over the other crate
    ContextMenu::Instance->ShowContextMenu(&crate);
    EXPECT_FALSE(ContextMenu::isContextOpened);
    Utility::SetPointerWorldOverride(Vec2{-4, 3});  // over nothing
    ContextMenu::Instance->ShowContextMenu(&crate);
    EXPECT_FALSE(ContextMenu::isContextOpened);
    Utility::SetPointerWorldOverride(std::nullopt);
}

TEST_F(ContextMenuTest, RightClickOpensEscapeCloses) {
    GameObject& crate = Crate({0, 3});
    RightClick({0, 3}, {30, 0});  // a right drag pans, it is no click
    EXPECT_FALSE(ContextMenu::isContextOpened);
    RightClick({0, 3});
    ASSERT_TRUE(ContextMenu::isContextOpened);
    EXPECT_EQ(ContextMenu::Instance->hitObject.Get(), &crate);
    Key(Key::Escape);
    EXPECT_FALSE(ContextMenu::isContextOpened);
    // Escape has already closed the menu, so an open menu here could come only from this click.
    RightClick({-4, 3});  // empty world
    EXPECT_FALSE(ContextMenu::isContextOpened);
}

TEST_F(ContextMenuTest, MenuClosesWhenItsObjectIsGone) {
    GameObject& crate = Crate({0, 3});
    OpenMenu(crate);
    ASSERT_TRUE(ContextMenu::isContextOpened);
    scene.Destroy(crate);
    // The menu is not expected to close inside Destroy itself; it gets two frames to notice that
    // its object is gone.
    Frame();
    Frame();
    EXPECT_FALSE(ContextMenu::isContextOpened);
}

TEST_F(ContextMenuTest, ProvidersAddTheirRowsAtTheirSlotsAndDriveTheExtraField) {
    // Providers are process-wide: this one only answers objects named for this test.
    static bool registered = false;
    // Without the guard, running this test again in the same process would register the providers
    // twice and double their rows.
    if (!registered) {
        registered = true;
        ContextMenu::AddButtonProvider(
            ContextMenuSlot::CreatureRows, [](ContextMenu& menu, PhysicalBehaviour& hit) {
                if (hit.gameObject().name != "Fruit") return;
                // The press handler runs after the provider has returned, so it keeps a pointer to
                // the menu, not a reference to the parameter.
                ContextMenu* self = &menu;
                ContextButton::Create("Sit", {}, 0);
                // Also inserted at 0, this row pushes Sit down, which is why it comes first in the
                // expected list although it is created second.
                ContextButton::Create(
                    "Set Emote >",
                    [self] {
                        self->ToggleExtraField([] {
                            for (const char* emote : {"Happy", "Angry"})
                                ContextButton::Create(emote, {}, 30, true, 30, false, true);
                        });
                    },
                    0, false, 0, true);
            });
        // Position 30 appends to the rows present when this slot is reached. Save and the rows
        // after it are added later, so Detach Scope ends up in the middle of the menu.
        ContextMenu::AddButtonProvider(ContextMenuSlot::AttachmentRows,
                                       [](ContextMenu&, PhysicalBehaviour& hit) {
                                           if (hit.gameObject().name == "Fruit")
                                               ContextButton::Create("Detach Scope", {}, 30);
                                       });
    }
    GameObject& fruit = Crate({0, 3});
    fruit.name = "Fruit";
    StartButtons own;
    own.buttonText = "Own";
    Physical(fruit).contextButtons.push_back(own);
    OpenMenu(fruit);
    ASSERT_TRUE(ContextMenu::isContextOpened);
    EXPECT_EQ(MenuLabels(), (std::vector<std::string>{
                                "Set Emote >", "Sit", "Activate", "Delete", "Freeze", "Flip",
                                "Follow", "Resize", "Set Layer", "Own", "Detach Scope", "Save",
                                "Copy", "Disable collision", "Disable gravity", "Disable wires"}));
    // The separator sits right below "Set Emote >".
    EXPECT_TRUE(ContextButton::Instance->buttonContent[1].isBorder);

    // A sub-panel press keeps the menu open (its default action closes nothing during the
    // cooldown) and shows the list; a second press hides it.
    ASSERT_TRUE(Press("Set Emote >"));
    EXPECT_TRUE(ContextMenu::isContextOpened);
    EXPECT_TRUE(ContextMenu::Instance->isExtraFieldShown);
    EXPECT_EQ(ContextButton::Labels(ContextButton::Instance->extraAnimationsContent),
              (std::vector<std::string>{"Happy", "Angry"}));
    // This wait outlasts the cooldown from opening, so it is the second toggle itself that keeps
    // the menu open through the default action.
    Wait(0.15f);
    ASSERT_TRUE(Press("Set Emote >"));
    EXPECT_FALSE(ContextMenu::Instance->isExtraFieldShown);
    EXPECT_TRUE(ContextMenu::isContextOpened);

    // An ordinary row closes the menu through the default action.
    Wait(0.15f);
    ASSERT_TRUE(Press("Sit"));
    EXPECT_FALSE(ContextMenu::isContextOpened);
}

}  // namespace
}  // namespace qb
