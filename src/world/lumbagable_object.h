// LumbagableObject: marks an object that bullets and blasts can pierce. A shot or blast whose
// remaining power is at least `strength` may pass through: it spends `strength`, and the
// object's collider is switched off while the trace goes on behind it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace qb {

class LumbagableObject : public Component {
    QB_COMPONENT(LumbagableObject)
  public:
    LumbagableObject() = default;

    // --- Template settings (not saved) ---
    float strength = 0;               // piercing power spent to pass through
    float lumbagoForceWeakening = 2;  // carried in templates; nothing reads it

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<Collider> _collider;  // the object's collider, found at creation

    Collider* GetCollider() const { return _collider.Get(); }
    void Awake() override;
};

}  // namespace qb
