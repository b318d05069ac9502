// Hands: who may take an item, the two-handed hold and its collisions, using a held item, the
// hand's travel to an item, dropping when the hand goes, turning with the creature, the
// firearm link and the control panel's buttons.
#include "creatures/hand_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/late_bound.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "world/action_manager.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"
#include "world/thing.h"

namespace qb {
namespace {

// Plain pointers to components owned by the HandWorld's scene, valid only while that world and the
// objects live. hands keeps the order of creation, which is also the arm order on the control
// panel.
struct Creature {
    HumanoidBehaviour* human = nullptr;
    Collider* body = nullptr;
    std::vector<HandBehaviour*> hands;
};

// A view of one item in the scene, which owns all it points to. The collider and the two renderers
// are kept so that tests can see what a hold changes and what a release restores.
struct Item {
    GameObject* object = nullptr;
    Thing* thing = nullptr;
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
    SpriteRenderer* picture = nullptr;  // drawn at order 5, its label at 7
    SpriteRenderer* label = nullptr;
    int uses = 0;
};

// Weightless creatures of a static trunk and two free hands side by side, and weightless items
// with a grip and a use counter, in a world without gravity so that nothing moves unless told.
struct HandWorld {
    // Far above the item's own orders 5 and 7, so a held item's change of drawing order can't be
    // missed.
    static constexpr int kPartOrder = 40;

    HandWorld() {
        Scene::BuildScope build(scene);
        GameObject& services = scene.CreateObject("Services");
        services.AddComponent<ActionManager>();
        controller = &services.AddComponent<HumanoidController>();
        scene.System<PhysicsWorld>().SetGravity({0, 0});
    }

    // Builds a trunk and two hands 0.5 to its right, the second 0.05 lower. For a creature at (0,
    // 0) the palms lie at (0.5, -0.2) and (0.5, -0.25), so with a radius of 0.5 both hands reach
    // the same item.
    Creature AddCreature(Vec2 at) {
        Scene::BuildScope build(scene);
        Creature c;
        GameObject& trunk = Part("Trunk", at, BodyType::Static);
        c.human = &trunk.AddComponent<HumanoidBehaviour>();
        c.body = trunk.GetComponent<Collider>();
        // Needs c.human to be set already, since Enlist links the part to it.
        Enlist(c, trunk);
        for (float dy : {0.0f, -0.05f}) {
            GameObject& arm = Part("Hand", at + Vec2{0.5f, dy}, BodyType::Dynamic);
            GameObject& palm = scene.CreateObject("Grab Zone", &arm.transform());
            palm.transform().SetLocalPosition({0, -0.2f});
            auto& hand = arm.AddComponent<HandBehaviour>();
            auto* part = arm.GetComponent<LivingPart>();
            // Hand and part refer to each other: the hand finds its arm through armPart, and the
            // part finds its hand through handBehaviour.
            hand.armPart = part;
            hand.grabZone = &palm;
            hand.radius = 0.5f;
            part->handBehaviour = &hand;
            c.hands.push_back(&hand);
            // Only the hands go in here, not the trunk, so index 0 on the control panel means
            // hands[0].
            c.human->armsToControl.emplace_back(part);
            Enlist(c, arm);
        }
        return c;
    }

    // The grip lies 0.1 below the item's centre, and the label hangs on the grip, so the item has
    // renderers on two levels of its hierarchy. With moveHandToThing the hand goes to the item
    // instead of the item being brought to the palm.
    Item AddItem(Vec2 at, bool moveHandToThing = false) {
        Scene::BuildScope build(scene);
        Item item;
        item.object = &scene.CreateObject("Item");
        item.object->transform().SetPosition(at);
        item.body = &item.object->AddComponent<Rigidbody>();
        item.body->SetGravityScale(0);
        auto& box = item.object->AddComponent<BoxCollider>();
        box.SetSize({0.2f, 0.4f});
        item.collider = &box;
        item.object->AddComponent<PhysicalBehaviour>();
        GameObject& grip = scene.CreateObject("Grip", &item.object->transform());
        grip.transform().SetLocalPosition({0, -0.1f});
        item.thing = &item.object->AddComponent<Thing>();
        item.thing->grabPos = &grip;
        item.thing->moveHandToThing = moveHandToThing;
        item.picture = &item.object->AddComponent<SpriteRenderer>();
        item.picture->sortingOrder = 5;
        item.label = &grip.AddComponent<SpriteRenderer>();
        item.label->sortingOrder = 7;
        auto& use = item.object->AddComponent<Interactable>();
        use.onInteract.AddListener([uses = &item.uses] { ++*uses; });
        return item;
    }

