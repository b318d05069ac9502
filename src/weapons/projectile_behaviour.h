// ProjectileBehaviour: a fired shell that flies nose-first and sets its charge off on impact.
//  - With `deletingByTime`, it removes itself (and its world-registry entries) 4 s of game time
//    after its first frame, unless it carries a slider joint then: it is still loaded in a
//    launcher.
//  - Every physics step until it strikes something, its nose (its up axis with `upSide`, else
//    its right axis) is turned along its velocity; a projectile at rest keeps its rotation.
//  - On its first contact, with `isExplodeOnCollision`, the charge is set off and the trail
//    emitters are let go, so the smoke fades where it is; after that it no longer turns.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class Collider;
class ExplosiveCharge;
class ParticleSystem;
class Rigidbody;

class ProjectileBehaviour : public Component {
    QB_COMPONENT(ProjectileBehaviour)
  public:
    static constexpr float kLifetimeSeconds = 4;  // game time, with deletingByTime

    ProjectileBehaviour() = default;

    // --- Template settings (not saved) ---
    bool deletingByTime = false;
    bool upSide = true;  // the nose is the up axis; false: the right axis
    bool isExplodeOnCollision = true;
    std::vector<Ref<ParticleSystem>> particlesList;  // the trail
    Ref<ExplosiveCharge> bombBehaviour;              // what goes off on impact

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<Collider> collider;  // found when created
    Ref<Rigidbody> rigidbody;
    bool isCollided = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    Sequence DeleteByTime();
};

}  // namespace qb
