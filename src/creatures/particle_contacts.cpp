#include "creatures/particle_contacts.h"

#include <algorithm>
#include <cmath>

#include "creatures/fire_damage.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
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

// Point tests against one collider, set up once per collider: boxes and circles (nearly every
// item) are measured in the collider's own space from its transform, which physics keeps at
// the body's pose after every step; other shapes ask physics, which costs a world sync each.
class PointTest {
  public:
    explicit PointTest(const Collider& collider) : collider_(collider) {
        const Affine2 toWorld = collider.transform().LocalToWorld();
        toLocal_ = toWorld.Inverse();
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
            kind_ = Kind::Box;
            half_ = box->size() * 0.5f + Vec2{box->edgeRadius(), box->edgeRadius()};
            offset_ = box->offset();
        } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
            kind_ = Kind::Circle;
            // Measured in world units: the circle keeps its roundness under the larger scale.
            const Vec2 ax = toWorld.ApplyVector({1, 0}), ay = toWorld.ApplyVector({0, 1});
            const float scale = std::max(ax.Length(), ay.Length());
            radius_ = circle->radius() * scale;
            center_ = toWorld.Apply(circle->offset());
        }
    }
    bool Contains(Vec2 point) const {
        switch (kind_) {
            case Kind::Box: {
                const Vec2 local = toLocal_.Apply(point) - offset_;
                return std::fabs(local.x) <= half_.x && std::fabs(local.y) <= half_.y;
            }
            case Kind::Circle:
                return (point - center_).LengthSquared() <= radius_ * radius_;
            case Kind::Other:
                break;
        }
        return collider_.OverlapPoint(point);
    }

  private:
    enum class Kind { Box, Circle, Other };
    const Collider& collider_;
    Kind kind_ = Kind::Other;
    Affine2 toLocal_;
    Vec2 half_, offset_, center_;
    float radius_ = 0;
};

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
        const PointTest test(*collider);
        for (size_t i = 0; i < positions_.size(); ++i) {
            if (!test.Contains(positions_[i])) continue;
            contacts_.push_back({Ref<ParticleSystem>(emitter), Ref<GameObject>(owner),
                                 Ref<FireDamage>(fire), i});
            break;
        }
    }
}

}  // namespace qb
