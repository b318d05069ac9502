// The fruit humanoids in a small world with flat ground: they stand, walk, get knocked out and
// up, break joints bent past their limits, turn around, restore what an animation changed, and
// go as a whole.
#include <gtest/gtest.h>

#include <cmath>

#include "content/creatures/creature_catalogue.h"
#include "content/creatures/fruit_animations.h"
#include "content/creatures/fruit_humanoid.h"
#include "creature_world.h"
#include "creatures/fire_damage.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/wound_behaviour.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"

namespace qb::test {
namespace {

// Drives whole creatures through simulated time and judges them by the outcome: how far they tilt,
// how high the head sits, whether the main part is knocked out. A typical test builds a fresh
// world, spawns a creature, lets it settle, gives one order or blow, runs on and then checks.
// Checks placed straight after a call cover its immediate effect; those after a run cover what the
// simulation made of it. The tests share no state except the constant list of body plans.
TEST(FruitHumanoid, EveryFruitStandsUprightForAMinute) {
    for (const FruitBodyPlan& plan : {ApplePlan(), OrangePlan(), LemonPlan(), WatermelonPlan()}) {
        CreatureWorld world;
        HumanoidBehaviour& human = world.Spawn(plan);
        world.Run(60);
        LivingPart& head = world.Part(human, "Head");
        EXPECT_LT(Tilt(human), 10) << plan.name;
        // Height is checked besides tilt because a creature that sank down could still be upright.
        // The bound grows with the plan: a scale of 2 would ask for a head above 2.6 units.
        EXPECT_GT(head.transform().position().y, 1.3f * plan.scale) << plan.name;
        EXPECT_TRUE(human.isGrounded) << plan.name;
        EXPECT_FALSE(human.mainLivingPart->isKnockout) << plan.name;
    }
}

TEST(FruitHumanoid, WalksForwardUnderTheWalkAnimationAndTurnsToWalkBack) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    // Read only after the first second, so that settling on the ground does not count as walking.
    float start = human.transform().position().x;
    human.Walk(1);
    world.Run(5);
    EXPECT_EQ(human.currentAnimationID, human.walkAnimationID);
    // More than 2.5 units in 5 seconds asks for an average above half a unit per second.
    EXPECT_GT(human.transform().position().x - start, 2.5f);
    EXPECT_LT(Tilt(human), 25);

    float turnedAt = human.transform().position().x;
    // No frame runs between this call and the next three orders, so the turn must happen inside
    // Walk itself and its cooldown cannot have passed when Walk(1) follows.
    human.Walk(-1);
    EXPECT_EQ(human.facing(), -1);
    human.Walk(1);  // within the turning cooldown: still facing left
    EXPECT_EQ(human.facing(), -1);
    // Ordered again because the Walk(1) in between was the latest order; the run must start from
    // one to the left.
    human.Walk(-1);
    world.Run(4);
    // Measured from the turning point, not from the start, so the earlier walk to the right cannot
    // hide a creature that never came back.
    EXPECT_LT(human.transform().position().x, turnedAt - 1.5f);
}

TEST(FruitHumanoid, AThrowKnocksOutAndTheCreatureGetsUpAgain) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    human.gameObject().GetComponent<Rigidbody>()->AddImpulse({200, 150});
    // The knockout must still hold three seconds after the throw. The later run of 14 seconds
    // leaves 17 in all for it to end and for the creature to rise.
    world.Run(3);
    LivingPart& main = *human.mainLivingPart.Get();
    // Stops the test here if the throw was too weak, since getting up afterwards would then prove
    // nothing.
    ASSERT_TRUE(main.isKnockout);
    for (auto& part : human.bodyPartsBeh) EXPECT_TRUE(part->isKnockout);
    world.Run(14);
    EXPECT_FALSE(main.isKnockout);
    // Being awake is not enough: this flag must be cleared too, which tells a finished rise from
    // one still under way.
    EXPECT_FALSE(main.isTryingGetUp);
    EXPECT_LT(Tilt(human), 30);
    EXPECT_GT(world.Part(human, "Head").transform().position().y, 1.2f);
}

