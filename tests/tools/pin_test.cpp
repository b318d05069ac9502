// Pins through the real pin tool: a press drops the pin, the pin joins what lies under it, the
// hinge holds or tears, and the pin goes with its objects.
#include "tools/pin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/hinge_joint.h"
#include "tools/pin_tool.h"
#include "tools/wire_deleter.h"
#include "tools_fixture.h"
#include "world/action_manager.h"

namespace qb::test {
namespace {

struct PinWorld : ToolsFixture {
    // Paused from the start, as a player lays out overlapping objects before pinning them:
    // running, they would push apart first. Resume() lets the world go.
    PinWorld() {
        {
            Scene::BuildScope build(scene);
            scene.CreateObject("World Services").AddComponent<ActionManager>();
        }
        Pause();
    }
    void Resume() { scene.time().timeScale = 1; }

    GameObject& Static(Vec2 at, Vec2 size = {4, 0.5f}) {
        GameObject& beam = Crate(at, size);
        beam.GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
        return beam;
    }
    GameObject& Body(Vec2 at, float mass, Vec2 size = {1, 1}) {
        GameObject& body = Crate(at, size);
        body.GetComponent<Rigidbody>()->SetMass(mass);
        return body;
    }
    // A press with the pin tool (or the unbreakable one), then the pin's first frame.
    void DropPin(Vec2 at, bool unbreakable = false) {
        tools().SelectTool();
        if (unbreakable)
            tools().SelectUnbreakablePin();
        else
            tools().SelectPin();
        Down(at);
        Up(at);
        Frame();
    }
    std::vector<Pin*> Pins() {
        std::vector<Pin*> pins;
        scene.FindObjectsOfType(pins);
        std::erase_if(pins, [](Pin* p) { return p->gameObject().isDestroyQueued(); });
        return pins;
    }
    static int Hinges(GameObject& object) {
        std::vector<HingeJoint*> hinges;
        object.GetComponents(hinges);
        return static_cast<int>(hinges.size());
    }
    // Grabs `body` at its centre with the move tool and flings it down and away as a hard swipe
    // does (about 30 units per second); returns the largest force `joint` felt meanwhile.
    float Yank(GameObject& body, const Ref<HingeJoint>& joint = {}) {
        tools().SelectTool();
        tools().SelectMove();
        Vec2 from = body.transform().position();
        Down(from);
        Vec2 at = from;
        float peak = 0;
        for (int i = 1; i <= 18; ++i) {
            at = from + Vec2{-0.45f, -0.2f} * static_cast<float>(i);
            Move(at);
            if (HingeJoint* hinge = joint.Get())
                peak = std::max(peak, hinge->reactionForce().Length());
        }
        Up(at);
        Frames(0.1f);
        return peak;
    }
};

TEST(PinTest, JoinsTheTwoObjectsUnderItAndTheyTurnAboutIt) {
    PinWorld w;
    GameObject& beam = w.Static({0, 4});
    GameObject& plank = w.Body({1.5f, 4}, 3, {2, 0.25f});
    GameObject& loose = w.Body({-5, 0.5f}, 1);
    w.Frame();

    w.DropPin({-5, 0.5f});  // over one object only (the ground has no PhysicalBehaviour)
    EXPECT_TRUE(w.Pins().empty());
    EXPECT_EQ(PinWorld::Hinges(loose), 0);

    w.DropPin({0.9f, 4});
    ASSERT_EQ(w.Pins().size(), 1u);
    Pin& pin = *w.Pins().front();
    // Nearest collider first: the plank's centre is nearer than the beam's.
    EXPECT_EQ(pin.firstBody.Get(), plank.GetComponent<PhysicalBehaviour>());
    EXPECT_EQ(pin.secondBody.Get(), beam.GetComponent<PhysicalBehaviour>());
    EXPECT_EQ(pin.transform().parent(), &beam.transform());
    EXPECT_EQ(PinWorld::Hinges(plank), 1);
    EXPECT_FALSE(pin.IsUnbreakable());

    // The plank swings down about the pin: it turns, and its pinned point stays put.
    Vec2 pinned = plank.transform().InverseTransformPoint({0.9f, 4});
    w.Resume();
    w.Frames(2);
    EXPECT_LT(plank.transform().rotation(), -45);
    Vec2 now = plank.transform().TransformPoint(pinned);
    EXPECT_NEAR(now.x, 0.9f, 0.02f);
    EXPECT_NEAR(now.y, 4, 0.02f);
}

// The break force lies between what a hanging crate pulls and what a yank pulls.
TEST(PinTest, HoldsAHangingCrateAndTearsWhenTheBodyIsYankedAway) {
    PinWorld w;
    w.Static({0, 4});
    w.Static({-5, 4}, {2, 0.5f});
    GameObject& crate = w.Body({1.5f, 3.6f}, 10);  // a wooden crate's mass, hung by a corner
    // A fruit creature's torso is about 5 kg: one on each kind of pin.
    GameObject& heldFast = w.Body({-1.5f, 3.6f}, 5);
    GameObject& torn = w.Body({-5, 3.6f}, 5);
    w.Frame();
    w.DropPin({1.1f, 3.9f});
    w.DropPin({-1.2f, 3.9f}, true);
    w.DropPin({-4.7f, 3.9f});
    ASSERT_EQ(w.Pins().size(), 3u);
    Ref<HingeJoint> crateHinge = w.Pins()[0]->joint;
    Ref<HingeJoint> unbreakableHinge = w.Pins()[1]->joint;
    w.Resume();

    float hanging = 0;
    for (int i = 0; i < 180; ++i) {
        w.Frame();
        hanging = std::max(hanging, crateHinge->reactionForce().Length());
    }
    EXPECT_LT(hanging, Pin::kBreakForce / 4);

    EXPECT_GT(w.Yank(heldFast, unbreakableHinge), Pin::kBreakForce * 2);
    w.Yank(torn);
    ASSERT_EQ(w.Pins().size(), 2u);  // the yanked ordinary pin tore and went
    EXPECT_EQ(PinWorld::Hinges(torn), 0);
    EXPECT_EQ(&w.Pins()[0]->firstBody->gameObject(), &crate);
}

TEST(PinTest, OrdinaryPinTearsUnderALoadAboveItsForceAndTheUnbreakableOneNever) {
    PinWorld w;
    w.Static({0, 4});
    // Each pulls about 1.6 times the break force when hanging still.
    const float mass = Pin::kBreakForce * 1.6f / 9.81f;
    GameObject& ordinary = w.Body({1.5f, 3.6f}, mass);
    GameObject& unbreakable = w.Body({-1.5f, 3.6f}, mass);
    w.Frame();
    w.DropPin({1.1f, 3.9f});
    w.DropPin({-1.1f, 3.9f}, true);
    ASSERT_EQ(w.Pins().size(), 2u);
    w.Resume();
    w.Frames(2);
    ASSERT_EQ(w.Pins().size(), 1u);
    EXPECT_TRUE(w.Pins()[0]->IsUnbreakable());
    EXPECT_EQ(PinWorld::Hinges(ordinary), 0);
    EXPECT_EQ(PinWorld::Hinges(unbreakable), 1);
    EXPECT_LT(ordinary.transform().position().y, 2);
    EXPECT_NEAR(unbreakable.transform().position().y, 3.6f, 0.3f);
}

TEST(PinTest, GoesWithEitherOfItsObjectsAndWithUndo) {
    PinWorld w;
    GameObject& beam = w.Static({0, 4});
    GameObject& a = w.Body({1.5f, 4}, 2);
    GameObject& b = w.Body({-1.5f, 4}, 2);
    ActionManager::AddObject(a);
    ActionManager::AddObject(b);
    w.Frame();
    w.DropPin({1.1f, 4});   // a on the beam
    w.DropPin({-1.1f, 4});  // b on the beam
    w.DropPin({-1.8f, 4});  // b on the beam again
    ASSERT_EQ(w.Pins().size(), 3u);
    EXPECT_EQ(PinWorld::Hinges(b), 2);

    // Undo takes the newest pin away and leaves its objects.
    ActionManager::Instance->Undo();
    w.Frame();
    ASSERT_EQ(w.Pins().size(), 2u);
    EXPECT_EQ(PinWorld::Hinges(b), 1);
    EXPECT_FALSE(a.isDestroyQueued());
    EXPECT_FALSE(b.isDestroyQueued());

    // The first body goes: its hinge goes with it and the pin follows.
    w.scene.Destroy(a);
    w.Frames(0.1f);
    ASSERT_EQ(w.Pins().size(), 1u);
    // The second body goes: the pin rides on it, and the first body's hinge goes too.
    w.scene.Destroy(beam);
    w.Frames(0.1f);
    EXPECT_TRUE(w.Pins().empty());
    EXPECT_EQ(PinWorld::Hinges(b), 0);
    EXPECT_TRUE(b.GetComponent<PhysicalBehaviour>()->connectedPins.empty());
}

TEST(PinTest, TappingItsHandleInWireRemovalRemovesIt) {
    PinWorld w;
    w.Static({0, 4});
    GameObject& a = w.Body({1.5f, 4}, 2);
    w.Frame();
    w.DropPin({1.1f, 4});
    ASSERT_EQ(w.Pins().size(), 1u);
    Pin& pin = *w.Pins()[0];
    Ref<GameObject> handle = pin.deleter;
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->activeSelf());  // hidden outside wire removal

