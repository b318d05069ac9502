/*
 * Scans an object's components for overridden contact, trigger or stay hooks and remembers the
 * answer until the component list changes. Listens does the work and sets both flags; listensStay
 * only reads what the last call left, so the two must be called in that order for one object.
 */
#include "platform/physics/contact_interest.h"

#include <typeindex>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "platform/physics/spring_joint.h"
#include "platform/physics/target_joint.h"
#include "platform/physics/wheel_joint.h"

namespace qb {
namespace {
// Exactly these types leave the contact and trigger hooks alone; a subclass may not.
bool IsSilentPhysicsType(const Component& c) {
    static const std::type_index silent[] = {
        typeid(Rigidbody),       typeid(BoxCollider),     typeid(CircleCollider),
        typeid(CapsuleCollider), typeid(PolygonCollider), typeid(EdgeCollider),
        typeid(FixedJoint),      typeid(HingeJoint),      typeid(DistanceJoint),
        typeid(SpringJoint),     typeid(SliderJoint),     typeid(WheelJoint),
        typeid(TargetJoint)};
    // typeid of a reference gives the object's actual type, so a class derived from BoxCollider
    // does not match and its hook mask is read as usual.
    std::type_index type(typeid(c));
    for (const auto& s : silent)
        if (s == type) return true;
    return false;
}
}  // namespace

bool ContactInterest::Listens(const GameObject& object) {
    const auto& components = object.components();
    const Object* last = components.empty() ? nullptr : components.back().get();
    // componentCount_ starts at the largest size_t, a length no list reaches, so the first call
    // scans.
    if (components.size() == componentCount_ && last == lastComponent_ &&
        Object::Resolve(lastHandle_) == last)
        return listens_;
    componentCount_ = components.size();
    lastComponent_ = last;
    lastHandle_ = last ? last->handle() : Handle{};
    // Each component's hook mask says which event hooks its type overrides.
    listens_ = listensStay_ = false;
    for (const auto& c : components) {
        if (IsSilentPhysicsType(*c)) continue;
        uint32_t mask = c->hookMask();
        // A mask with only stay bits sets both flags, so listensStay_ is never true while listens_
        // is false.
        if (mask & (kHookContactEvents | kHookStayEvents)) listens_ = true;
        if (mask & kHookStayEvents) listensStay_ = true;
    }
    return listens_;
}

}  // namespace qb