    void Frames(float seconds) {
        // Steps of 0.02 s, rounded up to whole frames: 0.1 gives 5 frames and 0.05 gives 3. The
        // 1e-4 absorbs the rounding error of the summed floats, which could otherwise add a frame.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 50) scene.Frame(1.0f / 50);
    }

    bool Ignoring(const Collider& a, const Collider& b) {
        return scene.System<PhysicsWorld>().IsIgnoringCollision(a, b);
    }

    Scene scene;
    HumanoidController* controller = nullptr;

  private:
    // Makes one weightless body part. It opens no BuildScope of its own and relies on the one
    // AddCreature holds.
    GameObject& Part(const std::string& name, Vec2 at, BodyType type) {
        GameObject& part = scene.CreateObject(name);
        part.transform().SetPosition(at);
        auto& body = part.AddComponent<Rigidbody>();
        body.SetBodyType(type);
        body.SetGravityScale(0);
        part.AddComponent<BoxCollider>().SetSize({0.2f, 0.4f});
        part.AddComponent<SpriteRenderer>().sortingOrder = kPartOrder;
        auto& physical = part.AddComponent<PhysicalBehaviour>();
        // Lets code that starts from the physical component find the living one.
        physical.living = &part.AddComponent<LivingBehaviour>();
        part.AddComponent<LivingPart>();
        return part;
    }
    // Adds the part and its collider in the same step, so an index names the same part in both
    // lists.
    void Enlist(Creature& c, GameObject& part) {
        auto* living = part.GetComponent<LivingPart>();
        living->humanBeh = c.human;
        c.human->bodyPartsBeh.emplace_back(living);
        c.human->bodyParts.emplace_back(part.GetComponent<Collider>());
    }
};

// The item sits right on the hand's palm.
Item ItemAtPalm(HandWorld& w, HandBehaviour& hand, bool moveHandToThing = false) {
    // The 0.1 cancels the grip's offset: for a palm at (0.5, -0.2) the item's centre goes to (0.5,
    // -0.1), which puts the grip exactly on the palm.
    return w.AddItem(hand.GrabPoint() + Vec2{0, 0.1f}, moveHandToThing);
}

TEST(Hands, AnotherCreatureCannotTakeTheItemWhileTheOwnSecondHandJoins) {
    HandWorld w;
    Creature a = w.AddCreature({0, 0});
    Creature b = w.AddCreature({0.1f, 0});  // its hands reach the same spot
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *a.hands[0]);
    w.Frames(0.04f);

    a.hands[0]->TryGrab();
    w.Frames(0.1f);
    ASSERT_EQ(a.hands[0]->grabbed.Get(), item.object);
    // The grip was brought to the palm.
    EXPECT_LT((item.thing->GripPosition() - a.hands[0]->GrabPoint()).Length(), 0.02f);

    // This palm is only 0.1 from the grip, well within the radius of 0.5, so the refusal comes
    // from the item being held and not from the distance.
    b.hands[0]->TryGrab();
    EXPECT_FALSE(b.hands[0]->IsHolding());