    w.tools().SelectTool();
    w.tools().TurnWireRemoving();
    w.Frame();
    EXPECT_TRUE(handle->activeSelf());
    Vec2 at = pin.transform().position();
    w.Down(at);
    w.Up(at);
    w.Frame();
    EXPECT_TRUE(w.Pins().empty());
    EXPECT_FALSE(handle);
    EXPECT_EQ(PinWorld::Hinges(a), 0);
}

// Mirroring either pinned object keeps the pin on the spot it joins: the hinge is made again
// at the mirrored points, so the first body's pinned spot comes back under the pin.
TEST(PinTest, StaysOnItsSpotWhenEitherObjectIsMirrored) {
    for (bool mirrorBeam : {false, true}) {
        SCOPED_TRACE(mirrorBeam ? "the beam it rides on" : "the plank it holds");
        PinWorld w;
        GameObject& beam = w.Static({0, 4});
        GameObject& plank = w.Body({1.5f, 4}, 3, {2, 0.25f});
        w.Frame();
        w.DropPin({0.9f, 4});
        ASSERT_EQ(w.Pins().size(), 1u);
        Pin& pin = *w.Pins().front();
        w.Resume();
        w.Frame();  // the hinge is made
        Vec2 pinned = plank.transform().InverseTransformPoint(pin.transform().position());
        GameObject& mirrored = mirrorBeam ? beam : plank;
        mirrored.GetComponent<PhysicalBehaviour>()->Flip();
        w.Frames(1);
        Vec2 spot = plank.transform().TransformPoint(pinned);
        Vec2 at = pin.transform().position();
        EXPECT_NEAR(spot.x, at.x, 0.05f);
        EXPECT_NEAR(spot.y, at.y, 0.05f);
    }
}

}  // namespace
}  // namespace qb::test
