// The signal source's on-screen button entries, offered only while the button panel answers,
// and the push button, which sends an on pulse when tapped and an off pulse a moment later.
#include <gtest/gtest.h>

#include <algorithm>

#include "machines/button_trigger.h"
#include "platform/core/late_bound.h"
#include "wires_fixture.h"

namespace qb::test {
namespace {

// Matches the whole text exactly and returns null when no entry carries it. The result points into
// contextButtons, so it is good only until the list next changes, and a click may change it. Look
// the entry up again after a click.
const StartButtons* Entry(const PhysicalBehaviour& physical, const char* text) {
    auto it = std::find_if(physical.contextButtons.begin(), physical.contextButtons.end(),
                           [text](const StartButtons& b) { return b.buttonText == text; });
    return it == physical.contextButtons.end() ? nullptr : &*it;
}

// Sets createBindButton while the build scope is still open, so the flag is there before the first
// frame runs.
GameObject& BindableSwitch(WiresFixture& f) {
    GameObject& box = f.Crate({0, 0.5f});
    Scene::BuildScope build(f.scene);
    box.AddComponent<SignalSource>().createBindButton = true;
    return box;
}

TEST(SignalSourceTest, BindingEntriesWaitForTheButtonPanel) {
    WiresFixture f;
    GameObject& alone = BindableSwitch(f);
    f.Frame();
    // No override is in place yet, so nothing answers for the panel and a frame adds no entry.
    EXPECT_TRUE(alone.GetComponent<PhysicalBehaviour>()->contextButtons.empty());

    int bound = 0, unbound = 0;
    GameObject& panelButton = f.scene.CreateObject("On-screen button");
    // Stands in for the panel. The object it returns is what the source must keep in bindedButton.
    LateBoundOverride bind(SignalSource::bindOnScreenButton, [&](SignalSource&) -> GameObject* {
        ++bound;
        return &panelButton;
    });
    LateBoundOverride unbind(SignalSource::unbindOnScreenButton, [&](GameObject&) { ++unbound; });
    // A second switch, made after both overrides, so the panel already answers when its entries
    // are built.
    GameObject& box = BindableSwitch(f);
    f.Frame();
    auto& physical = *box.GetComponent<PhysicalBehaviour>();
    const StartButtons* offer = Entry(physical, "Bind button");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->customSiblingIndex);
    EXPECT_EQ(offer->siblingIndex, 0);
    EXPECT_TRUE(offer->createBorder);
    // The click removes the entry that offer points to, so offer is not read again after this
    // line.
    offer->onClick.Invoke();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(box.GetComponent<SignalSource>()->bindedButton.Get(), &panelButton);
    EXPECT_EQ(Entry(physical, "Bind button"), nullptr);
    const StartButtons* undo = Entry(physical, "Unbind button");
    ASSERT_NE(undo, nullptr);
    undo->onClick.Invoke();
    EXPECT_EQ(unbound, 1);
    EXPECT_NE(Entry(physical, "Bind button"), nullptr);
    // The two entries replace each other. A full round of bind and unbind leaves one entry, not a
    // growing list.
    EXPECT_EQ(physical.contextButtons.size(), 1u);
}

TEST(SignalSourceTest, TappedPushButtonGoesOnThenOffAgain) {
    WiresFixture f;
    SignalSource& source = f.Switch({-2, 0.5f});
    int activations = 0;
    Interactable& lamp = f.Target({2, 0.5f}, activations);
    GameObject& button = source.gameObject();
    {
        Scene::BuildScope build(f.scene);
        auto& trigger = button.AddComponent<ButtonTrigger>();
        trigger.source = &source;
        auto& tap = *button.GetComponent<Interactable>();
        // Drops what was already listening to the tap, so that Interact reaches the source through
        // Press alone and one tap cannot flip it twice.
        tap.onInteract.RemoveAllListeners();
        tap.onInteract.AddListener(trigger, &ButtonTrigger::Press);
    }
    // The cable has to exist before the tap, or the on pulse would have no way to the lamp.
    ASSERT_NE(f.Draw(static_cast<int>(CableKind::SignalRope), {-2, 0.5f}, {2, 0.5f}), nullptr);
    button.GetComponent<Interactable>()->Interact();
    EXPECT_TRUE(source.isActivated);
    EXPECT_EQ(activations, 1);
    // Waits out the hold time with 0.1 s to spare.
    f.Frames(ButtonTrigger::kTapHoldSeconds + 0.1f);
    EXPECT_FALSE(source.isActivated);
    // The lamp counts the off pulse as well as the on pulse, so a full tap gives 2.
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(lamp.isActivatedByWire);
}

}  // namespace
}  // namespace qb::test