    a.hands[1]->TryGrab();
    // Long enough for the second hand's joint to be built, which the loop below requires.
    w.Frames(0.7f);
    EXPECT_EQ(a.hands[1]->grabbed.Get(), item.object);
    ASSERT_EQ(item.thing->hands.size(), 2u);
    // Two hands, two joints, one item.
    for (HandBehaviour* hand : a.hands) {
        ASSERT_NE(hand->joint.Get(), nullptr);
        EXPECT_EQ(hand->joint.Get()->connectedBody(), item.body);
        EXPECT_TRUE(hand->joint.Get()->isBuilt());
    }
    EXPECT_NE(a.hands[0]->joint.Get(), a.hands[1]->joint.Get());
}

TEST(Hands, ATwoHandedHoldStaysApartFromTheBodyAndInFrontOfItUntilTheLastHandLetsGo) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *c.hands[0]);
    w.Frames(0.04f);
    c.hands[0]->TryGrab();
    c.hands[1]->TryGrab();
    w.Frames(0.7f);
    ASSERT_EQ(item.thing->hands.size(), 2u);
    EXPECT_TRUE(w.Ignoring(*item.collider, *c.body));
    // Two hands hold the item, but its collider is listed once.
    EXPECT_EQ(c.human->grabbedWeaponColliders.size(), 1u);
    // Drawn just above the hand, its pieces in their order.
    EXPECT_EQ(item.picture->sortingOrder, HandWorld::kPartOrder + 1);
    // Both pieces move up by the same 36, from 5 to 41 and from 7 to 43, so the label stays two
    // above the picture.
    EXPECT_EQ(item.label->sortingOrder, HandWorld::kPartOrder + 3);

    // The first hand lets go: the other still holds, and the item stays as it was.
    c.hands[0]->TryGrab();
    // TryGrab is a toggle: called on a hand that holds something, it lets go.
    EXPECT_FALSE(c.hands[0]->IsHolding());
    EXPECT_EQ(c.hands[0]->joint.Get(), nullptr);
    // Three times the 0.1 s delay of a final release, which shows that the first hand's release
    // starts no countdown.
    w.Frames(0.3f);
    EXPECT_TRUE(c.hands[1]->IsHolding());
    EXPECT_TRUE(w.Ignoring(*item.collider, *c.body));
    EXPECT_EQ(item.picture->sortingOrder, HandWorld::kPartOrder + 1);

    // The last hand lets go: the collisions come back after 0.1 s, not at once.
    c.hands[1]->TryGrab();
    EXPECT_TRUE(item.thing->hands.empty());
    // The drawing order returns at once; only the collisions wait.
    EXPECT_EQ(item.picture->sortingOrder, 5);
    EXPECT_EQ(item.label->sortingOrder, 7);
    w.Frames(0.06f);
    EXPECT_TRUE(w.Ignoring(*item.collider, *c.body));
    // 0.14 s in total, so the two checks lie on either side of the 0.1 s delay.
    w.Frames(0.08f);
    EXPECT_FALSE(w.Ignoring(*item.collider, *c.body));
    EXPECT_TRUE(c.human->grabbedWeaponColliders.empty());
}

TEST(Hands, UsingAnItemNeedsAHoldingHandWhosePartLives) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *c.hands[0]);
    w.Frames(0.04f);
    // Must not count: the single use expected below belongs to the call after the grab.
    c.hands[0]->TryInteract();  // holds nothing yet
    c.hands[0]->TryGrab();
    c.hands[0]->TryInteract();
    // No frame has run since TryGrab, so an item can be used as soon as it is taken.
    EXPECT_EQ(item.uses, 1);

    c.hands[0]->livingBehaviour.Get()->Damage(1000, false, false);
    // Refused immediately, although no frame has passed in which the dead hand could have dropped
    // the item.
    c.hands[0]->TryInteract();
    EXPECT_EQ(item.uses, 1);
    // A dead hand lets go.
    w.Frames(0.04f);
    EXPECT_FALSE(c.hands[0]->IsHolding());
    EXPECT_TRUE(item.thing->hands.empty());
    c.hands[0]->TryGrab();  // and takes nothing
    EXPECT_FALSE(c.hands[0]->IsHolding());
}