TEST(FruitHumanoid, StandingStillAndWalkingStepsDoNotKnockOut) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    human.SetAnimation(HumanoidBehaviour::kRunAnimation);
    world.Run(6);
    human.StopAnimation();
    // The jump is followed by four seconds, so the landing is tested along with the take-off.
    human.Jump();
    world.Run(4);
    EXPECT_FALSE(human.mainLivingPart->isKnockout);
}

// The impact thresholds are set for the heaviest things our world throws: walking never
// bruises, an anvil dropped on the head bruises, hurts and knocks out.
TEST(FruitHumanoid, AnAnvilOnTheHeadKnocksOutAndWoundsWhereWalkingLeavesNoMark) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    human.Walk(1);
    world.Run(4);
    human.StopAnimation();
    world.Run(1);
    LivingPart& head = world.Part(human, "Head");
    for (auto& part : human.bodyPartsBeh) {
        // A part may have no living behaviour, so this is asserted before the next line reads
        // health through it. Health is then compared exactly: the slightest bruise from walking
        // fails.
        ASSERT_NE(part->living(), nullptr);
        EXPECT_EQ(part->living()->health, part->living()->maxHealth) << part->gameObject().name;
    }
    auto* wounds = head.gameObject().GetComponent<WoundBehaviour>();
    ASSERT_NE(wounds, nullptr);
    // The clean starting state, without which the painted pixels found after the blow could come
    // from the walk.
    EXPECT_TRUE(wounds->paintedPixels.empty());

    // Eight units up: from seven, how squarely the anvil meets a head that sways while standing
    // decides whether the blow reaches the knockout strength.
    Vec2 top = head.transform().position() + Vec2{0, 8};
    ASSERT_NE(world.scene.Instantiate("Anvil", top), nullptr);
    // Must be long enough for the fall and the blow, yet end before the creature wakes. Changing
    // the drop height means looking at this time again.
    world.Run(1.5f);
    EXPECT_TRUE(human.mainLivingPart->isKnockout);
    EXPECT_LT(head.living()->health, head.living()->maxHealth);
    EXPECT_FALSE(wounds->paintedPixels.empty());
}

TEST(FruitHumanoid, PuttingOutOnePartPutsOutTheWholeBurningCreature) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    std::vector<FireDamage*> fires;
    for (auto& part : human.bodyPartsBeh)
        fires.push_back(part->gameObject().GetComponent<FireDamage>());
    for (FireDamage* fire : fires) ASSERT_NE(fire, nullptr);
    // Lights each part directly, so the test does not depend on fire spreading from one to the
    // next.
    for (FireDamage* fire : fires) fire->StartBurning();
    world.Run(0.5f);
    fires.back()->StopBurning();  // as foam on one foot would
    // Checked with no frame in between: putting out one part must reach the others within the same
    // call. The check after two more seconds catches a part that lights again.
    for (FireDamage* fire : fires) EXPECT_FALSE(fire->isBurning) << fire->gameObject().name;
    world.Run(2);
    for (FireDamage* fire : fires) EXPECT_FALSE(fire->isBurning) << fire->gameObject().name;
}

TEST(FruitHumanoid, AJointBentFarPastItsLimitBreaksAndTheLimbDies) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    LivingPart& forearm = world.Part(human, "Lower Arm Front");
    HingeJoint* elbow = forearm.connectedJoint.Get();
    ASSERT_TRUE(elbow);
    // Force the forearm bent backwards, the way the elbow does not go, as a heavy blow would;
    // the watch looks every half second.
    forearm.isControlled = true;
    // Taken once, so each pass of the loop sets the same angle, 130 degrees from this one, instead
    // of turning the forearm further every frame.
    float upright = forearm.rb->rotation();
    // Longer than the half second between two looks, so the watch has judged a healthy elbow at
    // least once before it is forced.
    world.Run(0.6f);
    EXPECT_TRUE(elbow->useLimits()) << "an elbow within its limits broke";
    // The angle is set anew before each step because the simulation would pull the arm back. The
    // limit of 120 frames is two seconds, about four looks of the watch, and the loop ends early
    // once the limits are off, which is the sign of a broken joint.
    for (int i = 0; i < 120 && elbow->useLimits(); ++i) {
        forearm.rb->SetRotation(upright - 130);
        world.Run(1.0f / 60);
    }
    EXPECT_FALSE(elbow->useLimits())
        << "joint angle " << elbow->jointAngle() << ", watched " << forearm.currentAngle
        << ", watch " << forearm.checkAngleCoroutine;
    EXPECT_TRUE(forearm.living()->isDead);
    // Death must stop at the broken joint and not climb to the part above it.
    EXPECT_FALSE(world.Part(human, "Upper Arm Front").living()->isDead);
}

