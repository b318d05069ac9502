// Which pairs may touch: the layer matrix, ignored collider pairs (triggers included) and
// layer changes made by scripts.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace qb::testing {
namespace {

// Checks which colliders may touch, and that a change of rule takes hold even on a contact that
// already exists. Head-on tests call Throw, then set layers or ignored pairs, then call
// PassedThrough, which does the stepping. The others rest a box on the ground or send it through a
// trigger, and read the result from HookLog lines or from the height the box ends at. Throw must
// come before PassedThrough, since it fills the two pointers that PassedThrough dereferences.
struct Filtering : PhysicsScene {
    // Two boxes thrown at each other; true when they bounced apart.
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    // Takes no step itself, so a test can still change the filtering before the boxes first meet.
    // Without gravity they stay on y = 0 and meet head-on.
    void Throw() {
        world.SetGravity({});
        left = &Box("left", {-3, 0});
        right = &Box("right", {3, 0});
        Body(*left).SetVelocity({5, 0});
        Body(*right).SetVelocity({-5, 0});
    }
    bool PassedThrough() {
        Steps(100);
        // Each box must end beyond the other's starting point. That is 6 units, or 1.2 s at speed
        // 5, which the 100 steps have to cover; boxes that bounce never get across.
        return Body(*left).position().x > 3 && Body(*right).position().x < -3;
    }
};

TEST_F(Filtering, LayerMatrixLetsBoxesPassThroughEachOther) {
    Throw();
    left->layer = 3;
    right->layer = 5;
    world.SetLayerCollision(3, 5, false);
    // Set as (3, 5) and read as (5, 3): the order of the layers must not matter.
    EXPECT_FALSE(world.GetLayerCollision(5, 3));
    EXPECT_TRUE(world.GetLayerCollision(3, 3));
    EXPECT_TRUE(PassedThrough());
}

TEST_F(Filtering, BoxesOnCollidingLayersBounce) {
    Throw();
    left->layer = 3;
    right->layer = 5;
    EXPECT_FALSE(PassedThrough());
}

TEST_F(Filtering, IgnoredPairPassesThroughAndCanBeRestored) {
    Throw();
    auto& a = *left->GetComponent<BoxCollider>();
    auto& b = *right->GetComponent<BoxCollider>();
    world.IgnoreCollision(a, b);
    EXPECT_TRUE(world.IsIgnoringCollision(b, a));
    EXPECT_TRUE(PassedThrough());

    world.IgnoreCollision(a, b, false);
    // After crossing, left is beyond x = 3 and right beyond x = -3, so the signs are swapped to
    // send them back at each other.
    Body(*left).SetVelocity({-5, 0});
    Body(*right).SetVelocity({5, 0});
    EXPECT_FALSE(PassedThrough());
}

TEST_F(Filtering, IgnoringTouchingCollidersSeparatesThemWithAnExit) {
    Ground();
    // The box is 1 tall, so its underside starts 0.02 above the ground and lands within the first
    // 10 steps.
    GameObject& box = Box("box", {0, 0.52f});
    auto& log = box.AddComponent<HookLog>();
    Steps(10);
    world.IgnoreCollision(*box.GetComponent<BoxCollider>(),
                          *scene.Find("ground")->GetComponent<BoxCollider>());
    Steps(30);
    // An exact match: one enter and one exit. Stays are counted apart from lines, so they do not
    // show here.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"CollisionEnter:ground", "CollisionExit:ground"}));
    EXPECT_LT(Body(box).position().y, 0);  // fell through
}

TEST_F(Filtering, IgnoringTouchingCollidersSeparatesThemWhateverElseTheyIgnore) {
    // A collider that already ignores another pair keeps its filter data as it is when it
    // ignores one more: the contact of the new pair must still end.
    struct Case {
        bool boxIgnoresOther, groundIgnoresOther;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        PhysicsSandbox w;
        w.Ground();
        GameObject& box = w.Box("box", {0, 0.52f});
        auto& log = box.AddComponent<HookLog>();
        auto& boxCollider = *box.GetComponent<BoxCollider>();
        auto& ground = *w.scene.Find("ground")->GetComponent<BoxCollider>();
        // The ground reaches only to x = 20, so this box never touches anything and serves purely
        // as the other ignored partner.
        auto& far = *w.Box("far", {50, 50}).GetComponent<BoxCollider>();
        if (c.boxIgnoresOther) w.world.IgnoreCollision(boxCollider, far);
        if (c.groundIgnoresOther) w.world.IgnoreCollision(ground, far);
        w.Steps(10);
        w.world.IgnoreCollision(boxCollider, ground);
        w.Steps(30);
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"CollisionEnter:ground", "CollisionExit:ground"}))
            << c.boxIgnoresOther << c.groundIgnoresOther;
        EXPECT_LT(w.Body(box).position().y, 0) << c.boxIgnoresOther << c.groundIgnoresOther;
    }
}

TEST_F(Filtering, IgnoringATriggerAndAColliderStopsTheirEvents) {
    world.SetGravity({});
    GameObject& zone = scene.CreateObject("zone");
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetSize({4, 4});
    trigger.SetTrigger(true);
    auto& log = zone.AddComponent<HookLog>();
    GameObject& blade = Box("blade", {-5, 0});
    // Spans y 1.5 to 2.5, so it overlaps the top 0.5 of the zone while staying clear of the blade.
    // Its event proves that the trigger still works for pairs that are not ignored.
    GameObject& handle = Box("handle", {-5, 2});
    world.IgnoreCollision(trigger, *blade.GetComponent<BoxCollider>());
    Body(blade).SetVelocity({5, 0});
    Body(handle).SetVelocity({5, 0});
    Steps(40);
    EXPECT_EQ(log.Count("TriggerEnter:blade"), 0);
    EXPECT_EQ(log.Count("TriggerEnter:handle"), 1);
}

TEST_F(Filtering, LayerChangesAreNoticedBeforeTheNextStep) {
    world.SetLayerCollision(0, 7, false);
    Ground();
    GameObject& box = Box("box", {0, 0.52f});
    Steps(10);
    // Only the member is written, with the contact already resting; the world has to pick the
    // change up by itself.
    box.layer = 7;  // "Disable collision"
    Steps(30);
    EXPECT_LT(Body(box).position().y, 0);
}

TEST_F(Filtering, DestroyedCollidersLeaveNoIgnoredPairsBehind) {
    Ground();
    GameObject& box = Box("box", {0, 3});
    auto& ground = *scene.Find("ground")->GetComponent<BoxCollider>();
    world.IgnoreCollision(*box.GetComponent<BoxCollider>(), ground);
    scene.Destroy(box);
    Steps(1);
    GameObject& next = Box("next", {0, 3});  // may reuse the destroyed collider's slot
    Steps(120);
    // Resting height for a box 1 tall on a ground at 0. Had the old pair outlived its collider and
    // applied to a reused slot, this box would have fallen through.
    EXPECT_NEAR(Body(next).position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace qb::testing