TEST(Hands, AHandThatTravelsToTheItemHoldsItOnlyAfterArriving) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    w.Frames(0.1f);
    HandBehaviour& hand = *c.hands[0];
    // Within reach but not at the palm: the hand goes there.
    Item item = w.AddItem(hand.GrabPoint() + Vec2{0.25f, 0.1f}, true);
    // The grip is now 0.25 to the side of the palm, inside the radius of 0.5 but too far away to
    // count as being there.
    w.Frames(0.04f);
    const Vec2 before = hand.GrabPoint();
    hand.TryGrab();
    // The item counts as grabbed from the moment of the call, while the joint comes only on
    // arrival. Code that needs the joint must therefore check it separately.
    ASSERT_EQ(hand.grabbed.Get(), item.object);
    w.Frames(0.46f);
    // Not yet there after 0.46 s; the next check, at 0.56 s, expects the joint. The journey has to
    // end between the two.
    EXPECT_EQ(hand.joint.Get(), nullptr);
    EXPECT_GT((hand.GrabPoint() - before).Length(), 0.1f);  // on its way
    w.Frames(0.1f);
    ASSERT_NE(hand.joint.Get(), nullptr);
    EXPECT_LT((item.thing->GripPosition() - hand.GrabPoint()).Length(), 0.03f);
}

TEST(Hands, AHandSwitchedOffOrDestroyedDropsTheItemWithTheHandsVelocity) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    // Three units higher, out of reach of the first creature's item, so each hand takes its own.
    Creature other = w.AddCreature({0, 3});
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *c.hands[0]);
    Item second = ItemAtPalm(w, *other.hands[0]);
    w.Frames(0.04f);
    c.hands[0]->TryGrab();
    other.hands[0]->TryGrab();
    w.Frames(0.06f);

    // Switched off: the item leaves with the hand's swing, free of the body at once.
    c.hands[0]->handRigidbody.Get()->SetVelocity({3, 1});
    c.hands[0]->DisableWork(true);
    EXPECT_FALSE(c.hands[0]->IsHolding());
    EXPECT_EQ(item.body->velocity(), (Vec2{3, 1}));
    // Unlike a release through TryGrab, which keeps the collisions off for another 0.1 s.
    EXPECT_FALSE(w.Ignoring(*item.collider, *c.body));
    c.hands[0]->TryGrab();  // a switched-off hand takes nothing
    EXPECT_FALSE(c.hands[0]->IsHolding());

    // Destroyed (the whole creature goes with it): the item is nobody's any more.
    w.scene.Destroy(other.hands[0]->gameObject());
    // The pointers in other must not be used after this frame; only the item's own list of hands
    // is read.
    w.Frames(0.04f);
    EXPECT_TRUE(second.thing->hands.empty());
}

TEST(Hands, AHeldItemTurnsWithTheCreatureAndIsHeldAgain) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *c.hands[0]);
    w.Frames(0.04f);
    c.hands[0]->TryGrab();
    w.Frames(0.06f);
    ASSERT_NE(c.hands[0]->joint.Get(), nullptr);
    // About 0.5, the hand's distance from the trunk. The trunk stands at x = 0, so the mirrored
    // position is simply -x.
    const float x = item.object->transform().position().x;

    c.human->ReverseBody();
    // The turn takes the joint away, and the frames below give it time to be built again. The hand
    // still counts as holding the item at the end.
    EXPECT_EQ(c.hands[0]->joint.Get(), nullptr);
    EXPECT_NEAR(item.object->transform().position().x, -x, 1e-3f);
    // A negative x scale means the item is mirrored and faces left.
    EXPECT_LT(item.object->transform().lossyScale().x, 0);
    w.Frames(0.06f);
    ASSERT_NE(c.hands[0]->joint.Get(), nullptr);
    EXPECT_EQ(c.hands[0]->joint.Get()->connectedBody(), item.body);
    EXPECT_TRUE(c.hands[0]->IsHolding());
}