TEST(FruitHumanoid, TurningAroundMirrorsTheBodyAndTheJointLimits) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    LivingPart& shin = world.Part(human, "Lower Leg Front");
    JointAngleLimits before = shin.connectedJoint->limits();
    Vec2 at = human.transform().position();
    human.ReverseBody();
    EXPECT_EQ(human.facing(), -1);
    EXPECT_EQ(shin.side, -1);
    // The limits are negated in place, not swapped: a min of -5 and a max of 120 would become 5
    // and -120. After a turn min can therefore be the larger of the two.
    EXPECT_FLOAT_EQ(shin.connectedJoint->limits().min, -before.min);
    EXPECT_FLOAT_EQ(shin.connectedJoint->limits().max, -before.max);
    world.Run(2);
    // The creature has to turn on the spot, without being thrown aside by the mirrored joints.
    EXPECT_LT((human.transform().position() - at).Length(), 0.3f);
    EXPECT_LT(Tilt(human), 10);
    EXPECT_FALSE(human.mainLivingPart->isKnockout);
}

TEST(FruitHumanoid, StoppingAnAnimationRestoresWhatItChanged) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(0.5f);
    LivingPart& thigh = world.Part(human, "Upper Leg Front");
    // Both values are kept before the sit and later compared exactly, since stopping must put back
    // the very same numbers.
    float force = thigh.force, animForce = thigh.animForce;
    human.Sit();
    EXPECT_TRUE(human.isSitting);
    EXPECT_TRUE(thigh.isAnimating);
    // Shows that the sit really changes this value; otherwise the check that it is restored would
    // pass without any restoring.
    EXPECT_NE(thigh.animForce, animForce);
    human.StopAnimation();
    EXPECT_FALSE(human.isSitting);
    EXPECT_FALSE(thigh.isAnimating);
    EXPECT_EQ(thigh.animForce, animForce);
    EXPECT_EQ(thigh.force, force);
    // An id of -1 stands for no animation running, and a refused order leaves it there.
    EXPECT_EQ(human.currentAnimationID, -1);

    // Unknown ids and a dead creature start nothing.
    human.SetAnimation(1000);
    EXPECT_EQ(human.currentAnimationID, -1);
    human.mainLivingBehaviour->Damage(1000, false, false);
    // This id is a real animation, so only the creature's death can explain why it does not start.
    human.SetAnimation(HumanoidBehaviour::kGetUpForwardAnimation);
    EXPECT_EQ(human.currentAnimationID, -1);
}

// Built on the first call and kept until the program ends, so callers may hold references to the
// plans.
const std::vector<FruitBodyPlan>& Fruits() {
    static const std::vector<FruitBodyPlan> fruits = {ApplePlan(), OrangePlan(), LemonPlan(),
                                                      WatermelonPlan()};
    return fruits;
}

