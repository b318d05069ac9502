#include "creatures/particle_contacts.h"

#include "creatures/fire_damage.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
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

FireDamage* FireOf(const Collider& collider, GameObject*& owner) {
    owner = &collider.gameObject();
    if (FireDamage* fire = owner->GetComponent<FireDamage>()) return fire;
    if (Rigidbody* body = collider.attachedRigidbody()) {
        owner = &body->gameObject();
        return owner->GetComponent<FireDamage>();
    }
    return nullptr;
}
}  // namespace

void ParticleContacts::AfterStep(float) {
    ++step_;
    Run(false);
}

void ParticleContacts::TestAll() { Run(true); }

void ParticleContacts::Run(bool all) {
    contactsLastStep_ = 0;
    auto* list = scene_.FindSystem<ParticleCollisionList>();
    if (!list) return;
    // Reactions may enable, disable or destroy emitters: walk a copy of the due ones.
    due_.clear();
    for (ParticleSystem* emitter : list->systems()) {
        if (!emitter->collision.enabled || emitter->particleCount() == 0) continue;
        const auto number = static_cast<uint64_t>(emitter->gameObject().number());
        if (all || (step_ + number) % kStride == 0) due_.emplace_back(emitter);
    }
    contacts_.clear();
    for (auto& ref : due_)
        if (ParticleSystem* emitter = ref.Get()) Test(*emitter);
    contactsLastStep_ = static_cast<int>(contacts_.size());
    for (Contact& contact : contacts_) {
        ParticleSystem* emitter = contact.emitter.Get();
        GameObject* hit = contact.hit.Get();
        if (!emitter || !hit) continue;
        emitter->NotifyCollision(contact.particleIndex, *hit);
        if (FireDamage* fire = contact.fire.Get()) fire->OnParticleCollision(*emitter);
    }
}

void ParticleContacts::Test(ParticleSystem& emitter) {
    emitter.GetWorldPositions(positions_);
    Bounds area;
    for (Vec2 p : positions_) area.Encapsulate(p);
    const Vec2 reach{kParticleReach, kParticleReach};
    auto& physics = scene_.System<PhysicsWorld>();
    const std::vector<Collider*> near = physics.OverlapBoxAll(
        area.center, area.size() + reach * 2.0f, 0, emitter.collision.layerMask,
        QueryTriggers::Ignore);
    const size_t first = contacts_.size();
    for (Collider* collider : near) {
        GameObject* owner = nullptr;
        FireDamage* fire = FireOf(*collider, owner);
        // Only flammable objects and emitters that listen care about a touch.
        if (!fire && !emitter.collision.onParticleCollision) continue;
        if (IsOwnEmitter(emitter, *owner)) continue;
        bool reached = false;
        for (size_t i = first; i < contacts_.size() && !reached; ++i)
            reached = contacts_[i].hit == owner;
        if (reached) continue;
        for (size_t i = 0; i < positions_.size(); ++i) {
            if (!collider->OverlapPoint(positions_[i])) continue;
            contacts_.push_back({Ref<ParticleSystem>(emitter), Ref<GameObject>(owner),
                                 Ref<FireDamage>(fire), i});
            break;
        }
    }
}

}  // namespace qb