// A creature looking left takes an item so that it faces left too, however the item lay; one
// looking right leaves a right-facing item as it is.
TEST(Hands, ATakenItemFacesTheWayItsHolderFaces) {
    // The sign of itemScale is the way the item lies before it is taken: 1 faces right, -1 faces
    // left.
    struct Case {
        bool holderLooksLeft;
        float itemScale;
    };
    for (const Case& k : {Case{true, 1}, Case{true, -1}, Case{false, 1}, Case{false, -1}}) {
        SCOPED_TRACE(::testing::Message()
                     << "holder left " << k.holderLooksLeft << ", item scale " << k.itemScale);
        HandWorld w;
        Creature c = w.AddCreature({0, 0});
        // Turned before the item is placed, because turning moves the hand to the other side and
        // ItemAtPalm uses the palm's current position.
        if (k.holderLooksLeft) c.human->ReverseBody();
        w.Frames(0.3f);
        Item item = ItemAtPalm(w, *c.hands[0]);
        // The grip has a local x of 0, so mirroring the item leaves the grip on the palm.
        item.object->transform().SetLocalScale({k.itemScale, 1, 1});
        w.Frames(0.04f);
        c.hands[0]->TryGrab();
        w.Frames(0.06f);
        ASSERT_TRUE(c.hands[0]->IsHolding());
        // The item ends up mirrored exactly when the holder looks left: left with 1 and right with
        // -1 are flipped, the other two stay as they were.
        EXPECT_EQ(item.object->transform().lossyScale().x < 0, k.holderLooksLeft);
    }
}

TEST(Hands, TheFirearmLinkHearsOfEveryHandThatTakesOrLeavesTheItem) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *c.hands[0]);
    w.Frames(0.04f);
    std::vector<std::pair<Thing*, HandBehaviour*>> calls;
    // Declared after calls, so the handler is gone before the vector it writes to is destroyed.
    LateBoundOverride link(HandBehaviour::setWeaponHolder, [&](Thing& thing, HandBehaviour* hand) {
        calls.emplace_back(&thing, hand);
    });
    HandBehaviour* first = c.hands[0];
    HandBehaviour* second = c.hands[1];
    first->TryGrab();
    second->TryGrab();
    // The second TryGrab on each hand is the release, in the reverse order of taking.
    second->TryGrab();
    first->TryGrab();
    using Call = std::pair<Thing*, HandBehaviour*>;
    // On a grab the link gets the hand that took the item; on a release it gets the hand that
    // still holds it. So when the second hand leaves the first is reported again, and null comes
    // only when nobody holds the item.
    EXPECT_EQ(calls, (std::vector<Call>{{item.thing, first},
                                        {item.thing, second},
                                        {item.thing, first},
                                        {item.thing, nullptr}}));
}

TEST(Hands, TheControlPanelGrabsAndUsesThroughTheHandAndLightsTheUseButton) {
    HandWorld w;
    Creature c = w.AddCreature({0, 0});
    w.Frames(0.1f);
    Item item = ItemAtPalm(w, *c.hands[0]);
    w.Frames(0.04f);
    c.human->SetHumanoidControl();
    // One entry per controlled arm, all off as long as no hand holds anything.
    ASSERT_EQ(w.controller->grabbedInteractButtons, (std::vector<bool>{false, false}));
    w.controller->InteractArm(0);
    EXPECT_EQ(c.hands[0]->grabbed.Get(), item.object);
    EXPECT_EQ(w.controller->grabbedInteractButtons, (std::vector<bool>{true, false}));
    w.controller->GrabbedInteract(0);
    w.controller->GrabbedInteract(1);  // holds nothing
    // Of the two calls only the one for the holding hand reached the item.
    EXPECT_EQ(item.uses, 1);
    // The same button gives the item back, and the use button goes dark without a frame in
    // between.
    w.controller->InteractArm(0);
    EXPECT_FALSE(c.hands[0]->IsHolding());
    EXPECT_EQ(w.controller->grabbedInteractButtons, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace qb