// Stopping a sit or a held pose brings the parts back to balance gently: the creature stands up
// without vaulting itself off the ground and falling over.
TEST(FruitHumanoid, EveryFruitStandsUpFromTheSitAndEveryPoseWithoutFalling) {
    const std::vector<int> poses = {
        HumanoidBehaviour::kSitAnimation, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (const FruitBodyPlan& plan : Fruits()) {
        CreatureWorld world;
        std::vector<HumanoidBehaviour*> humans;
        // Ten creatures share one world, 4 units apart at x = 0 to 36, so every pose is tested in
        // the same 8.5 seconds. Closer together, one that fell could knock over its neighbour.
        for (size_t i = 0; i < poses.size(); ++i)
            humans.push_back(&world.Spawn(plan, 4.0f * static_cast<float>(i)));
        world.Run(2);
        for (size_t i = 0; i < poses.size(); ++i) {
            if (poses[i] == HumanoidBehaviour::kSitAnimation)
                humans[i]->Sit();
            else
                humans[i]->SetAnimation(poses[i]);
        }
        world.Run(3);
        for (HumanoidBehaviour* human : humans) human->StopAnimation();
        world.Run(3.5f);
        for (size_t i = 0; i < poses.size(); ++i) {
            HumanoidBehaviour& human = *humans[i];
            // A stamp of 0 is read as never knocked out. Unlike isKnockout, which tells only the
            // present, it is meant to show also a creature that fell and got up again before this
            // check.
            EXPECT_EQ(human.mainLivingPart->knockoutStamp(), 0u)
                << plan.name << " pose " << poses[i];
            EXPECT_LT(Tilt(human), 10) << plan.name << " pose " << poses[i];
            EXPECT_GT(world.Part(human, "Head").transform().position().y, 1.3f * plan.scale)
                << plan.name << " pose " << poses[i];
        }
    }
}

// A creature that lies tipped over without being knocked out lies still a moment and then starts
// to get up, instead of lying there for ever.
TEST(FruitHumanoid, ACreatureLyingOnItsSideSoonTriesToGetUp) {
    for (const FruitBodyPlan& plan : Fruits()) {
        for (float lying : {90.0f, -90.0f}) {
            CreatureWorld world;
            GameObject* root = nullptr;
            {
                // Built by hand instead of through Spawn, so that the body is already low and
                // turned on its side when the scope closes.
                Scene::BuildScope build(world.scene);
                root = &BuildFruitHumanoid(world.scene, plan);
                root->transform().SetPosition({0, 0.4f * plan.scale});
                root->transform().SetRotation(lying);
            }
            HumanoidBehaviour& human = *root->GetComponentInChildren<HumanoidBehaviour>(true);
            // Laid down with its feet finding no hold: its balance never rights it.
            Ref<GameObject> ground = world.scene.Find("Ground");
            // Covers every part, because a single one still finding hold on the ground could help
            // the body right itself.
            for (auto& part : human.bodyPartsBeh) {
                part->isGlobalGrounded = false;
                part->collidedBlackList.push_back(ground);
            }
            LivingPart& main = *human.mainLivingPart.Get();
            world.Run(1);
            // Getting up must follow from lying there, not from waking after a knockout.
            EXPECT_EQ(main.knockoutStamp(), 0u) << plan.name << " lying at " << lying;
            bool gettingUp = false;
            // The window is made of the creature's own waiting times and follows them if they
            // change. The second already run gives some slack.
            for (float t = 0; t < LivingPart::kTippedSeconds + LivingPart::kTippedRestSeconds;
                 t += kFrame) {
                world.scene.Frame(kFrame);
                // Looked at on every frame and kept once true, because the rise may be over before
                // the loop ends. The flag and one of the two animations must be seen on the same
                // frame; either direction counts.
                gettingUp =
                    gettingUp ||
                    (main.isTryingGetUp &&
                     (human.currentAnimationID == HumanoidBehaviour::kGetUpForwardAnimation ||
                      human.currentAnimationID == HumanoidBehaviour::kGetUpBackwardAnimation));
            }
            EXPECT_TRUE(gettingUp) << plan.name << " lying at " << lying;
        }
    }
}

// A bow tips the upper body far over on purpose: holding it never knocks the creature out.
TEST(FruitHumanoid, HoldingABowDoesNotCountAsLyingTippedOver) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(1);
    human.SetAnimation(FruitAnimationIds::kBow);
    // Three times the tipped limit, so a bow wrongly counted as lying would have run out of time
    // well before the check.
    world.Run(LivingPart::kTippedSeconds * 3);
    EXPECT_EQ(human.mainLivingPart->knockoutStamp(), 0u);
    // Without this, a bow that ended early would make the knockout check meaningless.
    EXPECT_EQ(human.currentAnimationID, FruitAnimationIds::kBow);
}

