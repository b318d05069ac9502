/*
 * Turns particle positions into collision callbacks in two phases. Run first picks the due
 * emitters and lets Test append to contacts_, with Settle pinning particles on the way; only then
 * does it walk contacts_ and call Deliver, where game code runs. The vectors are members reused as
 * scratch space: positions_ holds the emitter under test, and its indices match the emitter's
 * particle list as long as nothing removes particles during a test.
 */
#include "platform/render/particle_contacts.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/point_in_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

namespace qb {
namespace {
constexpr float kParticleReach = 0.05f;  // half the size of a particle's touch, world units

// True when `emitter` sits on `owner` or inside it: an object's own flame is not a new fire.
bool IsOwnEmitter(const ParticleSystem& emitter, const GameObject& owner) {
    for (const Transform* t = &emitter.transform(); t; t = t->parent())
        if (t == &owner.transform()) return true;
    return false;
}

bool HasListener(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->hookMask() & kHookParticleCollision) return true;
    return false;
}

// The object a touch of `collider` goes to: its own object when that listens, else its body's.
GameObject& TouchedObject(const Collider& collider, bool& listens) {
    GameObject& own = collider.gameObject();
    listens = HasListener(own);
    if (listens) return own;
    // A collider on a child object thus reports to the body's object above it. That object is
    // returned even when it does not listen, because the emitter's own callback may still want it.
    const Rigidbody* body = collider.attachedRigidbody();
    if (!body || &body->gameObject() == &own) return own;
    listens = HasListener(body->gameObject());
    return body->gameObject();
}
}  // namespace

ParticleContacts::ParticleContacts(Scene& scene) : scene_(scene), step_(scene.time().stepCount()) {
    scene.System<PhysicsWorld>();
}

void ParticleContacts::AfterStep(float) {
    ++step_;
    Run(false);
}

void ParticleContacts::TestAll() {
    Run(true);
}

void ParticleContacts::Run(bool all) {
    contactsLastStep_ = 0;
    // Reactions may enable, disable or destroy emitters: walk a copy of the due ones.
    due_.clear();
    for (ParticleSystem* emitter : systems_) {
        if (!emitter->collision.enabled || emitter->particleCount() == 0) continue;
        const auto number = static_cast<uint64_t>(emitter->gameObject().number());
        // With a stride of 3, the emitter of object number 7 is due at steps 2, 5 and 8, where the
        // sum is 9, 12 and 15.
        if (all || (step_ + number) % kStride == 0) due_.emplace_back(emitter);
    }
    contacts_.clear();
    for (auto& ref : due_)
        if (ParticleSystem* emitter = ref.Get()) Test(*emitter);
    // Counted before delivery, so it includes contacts that are dropped below because an earlier
    // reaction destroyed one side.
    contactsLastStep_ = static_cast<int>(contacts_.size());
    for (const Contact& contact : contacts_) {
        ParticleSystem* emitter = contact.emitter.Get();
        GameObject* hit = contact.hit.Get();
        if (emitter && hit) Deliver(contact, *emitter, *hit);
    }
}

void ParticleContacts::Test(ParticleSystem& emitter) {
    emitter.GetWorldPositions(positions_);
    Bounds area;
    for (Vec2 p : positions_) area.Encapsulate(p);
    // A single particle spans an area of zero size; the margin on both sides turns it into a box
    // 0.1 units wide.
    const Vec2 reach{kParticleReach, kParticleReach};
    const std::vector<Collider*> near = scene_.System<PhysicsWorld>().OverlapBoxAll(
        area.center, area.size() + reach * 2.0f, 0, emitter.collision.layerMask,
        QueryTriggers::Ignore);
    // Comes before the listener checks below, since settling does not depend on anyone listening.
    // Settled particles keep their place and can still make a contact.
    if (emitter.collision.settleSeconds > 0) Settle(emitter, near);
    const bool emitterListens = static_cast<bool>(emitter.collision.onParticleCollision);
    // Contacts from this index on belong to this emitter, so the duplicate search below does not
    // hide touches by other emitters.
    const size_t first = contacts_.size();
    for (Collider* collider : near) {
        bool listens = false;
        GameObject& hit = TouchedObject(*collider, listens);
        if (!listens && !emitterListens) continue;
        if (IsOwnEmitter(emitter, hit)) continue;
        bool reached = false;
        for (size_t i = first; i < contacts_.size() && !reached; ++i)
            reached = contacts_[i].hit == &hit;
        if (reached) continue;
        const PointInCollider test(*collider);
        for (size_t i = 0; i < positions_.size(); ++i) {
            if (!test.Contains(positions_[i])) continue;
            contacts_.push_back({Ref<ParticleSystem>(emitter), Ref<GameObject>(hit),
                                 Ref<Collider>(collider), i, positions_[i], listens});
            break;
        }
    }
}

void ParticleContacts::Settle(ParticleSystem& emitter, const std::vector<Collider*>& near) {
    for (Collider* collider : near) {
        // Only what never moves: a flake left on a crate would hang in the air once it moved.
        const Rigidbody* body = collider->attachedRigidbody();
        if (body && body->bodyType() != BodyType::Static) continue;
        if (IsOwnEmitter(emitter, collider->gameObject())) continue;
        const PointInCollider test(*collider);
        // No early exit here: each particle inside has to settle. One already settled by another
        // collider is ignored by SettleParticle, so overlapping ground does not lengthen its life.
        for (size_t i = 0; i < positions_.size(); ++i)
            if (test.Contains(positions_[i])) emitter.SettleParticle(i);
    }
}

void ParticleContacts::Deliver(const Contact& contact, ParticleSystem& emitter, GameObject& hit) {
    emitter.NotifyCollision(contact.particleIndex, hit);
    if (!contact.listens) return;
    const ParticleCollision event{Ref<Component>(emitter), Ref<Component>(contact.collider),
                                  contact.particleIndex, contact.point};
    const auto& components = hit.components();
    const size_t count = components.size();  // components added by a hook wait for the next test
    // The second bound covers a hook that removes components while the loop runs.
    for (size_t i = 0; i < count && i < components.size(); ++i)
        if (components[i]->hookMask() & kHookParticleCollision)
            components[i]->OnParticleCollision(event);
}

}  // namespace qb
