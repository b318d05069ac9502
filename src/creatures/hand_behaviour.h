// HandBehaviour: a creature's hand. It picks up the nearest item that carries a Thing, holds it
// with a fixed joint, uses it (its Interactable) and lets it go. The hand either brings the
// item's grip to its grab zone or, when the item asks for it, travels to the grip first (0.5 s)
// and takes hold when it arrives. While held, the item does not collide with the holder's body
// or the clothes it wears; after the last hand lets go the collisions come back 0.1 s later.
//
// Invariants:
// - grabbed, grabbedBehaviour and grabbedThing name the same item; grabbedThing->hands lists
//   this hand exactly while grabbedThing is set.
// - Every hand on one Thing belongs to one creature: a hand never takes an item out of another
//   creature's hand, while the other hand of the same creature may join.
// - joint is this hand's own hold on the held item: at most one, removed on every release.
#pragma once

#include "platform/core/component.h"
#include "platform/core/late_bound.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/core/sequence_scheduler.h"

namespace qb {

class FixedJoint;
class GameObject;
class HumanoidBehaviour;
class LivingBehaviour;
class LivingPart;
class PhysicalBehaviour;
class Rigidbody;
class Thing;

class HandBehaviour : public Component {
    QB_COMPONENT(HandBehaviour)
  public:
    HandBehaviour() = default;
    // A copy holds nothing: the original's item and joint stay the original's.
    HandBehaviour(const HandBehaviour& other);

    // The firearm's side of a hold: called with the hand when a hand takes the item, with the
    // hand that keeps holding it when one of two lets go, and with nullptr when the last hand
    // lets go. The weapons fill in the item's Thing.weapon and the gun's grabbing hand.
    static inline LateBound<void(Thing& thing, HandBehaviour* hand)> setWeaponHolder;
    // The blade's side of a hold: tells a blade which creature holds it (nullptr: nobody), so
    // that it never stabs its holder. Returns the blade component, or nullptr for other items.
    static inline LateBound<Component*(Thing& thing, HumanoidBehaviour* holder)> setSharpHolder;

    // --- Template settings (not saved) ---
    Ref<LivingPart> armPart;   // the arm this hand belongs to (matched to the controlled arms)
    Ref<GameObject> grabZone;  // centre of the grab search and the point items are brought to
    float radius = 5;          // grab search radius, units

    // --- Saved state ---
    bool isDisabled = false;  // the hand neither grabs nor uses

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<GameObject> grabbed;  // the held item
    Ref<PhysicalBehaviour> grabbedBehaviour;
    Ref<Thing> grabbedThing;
    Ref<Component> grabbedSharp;  // the held item's blade, when it is one
    Ref<FixedJoint> joint;        // the hold; absent during the approach and the joint delay
    Ref<HumanoidBehaviour> hB;
    Ref<Rigidbody> handRigidbody;
    Ref<LivingBehaviour> livingBehaviour;

    // Game seconds the hand travels to an item's grip.
    static constexpr float kApproachSeconds = 0.5f;
    // Game seconds from placing the item to the joint that holds it.
    static constexpr float kJointDelaySeconds = 0.002f;
    // Game seconds after the last hand lets go before the item collides with the holder again.
    static constexpr float kRestoreCollisionSeconds = 0.1f;

    // --- Operations --------------------------------------------------------------------------
    // Releases what the hand holds, or else grabs the nearest allowed item within radius of
    // the grab zone. Nothing while the hand is switched off.
    void TryGrab();
    // Activates the held item's Interactable while the hand's part lives.
    void TryInteract();
    // Holds `grabbable` at once, where it is (a save being loaded, a script).
    void GrabDirectly(PhysicalBehaviour& grabbable);
    // Replaces the hold by a fixed joint from the hand to `rb` at their present poses.
    void CreateJoint(Rigidbody& rb);
    // Removes the hold's joint at once, keeping the item (a turn mirrors the bodies now and
    // holds the item again with CreateJoint afterwards).
    void RemoveJoint();
    // true: switches the hand off and drops what it holds; false: switches it on again.
    void DisableWork(bool value);
    // Lets the held item fall with the hand's velocity (the hand is switched off, dies or goes).
    void DropThing();
    bool IsHolding() const;
    // The grab zone's world position (the hand's own without one).
    Vec2 GrabPoint() const;
    // The creature this hand belongs to, or nullptr.
    HumanoidBehaviour* Holder() const;
    // The creature holding the item that `object` is (a piece of), or nullptr.
    static HumanoidBehaviour* HolderOf(const GameObject& object);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    // Brings the item and the hand together and starts the hold.
    void Grab(GameObject& item, Thing& thing);
    // Brings the item's grip to the palm, the item turned to the hand's angle plus its own.
    void PlaceInHand(GameObject& item, const Thing& thing, Rigidbody* body);
    // Forgets the item; the joint must already be gone.
    void Drop();
    // The holder ignores the item's solid colliders (true) or collides with them again.
    void IgnoreHolder(GameObject& item, bool ignore);
    // Draws the item just above this hand's own picture, its pieces keeping their order.
    void DrawInHand(GameObject& item);
    // Draws the item as before it was held (or leaves that to the hand still holding it).
    void RestoreDrawing(HandBehaviour* stillHolding);
    // Enables or disables this arm's use button while the player controls it.
    void ShowUseButton(bool value);
    // Starts the hand's travel to `grip`.
    void StartApproach(Vec2 grip, float handAngle);
    // One physics step of the travel; run after the arm's own balancing so that it wins.
    void StepApproach();
    void StopHoldSequences();
    Sequence JointSequence(Ref<Rigidbody> body);
    Sequence RestoreCollisions(Ref<GameObject> item);

    // --- Runtime (rebuilt on load, never copied) ---
    // The hand's travel to a grip: the grab zone goes in a straight line from startZone to
    // grip while the hand turns to targetAngle.
    struct Approach {
        bool active = false;
        float elapsed = 0;  // game seconds
        Vec2 startZone, grip;
        float targetAngle = 0;  // degrees
        Vec2 zoneOffset;        // grab zone from the hand's origin, in the hand's unturned frame
    };
    Approach approach_;
    RunningSequence jointSequence_;  // the delay before the joint, 0 when none
    Ref<FixedJoint> copiedJoint_;    // on a copy: the original's hold, copied with the object
    Ref<GameObject> drawnItem_;      // the item whose drawing order this hand raised
    int drawShift_ = 0;              // how much it was raised
};

}  // namespace qb
