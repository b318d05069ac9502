// Internal to the physics module: the one door through which the module's parts reach each
// other's private state (the Box2D objects a component owns, its registry slot, its contact
// interest). Game code never includes this header.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace qb {

class PhysicsGlue {
  public:
    static b2Body* Body(const Rigidbody& r) { return r.live_.body.Get(); }
    static b2Joint* Box2DJoint(const Joint& j) { return j.live_.joint.Get(); }
    static const std::vector<B2Owner<b2Fixture>>& Fixtures(const Collider& c) {
        return c.live_.fixtures;
    }

    static RegistrySlot& Slot(Rigidbody& r) { return r.live_.registrySlot; }
    static RegistrySlot& Slot(Collider& c) { return c.live_.registrySlot; }
    static RegistrySlot& Slot(Joint& j) { return j.live_.registrySlot; }

    // Whether the collider's object, or its body's object, has components that may listen,
    // as the world last found before a step.
    static bool Listens(const Collider& c) { return c.live_.listens; }
    static bool ListensStay(const Collider& c) { return c.live_.listensStay; }

    // Box2D is destroying a fixture with its body: the collider must not free it again.
    static void FixtureLost(Collider& c, b2Fixture* fixture) {
        auto& fixtures = c.live_.fixtures;
        for (auto& owner : fixtures)
            if (owner.Get() == fixture) owner.Release();
        std::erase_if(fixtures, [](const B2Owner<b2Fixture>& o) { return !o; });
    }
    // Box2D is destroying a joint with one of its bodies; it is made again when it can be.
    static void JointLost(Joint& j) {
        j.live_.joint.Release();
        j.live_.wantsBuild = true;
    }
    static void BodyMassChanged(Joint& j) { j.OnBodyMassChanged(); }

    static void ApplyMass(Rigidbody& r) { r.ApplyMass(); }
    static bool IsAttachedTo(const Collider& c, const Rigidbody& r) {
        return c.live_.attached && c.live_.body.Get() == &r;
    }
    static Rigidbody* FindBody(const Collider& c) { return c.FindBody(); }
    static void Attach(Collider& c) { c.Attach(); }
    static void Detach(Collider& c) { c.Detach(); }
    // The collider's body has gone with its fixtures: forget it without touching Box2D.
    static void DropAttachment(Collider& c) {
        for (auto& f : c.live_.fixtures) f.Release();
        c.live_.fixtures.clear();
        c.Detach();
    }

    static int& IgnoreCount(Collider& c) { return c.live_.ignoreCount; }
    static void RefreshFilter(Collider& c) { c.RefreshFilter(); }
};

}  // namespace qb
