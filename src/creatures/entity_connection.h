// EntityConnection: one body part's node in the graph of parts linked by their hinge joints.
// Every whole-body effect (knockout, breaking or freezing bones, invulnerability, healing, skin
// regeneration, electric shock, acid, zombie infection) enters at one part, acts on it, and
// then calls itself on every neighbour whose joint still exists, except the one it came from.
//
// Invariants:
// - connections[i] is the neighbour reached through connectedJoints[i]; a broken joint is
//   destroyed, so effects never cross it.
// - The joint graph of a creature is a tree, so each reachable part is visited once.
// - isCorroding and isRegenerating make acid and regeneration exclusive per part.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/render/material.h"

namespace qb {

class BoxCollider;
class GameObject;
class HingeJoint;
class HumanoidBehaviour;
class LivingBehaviour;
class LivingPart;
class PhysicalBehaviour;
class WoundBehaviour;
class WoundPoint;

class EntityConnection : public Component {
    QB_COMPONENT(EntityConnection)
  public:
    EntityConnection() = default;

    // --- Template settings (not saved) ---
    Ref<HumanoidBehaviour> humanoidBehaviour;  // the creature
    std::vector<Ref<HingeJoint>> connectedJoints;
    std::vector<Ref<EntityConnection>> connections;  // same length as connectedJoints
    Ref<GameObject> partConnection;   // its transform: where acid enters from a neighbour
    float regenerationSpeed = 0.05f;  // seconds per restored pixel
    int corrodeSteps = 20;
    int nextCorrodeDifference = 6;             // acid spreads at step corrodeSteps - this
    float corrodeTime = 0.1f;                  // seconds per acid step
    std::vector<Ref<WoundPoint>> woundPoints;  // bite marks of a zombie infection
    Ref<BoxCollider> zombieHandCollider;       // the grabbing collider of an infected arm
    Ref<EntityConnection> otherZombieHand;     // the other arm
    MaterialPtr electricMaterial;              // drawn while shocked
    float shockTime = 4;                       // seconds the shock material stays

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<PhysicalBehaviour> physicalBehaviour;  // found when created
    bool isCorroding = false;
    bool isRegenerating = false;
    MaterialPtr startMaterial;  // the normal material, taken on the first frame

    // Each operation takes the neighbour the call came from; an outside caller passes the part
    // itself.
    // Knocks every reachable part out for `time` seconds.
    void Knockout(EntityConnection* inputConnection, int time);
    // Breaks every reachable joint (the parts die); one break sound for the whole body.
    void BreakBones(EntityConnection* inputConnection, bool playSound);
    // Locks every reachable joint at its angle and weakens the balance.
    void FreezeBones(EntityConnection* inputConnection);
    // Gives every reachable part the first asked-for protection.
    void MakeInvincible(EntityConnection* inputConnection, bool immortal, bool underwaterBreathing,
                        bool fireproof);
    // Restores the painted skin pixel by pixel, then (with heal) heals, part after part.
    void RegenerateSkin(EntityConnection* inputConnection, bool heal);
    // Full health and mended joints for every reachable part; a torn-off limb dies instead.
    void HealPart(EntityConnection* inputConnection);
    // Shock material, damage and, after half the shock time, a knockout for every part.
    void ElectricShock(EntityConnection* inputConnection, int shockTime, int damage);
    // A growing acid wound at `position` that spreads to the neighbours and kills the part.
    void CorrodeSkin(EntityConnection* inputConnection, Vec3 position);
    // Turns every reachable part into a zombie: revived, bitten, tinted, grabbing arms.
    void InfectZombie(EntityConnection* inputConnection);

    // Heals this part alone; false when the effect should not go on from here.
    bool Heal();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    template <class F>
    void Propagate(EntityConnection* inputConnection, F&& call);
    LivingBehaviour* Living() const;
    LivingPart* Part() const;
    HumanoidBehaviour* Humanoid() const;
    WoundBehaviour* Wounds() const;

    Sequence Regeneration(Ref<EntityConnection> input, bool heal);
    Sequence Corrosion(Ref<EntityConnection> input, Vec3 position);
    Sequence Infection(Ref<EntityConnection> input);
    Sequence ShockMaterialTimer(float seconds);
    Sequence ShockKnockoutTimer(int delaySeconds, int knockoutTime);
};

}  // namespace qb