TEST(FruitHumanoid, DestroyingOnePartDestroysTheWholeCreature) {
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(0.5f);
    // Held as Refs because they turn false when their object is destroyed, where plain pointers
    // would dangle. After the run, human itself must no longer be used.
    std::vector<Ref<GameObject>> parts;
    for (auto& part : human.bodyPartsBeh) parts.emplace_back(&part->gameObject());
    Ref<GameObject> rig = &human.animator->gameObject();
    // Starts from a limb, not the root, so the destruction has to travel to the rest of the body.
    world.scene.Destroy(world.Part(human, "Lower Arm Back").gameObject());
    world.Run(0.1f);
    for (auto& part : parts) EXPECT_FALSE(part) << "a part outlived its creature";
    EXPECT_FALSE(rig);
}

TEST(FruitHumanoid, ASpawnedCreatureIsRecordedOnceAndOneUndoTakesItBack) {
    // Spawned from the inventory nothing records the root; spawned by template name the
    // spawner records it: either way the creature is one entry in each list.
    for (bool spawnerRecordsRoot : {false, true}) {
        SCOPED_TRACE(spawnerRecordsRoot ? "root recorded by the spawner" : "root not recorded");
        CreatureWorld world;
        GameObject* root = nullptr;
        {
            Scene::BuildScope build(world.scene);
            root = &BuildFruitHumanoid(world.scene, ApplePlan());
            root->transform().SetPosition({0, 1});
            // In this case the root is recorded as well, and the lists must still end up with one
            // entry; two would need two undos.
            if (spawnerRecordsRoot) ActionManager::AddObject(*root);
        }
        HumanoidBehaviour& human = *root->GetComponentInChildren<HumanoidBehaviour>(true);
        world.Run(2);
        const Ref<GameObject> creature(&human.gameObject());
        ASSERT_TRUE(creature);
        for (auto* list : {&world.registry->createdObjects, &world.registry->allObjects}) {
            // Asserted before front() is called, which is undefined on an empty list.
            ASSERT_EQ(list->size(), 1u);
            EXPECT_EQ(list->front().Get(), creature.Get());
        }
        world.registry->Undo();
        // One frame lets the destruction take effect before the Ref is read.
        world.scene.Frame(kFrame);
        EXPECT_FALSE(creature) << "one undo takes the creature back";
        EXPECT_TRUE(world.registry->allObjects.empty());
        EXPECT_TRUE(world.registry->createdObjects.empty());
    }
}

TEST(FruitHumanoid, TheCatalogueListsEveryCreatureOnTheEntityPage) {
    std::vector<StarterItem> items = CreatureCatalogue();
    ASSERT_EQ(items.size(), 7u);  // four humanoids, the grape, the zombie and spider variants
    for (size_t i = 0; i < items.size(); ++i) {
        // The ids run without gaps in list order, from kAppleId for the first item to kAppleId + 6
        // for the last. Inserting or reordering items breaks this.
        EXPECT_EQ(items[i].id, kAppleId + static_cast<int>(i));
        EXPECT_EQ(items[i].category, ItemCategory::Entity);
    }
    CreatureWorld world;
    GameObject* grape = nullptr;
    {
        Scene::BuildScope build(world.scene);
        // The grape has its own builder and is not among the plans looped over above, so its
        // standing is tested here.
        grape = &BuildGrape(world.scene);
        grape->transform().SetPosition({0, 0.4f});
    }
    HumanoidBehaviour* human = grape->GetComponentInChildren<HumanoidBehaviour>(true);
    ASSERT_TRUE(human);
    world.Run(5);
    EXPECT_LT(Tilt(*human), 10);
    EXPECT_EQ(human->mainLivingBehaviour->statisticID, 6);
}

}  // namespace
}  // namespace qb::test
