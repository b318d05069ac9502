// What the context menu's rows do, pressed as a player presses them: on the selection when
// there is one, else on the menu's object; the layer dialogue; saving's selection step;
// deleting; and the collision, gravity, follow and resize toggles.
#include "tools/context_actions.h"

#include <gtest/gtest.h>

#include "tools/selecting_fixture.h"
#include "world/dynamic_layer_group.h"
#include "world/interactable.h"

namespace qb {
namespace {

using test::SelectionFixture;

// Builds crates in a scene, opens the context menu on one of them, presses a row by its label and
// checks what changed on the objects, the dialogue or the camera. Where a test first draws a
// selection rectangle, the row must act on the objects inside it, even when the menu was opened on
// one outside; without a selection it acts on the menu's object. Saving and resizing reach other
// systems through late-bound slots, which the tests replace with recorders.
class ContextActionsTest : public ::testing::Test, public SelectionFixture {
  protected:
    // Opens the menu of `object` and presses `label` on it.
    void MenuPress(GameObject& object, const std::string& label) {
        OpenMenu(object);
        // A failed ASSERT leaves only this helper, not the calling test, so a menu that did not
        // open can also show up as failures further down in the test.
        ASSERT_TRUE(ContextMenu::isContextOpened);
        ASSERT_TRUE(Press(label)) << label;
        Frame();
    }
    static BodyType Type(GameObject& o) { return o.GetComponent<Rigidbody>()->bodyType(); }
    static int Order(GameObject& o) { return o.GetComponent<SpriteRenderer>()->sortingOrder; }
};

TEST_F(ContextActionsTest, FreezeTogglesTheSelectionAndLeavesTheClickedObjectAlone) {
    GameObject& a = Crate({-1, 3});
    GameObject& b = Crate({0, 3});
    GameObject& outside = Crate({4, 3});
    // One selected body starts static and the other dynamic, so the test tells a toggle per object
    // from one state applied to all: a must freeze while b is released.
    b.GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
    // The rectangle spans x -2 to 1 and y 2 to 4. It takes in the crates at x -1 and 0 and leaves
    // out the one at x 4.
    DrawRectangle({-2, 4}, {1, 2});
    MenuPress(outside, "Freeze");
    EXPECT_EQ(Type(a), BodyType::Static);
    EXPECT_EQ(Type(b), BodyType::Dynamic);
    EXPECT_EQ(Type(outside), BodyType::Dynamic);
    EXPECT_FALSE(ContextMenu::isContextOpened);
}

TEST_F(ContextActionsTest, UnfreezeOfAKinematicBodyMakesItStatic) {
    GameObject& crate = Crate({0, 3});
    crate.GetComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    // The row reads "Unfreeze" for a kinematic body as well as a static one, so the way back to
    // dynamic takes two presses: kinematic to static, then static to dynamic.
    MenuPress(crate, "Unfreeze");
    EXPECT_EQ(Type(crate), BodyType::Static);
    Wait(0.2f);
    MenuPress(crate, "Unfreeze");
    EXPECT_EQ(Type(crate), BodyType::Dynamic);
}

TEST_F(ContextActionsTest, SetLayerAsksForAWholeNumberAndAppliesItToEachTarget) {
    GameObject& crate = Crate({0, 3});
    crate.GetComponent<SpriteRenderer>()->sortingOrder = 4;
    MenuPress(crate, "Set Layer");
    ASSERT_TRUE(dialogue->IsOpen());
    EXPECT_EQ(dialogue->text(), "Enter a layer value");
    // The field opens with the object's present sorting order, set to 4 above.
    EXPECT_EQ(dialogue->GetValueFromInputField(), "4");
    EXPECT_EQ(dialogue->buttonsText[0], "Apply");
    EXPECT_EQ(dialogue->buttonsText[1], "Cancel");
    EXPECT_FALSE(dialogue->TypeText("1234"));  // three characters at most
    EXPECT_FALSE(dialogue->TypeText("ab"));    // a number
    struct Case {
        const char* typed;
        int expected;
    };
    // The field lets "1.5", "-" and the empty text be typed, but none is a whole number, so Apply
    // must leave the order at 4. "12" and "-3" are whole numbers and are taken, which shows that
    // negative layers are allowed.
    for (Case c : {Case{"1.5", 4}, Case{"-", 4}, Case{"", 4}, Case{"12", 12}, Case{"-3", -3}}) {
        SCOPED_TRACE(c.typed);
        Wait(0.2f);
        MenuPress(crate, "Set Layer");
        ASSERT_TRUE(dialogue->TypeText(c.typed));
        ASSERT_TRUE(dialogue->PressButton(DialogueManager::kPositiveButton));
        EXPECT_EQ(Order(crate), c.expected);
        // Each round must start from 4 again, or a refused entry following an accepted one would
        // be compared with the wrong value.
        crate.GetComponent<SpriteRenderer>()->sortingOrder = 4;
    }
}

TEST_F(ContextActionsTest, SetLayerMovesAMultiSpriteItemAsOne) {
    GameObject& crate = Crate({0, 3});
    GameObject& lid = scene.CreateObject("Lid", &crate.transform());
    auto& lidSprite = lid.AddComponent<SpriteRenderer>();
    lidSprite.sortingOrder = 2;
    auto& group = crate.AddComponent<DynamicLayerGroup>();
    group.mainSpriteRenderer = crate.GetComponent<SpriteRenderer>();
    group.spriteRenderers = {crate.GetComponent<SpriteRenderer>(), &lidSprite};
    MenuPress(crate, "Set Layer");
    ASSERT_TRUE(dialogue->TypeText("10"));
    ASSERT_TRUE(dialogue->PressButton(DialogueManager::kPositiveButton));
    EXPECT_EQ(Order(crate), 10);
    // The lid keeps its place two above the main sprite: with the crate at 10 it lands on 12, not
    // on 10.
    EXPECT_EQ(lidSprite.sortingOrder, 12);
}

TEST_F(ContextActionsTest, SaveWithNothingSelectedSelectsTheObjectUntintedEvenWhenCancelled) {
    GameObject& crate = Crate({0, 3});
    std::vector<std::pair<std::string, bool>> saves;
    // The recorder stands in for the real save and notes each name with its copy flag. It holds a
    // reference to saves, which is declared first and so outlives it.
    LateBoundOverride save(
        ContextActions::saveContraption,
        [&](const std::string& name, bool isCopy) { saves.emplace_back(name, isCopy); });
    // Taken before the menu opens, so a tint added by selecting would show in the comparison
    // below.
    const Color colour = crate.GetComponent<SpriteRenderer>()->color;
    MenuPress(crate, "Save");
    ASSERT_TRUE(dialogue->IsOpen());
    EXPECT_EQ(dialogue->text(), "Enter a save name");
    EXPECT_EQ(dialogue->GetValueFromInputField(), "Untitled");
    ASSERT_TRUE(dialogue->PressButton(DialogueManager::kNegativeButton));
    EXPECT_TRUE(saves.empty());
    // Cancelling stops the save but not the selection, which was made before the dialogue was
    // answered.
    EXPECT_TRUE(SelectingManager::IsSelected(Physical(crate)));
    EXPECT_EQ(crate.GetComponent<SpriteRenderer>()->color, colour);

    Wait(0.2f);
    MenuPress(crate, "Save");
    ASSERT_TRUE(dialogue->TypeText("Tower"));
    ASSERT_TRUE(dialogue->PressButton(DialogueManager::kPositiveButton));
    Wait(0.2f);
    // Copy asks for no name: it calls the same slot at once with "Copied" and the copy flag set.
    MenuPress(crate, "Copy");
    EXPECT_EQ(saves,
              (std::vector<std::pair<std::string, bool>>{{"Tower", false}, {"Copied", true}}));
    EXPECT_EQ(SelectingManager::SelectedLive().size(), 1u);  // selected once, not twice
}

TEST_F(ContextActionsTest, DeleteDestroysOrDeactivatesAndClearsTheSelection) {
    GameObject& kept = Crate({-1, 3});
    // This flag makes Delete switch the object off instead of destroying it, so the reference
    // stays usable for the check below.
    Physical(kept).disableInsteadDestroy = true;
    // Only the number is kept, because a reference to a destroyed object could not be used to ask
    // whether it is gone.
    const int gone = Crate({0, 3}).number();
    GameObject& clicked = Crate({4, 3});
    DrawRectangle({-2, 4}, {1, 2});
    MenuPress(clicked, "Delete");
    Frame();
    EXPECT_FALSE(kept.activeSelf());
    EXPECT_EQ(scene.FindByNumber(gone), nullptr);
    // The menu was opened on this crate, but a selection existed, so the crate must survive.
    EXPECT_TRUE(clicked.activeSelf());
    EXPECT_TRUE(SelectingManager::SelectedLive().empty());

    // With nothing selected the row deletes the menu's own object.
    Wait(0.2f);
    const int clickedNumber = clicked.number();
    MenuPress(clicked, "Delete");
    Frame();
    EXPECT_EQ(scene.FindByNumber(clickedNumber), nullptr);
}

TEST_F(ContextActionsTest, DeleteKeyDeletesTheSelectionOrTheOpenMenusObjectOnly) {
    GameObject& a = Crate({0, 3});
    GameObject& b = Crate({4, 3});
    // Read while both crates exist; the lookups after each deletion need only the numbers.
    const int numberA = a.number(), numberB = b.number();
    Key(Key::Delete);  // nothing selected, no menu: nothing happens
    EXPECT_NE(scene.FindByNumber(numberA), nullptr);
    DrawRectangle({-1, 4}, {1, 2});
    Key(Key::Delete);
    EXPECT_EQ(scene.FindByNumber(numberA), nullptr);
    EXPECT_NE(scene.FindByNumber(numberB), nullptr);
    // The first deletion used up the selection, so the key now falls to the object whose menu is
    // open.
    OpenMenu(b);
    Key(Key::Delete);
    EXPECT_EQ(scene.FindByNumber(numberB), nullptr);
    EXPECT_FALSE(ContextMenu::isContextOpened);
}

TEST_F(ContextActionsTest, ActivateReachesEverySelectedInteractable) {
    GameObject& a = Crate({-1, 3});
    GameObject& b = Crate({0, 3});
    auto& ia = a.AddComponent<Interactable>();
    auto& ib = b.AddComponent<Interactable>();
    GameObject& clicked = Crate({4, 3});
    auto& ic = clicked.AddComponent<Interactable>();
    DrawRectangle({-2, 4}, {1, 2});
    MenuPress(clicked, "Activate");
    EXPECT_TRUE(ia.isActivated);
    EXPECT_TRUE(ib.isActivated);
    // The clicked crate lies outside the rectangle at x 4, so its own Interactable must stay
    // untouched.
    EXPECT_FALSE(ic.isActivated);
}

TEST_F(ContextActionsTest, CollisionAndGravityComeBackToEachObjectsOwnStartValues) {
    GameObject& crate = Crate({-1, 3});
    GameObject& balloon = scene.CreateObject("Balloon");
    balloon.transform().SetPosition({0, 3});
    // Layer 3 and a gravity scale of -0.5 differ from the crate's 0 and 1, so restoring every
    // object to one common default would fail here.
    balloon.layer = 3;
    balloon.AddComponent<SpriteRenderer>();
    balloon.AddComponent<Rigidbody>().SetGravityScale(-0.5f);
    balloon.AddComponent<BoxCollider>();
    balloon.AddComponent<PhysicalBehaviour>();
    DrawRectangle({-2, 4}, {1, 2});
    // The crate is itself selected, so one press on its menu must also reach the balloon.
    MenuPress(crate, "Disable collision");
    MenuPress(crate, "Disable gravity");
    EXPECT_EQ(crate.layer, 7);
    EXPECT_EQ(balloon.layer, 7);
    EXPECT_EQ(balloon.GetComponent<Rigidbody>()->gravityScale(), 0);
    Wait(0.2f);
    MenuPress(crate, "Enable collision");
    MenuPress(crate, "Enable gravity");
    EXPECT_EQ(crate.layer, 0);
    EXPECT_EQ(balloon.layer, 3);
    EXPECT_EQ(crate.GetComponent<Rigidbody>()->gravityScale(), 1);
    EXPECT_EQ(balloon.GetComponent<Rigidbody>()->gravityScale(), -0.5f);
}

TEST_F(ContextActionsTest, FlipMirrorsEachTarget) {
    GameObject& crate = Crate({0, 3});
    MenuPress(crate, "Flip");
    // Mirroring shows as a negative x scale.
    EXPECT_LT(crate.transform().localScale().x, 0);
}

TEST_F(ContextActionsTest, FollowAndResizeToggleTheirRowsAndOnScreenButtons) {
    GameObject& crate = Crate({0, 3});
    std::vector<Transform*> resizable;
    // Records what is handed to the resize slot: the crate's transform when resizing starts and
    // nullptr when it stops.
    LateBoundOverride setResizable(ContextActions::setResizable,
                                   [&](Transform* t) { resizable.push_back(t); });
    MenuPress(crate, "Follow");
    EXPECT_TRUE(CameraMovement::isFollowing);
    EXPECT_TRUE(ContextActions::Instance->isStopFollowingShown);
    Wait(0.2f);
    OpenMenu(crate);
    // Pressed directly, without the frame MenuPress runs afterwards, so following must end within
    // the press itself.
    ASSERT_TRUE(Press("Unfollow"));
    EXPECT_FALSE(CameraMovement::isFollowing);
    EXPECT_FALSE(ContextActions::Instance->isStopFollowingShown);

    Wait(0.2f);
    MenuPress(crate, "Resize");
    EXPECT_EQ(ContextActions::Instance->currentlyResizable.Get(), &crate);
    EXPECT_TRUE(ContextActions::Instance->isStopResizingShown);
    Wait(0.2f);
    MenuPress(crate, "Stop resizing");
    EXPECT_FALSE(ContextActions::Instance->currentlyResizable);
    EXPECT_EQ(resizable, (std::vector<Transform*>{&crate.transform(), nullptr}));
}

// Deleting the followed object lets the camera go and takes the on-screen "Stop following"
// button away with it.
TEST_F(ContextActionsTest, DeletingTheFollowedObjectEndsFollowingAndHidesStopFollowing) {
    GameObject& crate = Crate({0, 3});
    GameObject& other = Crate({4, 3});
    MenuPress(crate, "Follow");
    ASSERT_TRUE(CameraMovement::isFollowing);
    ASSERT_TRUE(ContextActions::Instance->isStopFollowingShown);
    // Deleting something else changes nothing.
    Wait(0.2f);
    // Nothing is selected, so this deletes only the menu's own crate, which the camera is not
    // following.
    MenuPress(other, "Delete");
    Frame();
    EXPECT_EQ(CameraMovement::Instance->FollowTransform(), &crate.transform());
    EXPECT_TRUE(ContextActions::Instance->isStopFollowingShown);

    Wait(0.2f);
    MenuPress(crate, "Delete");
    Frame();
    EXPECT_FALSE(CameraMovement::isFollowing);
    EXPECT_EQ(CameraMovement::Instance->FollowTransform(), nullptr);
    EXPECT_FALSE(ContextActions::Instance->isStopFollowingShown);
}

// Layer 7 passes through ordinary objects and still lands on the map's solid ground.
TEST_F(ContextActionsTest, DisabledCollisionFallsThroughObjectsOntoTheGround) {
    scene.System<PhysicsWorld>().SetGravity({0, -9.81f});
    GameObject& ground = scene.CreateObject("Ground");
    ground.layer = PhysicsLayers::kMapSolid;
    // The ground is 1 high and centred at y -0.5, so its top is at 0 and a crate resting on it has
    // its centre at 0.5.
    ground.transform().SetPosition({0, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({40, 1});
    GameObject& shelf = Crate({0, 1});
    // Static, so the shelf stays at y 1 with its top at 1.5 and does not drop to the ground
    // itself.
    shelf.GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
    GameObject& crate = Crate({0, 3});
    MenuPress(crate, "Disable collision");
    // Falling from 3 to 0.5 takes about 0.7 s at 9.81, so two seconds leave time to settle.
    Wait(2.0f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    // Back on its own layer it rests on the shelf again.
    Wait(0.2f);
    MenuPress(crate, "Enable collision");
    // The crate lies on the ground where it overlaps the shelf. It is held static while it is put
    // back above the shelf, then released to fall again.
    crate.GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
    crate.transform().SetPosition({0, 3});
    crate.GetComponent<Rigidbody>()->SetBodyType(BodyType::Dynamic);
    Wait(2.0f);
    // The shelf's top at 1.5 plus half a crate gives 2.0; falling through would give 0.5 again.
    EXPECT_NEAR(crate.transform().position().y, 2.0f, 0.05f);
}

}  // namespace
}  // namespace qb
