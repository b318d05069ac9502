// Collider: the shape of an object for physics, the base of the box, circle, capsule, polygon
// and edge colliders. A collider becomes one or more Box2D fixtures on the nearest enabled
// Rigidbody up its hierarchy (its own object first), or on the world's shared static ground
// body when there is none.
//  - Shapes are built in the body's frame from the collider's settings (in its object's
//    local space) and the chain of transforms down from the body, so scale and mirroring
//    apply. Changing a setting, the object's scale or its placement relative to the body
//    rebuilds them; the body's mass stays as set.
//  - Fixtures exist while the collider is enabled on an active object. Shapes that Box2D
//    cannot take (no area, non-finite, too small) are left out with a log line.
//  - A trigger reports overlaps and pushes nothing; it adds nothing to its body's mass.
//  - The layer is the object's `layer`; a change is picked up before the next step or query.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/box2d_owner.h"
#include "platform/physics/contact_interest.h"
#include "platform/physics/physics_material.h"

namespace qb {

class FixtureBuilder;
class Rigidbody;

class Collider : public Component {
  public:
    bool isTrigger() const { return settings_.isTrigger; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& material() const { return settings_.material; }
    void SetMaterial(const PhysicsMaterial& material);
    Vec2 offset() const { return settings_.offset; }  // in the object's local space
    void SetOffset(Vec2 offset);

    // The body the fixtures are on; nullptr for static colliders (and while unbuilt).
    Rigidbody* attachedRigidbody() const;
    // World-space bounds of the built shapes; empty when there are none.
    Bounds bounds() const;
    // The point of the shapes nearest to worldPoint; worldPoint itself when inside, and
    // worldPoint when there are no shapes.
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // How many Box2D fixtures the collider is made of now.
    int shapeCount() const { return static_cast<int>(live_.fixtures.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    Collider() = default;
    Collider(const Collider&) = default;

    // Adds the shapes, in the object's local space, to the builder.
    virtual void BuildShapes(FixtureBuilder& builder) const = 0;
    // Subclasses call this after changing a shape setting.
    void ShapeChanged();

  private:
    friend class PhysicsGlue;
    friend class PhysicsWorldState;

    struct Settings {
        bool isTrigger = false;
        PhysicsMaterial material;
        Vec2 offset;
    };
    // The built fixtures and where they were built; a copy starts empty.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
        std::vector<B2Owner<b2Fixture>> fixtures;
        bool attached = false;  // fixtures are on `body` (or the ground when it is null)
        Ref<Rigidbody> body;
        Affine2 builtToBody;  // object-local to body frame, as last built
        int builtLayer = 0;
        int ignoreCount = 0;         // pairs of IgnoreCollision this collider is part of
        bool leftOutShapes = false;  // the last build dropped shapes (said once, not per build)
        RegistrySlot registrySlot;
        ContactInterest interest;
        bool listens = false;  // this object or the body's may want events (see the world's state)
        bool listensStay = false;  // ... including the every-step stay events
        bool riding = false;       // on the body of its own object, which looks after it each step
    };

    // Finds the body to build on and builds there; a no-op while that body is still waking.
    void Attach();
    void Detach();
    void Build();
    // The body the collider belongs on: the nearest enabled Rigidbody, else none (ground).
    Rigidbody* FindBody() const;
    Affine2 ToBodyMatrix(const Rigidbody* body) const;
    // The layer for filtering: the object's, or 0 when it is out of range (said once).
    int Layer() const;
    void NoteLayer();
    void RefreshFilter();

    Settings settings_;
    Live live_;
};

}  // namespace qb
