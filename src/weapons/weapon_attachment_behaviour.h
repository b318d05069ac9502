// WeaponAttachmentBehaviour: a clip-on part of a gun (sight, under-barrel device, ammunition).
// A loose attachment that touches a gun with a mount for its id fits there: it becomes a
// kinematic child of the gun on physics layer 7, and an ammunition attachment loads its rounds.
// The gun's context menu frees it again ("Detach " + attachmentName); for 1 s afterwards a
// contact does not fit it, so it cannot snap straight back on.
//
// Invariants:
// - isAttached is true exactly while attachedTransform is set and the gun lists it.
// - While attached and not dragged it sits on its mount every frame.
// - An attachment found on layer 7 on its first frame starts loose (layer 0).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/physics/rigidbody.h"
#include "weapons/weapon_behaviour.h"

namespace qb {

class PhysicalBehaviour;

class WeaponAttachmentBehaviour : public Component {
    QB_COMPONENT(WeaponAttachmentBehaviour)
  public:
    static constexpr float kAttachCooldownSeconds = 1.0f;  // game time

    WeaponAttachmentBehaviour() = default;

    // --- Template settings (not saved) ---
    int attachmentId = 0;        // matched against SupportedAttachment::id
    std::string attachmentName;  // shown after "Detach " in the gun's context menu
    AttachmentType attachmentType = AttachmentType::Sight;
    AmmoType ammoType = AmmoType::Default;  // what an Ammo attachment loads
    Event onAttached;
    Event onDetached;

    // --- Saved state ---
    bool isAttached = false;
    Ref<GameObject> attachedTransform;  // the mount it sits on, or none

    // --- Runtime (rebuilt on load, never copied) ---
    bool isCooldown = false;
    Ref<PhysicalBehaviour> physicalBehaviour;
    Ref<Rigidbody> _rigidbody;

    // Starts the 1 s cooldown during which a contact does not fit it.
    void AttachCooldown();
    // The gun it is fitted on, or nullptr.
    WeaponBehaviour* AttachedWeapon() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    Sequence CooldownSequence();
};

}  // namespace qb
