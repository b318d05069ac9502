/*
 * Carries each syringe effect from the item into a creature. InjectInto runs on the syringe's own
 * component and asks AddInjected for a copy on the pierced part, with a lambda that fills in the
 * copy's settings. The copy's OnEnable checks for the component it needs, then acts at once or
 * starts Act, which waits and looks that component up again before using it. The effects share no
 * state with each other; what they change lies in the creature's parts and connections.
 */
#include "creatures/syringe_effects.h"

#include "creatures/entity_connection.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/physics/hinge_joint.h"

namespace qb {

namespace {
// Game seconds before the delayed effects act.
constexpr float kBoneRemovalDelay = 1;
constexpr float kFreezingDelay = 0.5f;
constexpr float kInvulnerabilityDelay = 0.1f;
constexpr float kSeparatingDelay = 0.5f;

// A whole number of seconds, 1 or 2: healing and poison take a little longer some times.
float OneOrTwoSeconds(Scene& scene) {
    // The integer Range leaves out its upper end, so 3 is never drawn.
    return static_cast<float>(scene.random().Range(1, 3));
}
}  // namespace

// --- Adrenaline ------------------------------------------------------------------------------

SyringeEffect& AdrenalineSyringe::InjectInto(GameObject& part) const {
    // OnEnable reads damageDivider from the copy, so it has to be set before the copy is enabled;
    // otherwise the default of 1.5 would apply.
    return AddInjected<AdrenalineSyringe>(
        part, [&](AdrenalineSyringe& copy) { copy.damageDivider = damageDivider; });
}

void AdrenalineSyringe::OnEnable() {
    if (!Part()) return;
    // Assigns instead of multiplying, so doses do not add up: two of 1.5 leave 1.5, not 2.25, and
    // the last one enabled wins.
    for (LivingBehaviour* living : CreatureParts()) living->damageDivider = damageDivider;
}

// --- Bone removal ----------------------------------------------------------------------------

SyringeEffect& BoneRemovalSyringe::InjectInto(GameObject& part) const {
    return AddInjected<BoneRemovalSyringe>(part, [](BoneRemovalSyringe&) {});
}

void BoneRemovalSyringe::OnEnable() {
    if (Connection()) StartSequence(Act());
}

Sequence BoneRemovalSyringe::Act() {
    co_await WaitSeconds{kBoneRemovalDelay};
    // Looked up afresh because the connection may have gone during the wait; then nothing happens.
    if (EntityConnection* self = Connection()) self->BreakBones(self, true);
}

// --- Freezing --------------------------------------------------------------------------------

SyringeEffect& FreezingSyringe::InjectInto(GameObject& part) const {
    return AddInjected<FreezingSyringe>(part, [](FreezingSyringe&) {});
}

void FreezingSyringe::OnEnable() {
    if (Connection()) StartSequence(Act());
}

Sequence FreezingSyringe::Act() {
    co_await WaitSeconds{kFreezingDelay};
    if (EntityConnection* self = Connection()) self->FreezeBones(self);
}

// --- Healing ---------------------------------------------------------------------------------

SyringeEffect& HealingSyringe::InjectInto(GameObject& part) const {
    return AddInjected<HealingSyringe>(part, [](HealingSyringe&) {});
}

void HealingSyringe::OnEnable() {
    if (Connection()) StartSequence(Act());
}

Sequence HealingSyringe::Act() {
    // Drawn anew for each run, so two parts injected together may heal a second apart.
    co_await WaitSeconds{OneOrTwoSeconds(scene())};
    if (EntityConnection* self = Connection()) self->HealPart(self);
}

// --- Invulnerability -------------------------------------------------------------------------

SyringeEffect& InvulnerabilitySyringe::InjectInto(GameObject& part) const {
    return AddInjected<InvulnerabilitySyringe>(part, [&](InvulnerabilitySyringe& copy) {
        // A protection added to the class must be copied here too, or the injected copy keeps its
        // default of false.
        copy.isImmortality = isImmortality;
        copy.isUnderwaterBreathing = isUnderwaterBreathing;
        copy.isFireproof = isFireproof;
    });
}

void InvulnerabilitySyringe::OnEnable() {
    if (Connection()) StartSequence(Act());
}

Sequence InvulnerabilitySyringe::Act() {
    co_await WaitSeconds{kInvulnerabilityDelay};
    if (EntityConnection* self = Connection())
        self->MakeInvincible(self, isImmortality, isUnderwaterBreathing, isFireproof);
}

// --- Poison ----------------------------------------------------------------------------------

SyringeEffect& PoisonSyringe::InjectInto(GameObject& part) const {
    return AddInjected<PoisonSyringe>(part, [](PoisonSyringe&) {});
}

void PoisonSyringe::OnEnable() {
    // Poison works through the living parts, so it asks for Part() where healing asks for
    // Connection().
    if (Part()) StartSequence(Act());
}

Sequence PoisonSyringe::Act() {
    co_await WaitSeconds{OneOrTwoSeconds(scene())};
    if (!Part()) co_return;
    // The parts are listed after the wait, so the damage follows the body as it is then. With a
    // divider of 1.5 from adrenaline, 150 comes to 100.
    for (LivingBehaviour* living : CreatureParts()) living->Damage(kPoisonDamage, true, true);
}

// --- Regeneration ----------------------------------------------------------------------------

SyringeEffect& RegenerationSyringe::InjectInto(GameObject& part) const {
    return AddInjected<RegenerationSyringe>(part, [](RegenerationSyringe&) {});
}

void RegenerationSyringe::OnEnable() {
    // Nothing is awaited here, so one lookup is enough.
    if (EntityConnection* self = Connection()) self->RegenerateSkin(self, true);
}

// --- Separating ------------------------------------------------------------------------------

SyringeEffect& SeparatingSyringe::InjectInto(GameObject& part) const {
    return AddInjected<SeparatingSyringe>(part, [](SeparatingSyringe&) {});
}

void SeparatingSyringe::OnEnable() {
    // A part with no joint has nothing to tear, so no sequence starts.
    if (LivingPart* part = Part(); part && part->connectedJoint.Get()) StartSequence(Act());
}

Sequence SeparatingSyringe::Act() {
    co_await WaitSeconds{kSeparatingDelay};
    LivingPart* part = Part();
    // Read again after the wait: the joint may have broken in that half second, and then the break
    // sound is skipped too.
    HingeJoint* joint = part ? part->connectedJoint.Get() : nullptr;
    if (!joint) co_return;
    // A joint that may bear no force tears at the next physics step, and tearing paints the
    // wound and kills the part.
    joint->SetBreakForce(0);
    part->PlayBreakSound();
}

}  // namespace qb
