// Attachments: fitting on contact, one of each kind, the ammunition they load, the gun's
// "Detach" rows, the cooldown after detaching, the laser beam, and the scenario and dump view.
#include <gtest/gtest.h>

#include "platform/harness/scenario_actions.h"
#include "platform/render/line_renderer.h"
#include "tools/context_button.h"
#include "weapon_fixture.h"
#include "weapons/laset_sight_behaviour.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "weapons/weapon_scenario_actions.h"

namespace qb::test {
namespace {

struct AttachmentFixture : WeaponFixture {
    AttachmentFixture() : context{scene, [] {}, [this](float s) { Frames(s); }} {
        // A function-local static runs its initialiser once per process, so however many tests
        // build this fixture, the actions are registered a single time.
        static const bool registered = [] {
            RegisterWeaponScenarioActions();
            return true;
        }();
        (void)registered;
        gun->rb->SetBodyType(BodyType::Kinematic);  // stays put while boxes land on it
        Scene::BuildScope build(scene);
        buttons = &scene.CreateObject("Buttons").AddComponent<ContextButton>();
    }
    // Puts a fresh attachment far from the gun, so that it touches it only when dropped on it.
    WeaponAttachmentBehaviour& Away(WeaponAttachmentBehaviour& a) {
        // The counter goes up before use, so the first attachment waits at x = -11, the next at
        // -12, and they don't touch each other either.
        a.transform().SetPosition({-10.0f - static_cast<float>(++away), 0});
        return a;
    }
    // Drops the attachment onto the gun from just above it and lets the contact happen.
    void DropOnGun(WeaponAttachmentBehaviour& a) {
        // At 3 units/s the 0.2 s cover up to 0.6 units, twice the 0.3 gap. Nothing here calls the
        // gun, so a fit can only come from the contact. Setting position and velocity afresh lets
        // the same box be dropped again.
        a.transform().SetPosition(gun->transform().position() + Vec2{0, 0.3f});
        a._rigidbody->SetVelocity({0, -3});
        Frames(0.2f);
    }
    // Returns the action's own answer, which is empty when it succeeded.
    std::string Run(const Json& action) {
        return ScenarioActions::Run(action["do"].get<std::string>(), context, action);
    }
    // Clears the rows first, since they would otherwise pile up from one call to the next. Labels
    // come back in the order the gun added them, and the rows stay in place for `Press`.
    std::vector<std::string> MenuLabels() {
        ContextButton::ClearButtons();
        gun->AddDetachButtons();
        std::vector<std::string> labels;
        for (const auto& e : buttons->buttonContent) labels.push_back(e.label);
        return labels;
    }
    // Works on the rows left by the last `MenuLabels`, so call that first. It leaves the loop with
    // the action, so the list isn't walked any further if the action changes it. An unknown label
    // marks the test failed but lets it run on.
    void Press(const std::string& label) {
        for (const auto& e : buttons->buttonContent)
            if (e.label == label) return e.action();
        ADD_FAILURE() << "no row " << label;
    }
    // Runs every registered dump field over the component's object; each adds its own key, such as
    // "weapon", to the one record.
    Json DumpOf(const Component& c) {
        Json record;
        for (const auto& field : ScenarioActions::ObjectFields()) field(c.gameObject(), record);
        return record;
    }

