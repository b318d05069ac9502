/*
 * Keeps a collider's fixtures in step with its settings and its place in the hierarchy. Attach
 * finds the body and calls Build, which has the subclass add its shapes through a FixtureBuilder
 * and takes over the resulting fixtures; Detach undoes this. Shape changes run both in turn, while
 * material and layer changes edit the live fixtures. Whoever adds or removes fixtures also has the
 * body's mass applied again. Queries sync transforms first, so they see shapes where the objects
 * are now.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collision_filter.h"
#include "platform/physics/fixture_builder.h"
#include "platform/physics/fixture_geometry.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"
#include "platform/physics/rigidbody.h"

namespace qb {
namespace {

PhysicsWorldState& StateOf(const Component& c) {
    return c.scene().System<PhysicsWorld>().state();
}

// Box2D mixes friction with a square root and asserts on nothing here, but NaN or negative
// values poison every contact they touch.
float SafeSurface(float value, float fallback) {
    // A friction of -0.2 becomes 0, while NaN becomes the fallback, 0.4 for friction.
    return std::isfinite(value) ? std::max(0.0f, value) : fallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Settings

void Collider::SetTrigger(bool trigger) {
    if (settings_.isTrigger == trigger) return;
    settings_.isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    settings_.material = material;
    // While detached, storing the material is enough, since Build reads it from the settings.
    if (!live_.attached) return;
    for (auto& f : live_.fixtures) {
        f.Get()->SetFriction(SafeSurface(material.friction, 0.4f));
        f.Get()->SetRestitution(SafeSurface(material.bounciness, 0.0f));
    }
    if (Rigidbody* body = live_.body.Get())
        PhysicsGlue::ApplyMass(*body);  // density weights the shapes
}

void Collider::SetOffset(Vec2 offset) {
    if (!IsFinite(offset)) {
        Log::Warning("Collider on '" + gameObject().name + "': a non-finite offset was ignored");
        return;
    }
    settings_.offset = offset;
    ShapeChanged();
}

// Detach has to come first because Attach returns early when already attached. The body is
// searched for again, so the fixtures may land on a different one.
void Collider::ShapeChanged() {
    if (!live_.attached) return;
    Detach();
    Attach();
}

// ---------------------------------------------------------------------------------------
// Lifecycle and attachment

Rigidbody* Collider::attachedRigidbody() const {
    return live_.attached ? live_.body.Get() : nullptr;
}

void Collider::OnEnable() {
    // Registered before attaching, because Attach takes the collider off the list again when it
    // rides on its own object's body.
    StateOf(*this).Add(*this);
    Attach();
}

void Collider::OnDisable() {
    // Detach puts a riding collider back on the list, so removing it must come afterwards or it
    // would stay registered while disabled.
    Detach();
    StateOf(*this).Remove(*this);
}

void Collider::OnDestroy() {
    StateOf(*this).ForgetIgnores(*this);
}

Rigidbody* Collider::FindBody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled())
            return body;
    return nullptr;
}

void Collider::Attach() {
    if (live_.attached || !isActiveAndEnabled() || !gameObject().activeInHierarchy() ||
        gameObject().isDestroyQueued())
        return;
    Rigidbody* body = FindBody();
    if (body && !body->hasBody()) return;  // it attaches its colliders when it makes its body
    live_.body = body;
    live_.attached = true;
    Build();
    // On its own object's body it needs no visit of its own: the body's covers the transform
    // and layer they share.
    if (body && &body->gameObject() == &gameObject()) {
        live_.riding = true;
        StateOf(*this).Remove(*this);
    }
    StateOf(*this).RefreshInterest(*this);
}

void Collider::Detach() {
    if (live_.riding) {
        live_.riding = false;
        StateOf(*this).Add(*this);
    }
    if (!live_.attached) return;
    // Read before live_.body is cleared, as the mass must be applied again once the fixtures are
    // gone.
    Rigidbody* body = live_.body.Get();
    live_.fixtures.clear();  // destroys them; Box2D ends their contacts
    live_.attached = false;
    live_.body = nullptr;
    if (body && body->hasBody()) PhysicsGlue::ApplyMass(*body);
}

Affine2 Collider::ToBodyMatrix(const Rigidbody* body) const {
    Affine2 world = transform().LocalToWorld();
    if (!body) return world;
    const Transform& t = body->transform();
    // The body's frame is taken with scale 1, so the body object's own scale stays in the result:
    // a collider on a body object scaled by 2 gets a matrix that doubles its shapes.
    return Affine2::TRS(t.position(), t.rotation(), {1, 1}).Inverse() * world;
}

int Collider::Layer() const {
    int layer = gameObject().layer;
    return layer >= 0 && layer < kPhysicsLayerCount ? layer : 0;
}

void Collider::NoteLayer() {
    int layer = gameObject().layer;
    // builtLayer holds the raw layer, not the corrected one, so layer 40 is logged once and then
    // stays quiet until the number changes.
    if (layer != Layer() && layer != live_.builtLayer)
        Log::Warning("Collider on '" + gameObject().name + "': layer " + std::to_string(layer) +
                     " is not 0 to 31; layer 0 is used");
    live_.builtLayer = layer;
}

void Collider::RefreshFilter() {
    NoteLayer();
    b2Filter filter = CollisionFilter::FilterData(Layer(), live_.ignoreCount > 0);
    for (auto& f : live_.fixtures) f.Get()->SetFilterData(filter);  // refilters its contacts
}

void Collider::Build() {
    PhysicsWorldState& state = StateOf(*this);
    Rigidbody* body = live_.body.Get();
    b2Body& target = body ? *PhysicsGlue::Body(*body) : state.ground();
    // Kept as the record of the placement these fixtures were built for.
    live_.builtToBody = ToBodyMatrix(body);
    NoteLayer();

    FixtureStyle style;
    style.friction = SafeSurface(settings_.material.friction, 0.4f);
    style.restitution = SafeSurface(settings_.material.bounciness, 0.0f);
    style.sensor = settings_.isTrigger;
    style.filter = CollisionFilter::FilterData(Layer(), live_.ignoreCount > 0);
    style.userData = PackHandle(handle());
    FixtureBuilder builder(target, live_.builtToBody, style);
    BuildShapes(builder);
    live_.fixtures = builder.TakeFixtures();
    // Logs only when the previous build dropped nothing; a build without losses clears the flag,
    // so a later loss is reported again.
    if (builder.skipped() > 0 && !live_.leftOutShapes)
        Log::Warning("Collider on '" + gameObject().name +
                     "': " + std::to_string(builder.skipped()) +
                     " shape(s) without area, too small or not finite were left out");
    live_.leftOutShapes = builder.skipped() > 0;
    if (body) PhysicsGlue::ApplyMass(*body);
    // A sleeping body would otherwise not react to its new shapes.
    if (target.GetType() != b2_staticBody) target.SetAwake(true);
}

// ---------------------------------------------------------------------------------------
// Queries

Bounds Collider::bounds() const {
    StateOf(*this).SyncTransforms();
    return ColliderShapeBounds(*this);
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    StateOf(*this).SyncTransforms();
    return IsFinite(worldPoint) && ColliderContains(*this, worldPoint);
}

Vec2 Collider::ClosestPoint(Vec2 worldPoint) const {
    StateOf(*this).SyncTransforms();
    if (!IsFinite(worldPoint)) return worldPoint;
    Vec2 best = worldPoint;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& f : live_.fixtures) {
        Vec2 nearest;
        float d = FixtureDistance(*f.Get(), worldPoint, nearest);
        // Starting from infinity, the first measured fixture wins, and on a tie the earlier one is
        // kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = nearest;
        }
    }
    return best;
}

}  // namespace qb