    // One of its callbacks captures `this`, so the fixture must not be copied or moved once built.
    ScenarioContext context;
    ContextButton* buttons = nullptr;
    int away = 0;
};

TEST(WeaponAttachmentTest, AnAmmoBoxTouchingTheGunFitsAndLoadsItsRounds) {
    AttachmentFixture f;
    WeaponAttachmentBehaviour& box = f.Away(BuildTestAmmoBox(f.scene, AmmoType::Shock));
    f.DropOnGun(box);

    ASSERT_TRUE(box.isAttached);
    EXPECT_EQ(f.gun->ammoType, AmmoType::Shock);
    EXPECT_EQ(box.transform().parent(), &f.gun->transform());
    EXPECT_EQ(box.gameObject().layer, kAttachmentLayer);
    EXPECT_EQ(box._rigidbody->bodyType(), BodyType::Kinematic);
    // Index 2 is the mount that takes the ammo box; the box has to sit on this point, not merely
    // where it touched the gun.
    const Vec2 mount = f.gun->supportedAttachments[2].transform->transform().position();
    EXPECT_NEAR(Distance(box.transform().position(), mount), 0, 1e-4f);
    EXPECT_EQ(f.DumpOf(*f.gun)["weapon"], Json({{"ammo", "Shock"},
                                                {"attachments", {box.gameObject().number()}},
                                                {"heldBy", nullptr}}));

    // The gun moves; the box rides along on its mount.
    f.gun->transform().SetPosition({5, 2});
    f.Frames(0.05f);
    EXPECT_NEAR(Distance(box.transform().position(),
                         f.gun->supportedAttachments[2].transform->transform().position()),
                0, 1e-3f);
}

TEST(WeaponAttachmentTest, ASecondAttachmentOfAKindIsNotFittedButAnotherKindIs) {
    AttachmentFixture f;
    WeaponAttachmentBehaviour& shock = f.Away(BuildTestAmmoBox(f.scene, AmmoType::Shock));
    WeaponAttachmentBehaviour& tracer = f.Away(BuildTestAmmoBox(f.scene, AmmoType::Tracer));
    WeaponAttachmentBehaviour& sight = f.Away(BuildTestLaserSight(f.scene));
    f.DropOnGun(shock);
    // Same drop as the first box, so only the mount already being taken can keep this one off.
    f.DropOnGun(tracer);
    EXPECT_FALSE(tracer.isAttached);
    EXPECT_EQ(f.gun->ammoType, AmmoType::Shock);
    // Fits the sight through the scenario action instead of a drop, naming both objects by number.
    EXPECT_EQ(f.Run({{"do", "attach"},
                     {"object", f.gun->gameObject().number()},
                     {"item", sight.gameObject().number()}}),
              "");
    EXPECT_TRUE(sight.isAttached);
    // The refused tracer box must leave no row behind.
    EXPECT_EQ(f.MenuLabels(),
              (std::vector<std::string>{"Detach Shock rounds", "Detach laser sight"}));
}

TEST(WeaponAttachmentTest, DetachingFreesItRestoresDefaultRoundsAndWaitsASecond) {
    AttachmentFixture f;
    WeaponAttachmentBehaviour& box = f.Away(BuildTestAmmoBox(f.scene, AmmoType::Shock));
    f.DropOnGun(box);
    ASSERT_TRUE(box.isAttached);
    // Called only to fill the rows that `Press` searches; the labels themselves don't matter here.
    f.MenuLabels();
    f.Press("Detach Shock rounds");

    EXPECT_FALSE(box.isAttached);
    EXPECT_EQ(f.gun->ammoType, AmmoType::Default);
    EXPECT_EQ(box.transform().parent(), nullptr);
    EXPECT_EQ(box.gameObject().layer, 0);
    EXPECT_EQ(box._rigidbody->bodyType(), BodyType::Dynamic);
    EXPECT_TRUE(f.gun->attachments.empty());
    EXPECT_TRUE(f.gun->attachmentTypes.empty());

    // Touching again within the second does nothing; after it, the box fits again.
    f.DropOnGun(box);
    EXPECT_FALSE(box.isAttached);
    // The refused drop already used 0.2 s, so about 1.2 s have passed since detaching when the box
    // drops again.
    f.Frames(1.0f);
    f.DropOnGun(box);
    EXPECT_TRUE(box.isAttached);
}

TEST(WeaponAttachmentTest, AnAttachmentWithNoMountForItsIdStaysLoose) {
    AttachmentFixture f;
    WeaponAttachmentBehaviour& box = f.Away(BuildTestAmmoBox(f.scene, AmmoType::Shock));
    // The only difference from the box that fits in the first test, so the missing mount alone
    // explains the refusal, and the rounds must stay unloaded too.
    box.attachmentId = 99;
    f.DropOnGun(box);
    EXPECT_FALSE(box.isAttached);
    EXPECT_EQ(f.gun->ammoType, AmmoType::Default);
}

TEST(WeaponAttachmentTest, TheLaserBeamRunsFromTheSightToTheFirstThingAhead) {
    AttachmentFixture f;
    WeaponAttachmentBehaviour& sight = f.Away(BuildTestLaserSight(f.scene));
    f.AddTarget({.x = 4});
    // Fits the sight directly, with no drop, so contact plays no part in this test.
    f.gun->SetAttachment(sight);
    auto* laser = sight.gameObject().GetComponent<LasetSightBehaviour>();
    GameObject& beam = *laser->laser.Get();
    ASSERT_TRUE(beam.activeSelf()) << "fitting switched it on";
    f.Frames(0.05f);
    const auto& points = beam.GetComponent<LineRenderer>()->positions();
    // Stops the test here if the beam lacks its two ends, since the next check reads the second by
    // index.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].x, 3.9f, 1e-3f) << "stops on the target's face, not on the gun";
    // Fitting left the beam on, so one `Interact` has to switch it off.
    laser->Interact();
    EXPECT_FALSE(beam.activeSelf());
}

}  // namespace
}  // namespace qb::test
