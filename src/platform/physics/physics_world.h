// PhysicsWorld: the per-scene Box2D world, obtained with scene.System<PhysicsWorld>().
// Every physics step (0.02 s of game time, after the FixedUpdate hooks):
//   BeforeStep  bodies of transforms moved by scripts are teleported there, colliders whose
//               scale, placement or layer changed are rebuilt, pending joints are made;
//   Step        Box2D steps (8 velocity, 3 position iterations), with its continuous pass only
//               when a bullet or a body fast for its thickness is awake (see swept_shape.h);
//               then rolling resistance slows the spin of circles on what they touch
//               (rolling_resistance.h);
//   AfterStep   poses are written to the transforms (parents first; sleeping bodies skipped),
//               then contact events, then trigger events, then joints break.
// Events are per pair of colliders: enter when they start touching, stay every step while
// they touch and one of their bodies is awake, exit when they stop (or one is disabled or
// destroyed). They go to every component of each collider's object and, when the collider's
// body sits on an ancestor, of the body's object too.
// Filtering: 32 layers with a collision matrix (all pairs collide by default) and ignored
// collider pairs; both apply to triggers as well, and a change takes effect at the next step.
// Queries first bring moved transforms up to date. Their results are in a fixed order:
// rays by distance, overlaps by distance from the query point to each collider's centre,
// ties by object number.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/physics_types.h"

namespace qb {

class PhysicsWorldState;

class PhysicsWorld : public SceneSystem {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int velocityIterations = 8;
    int positionIterations = 3;
    // Rolling resistance of circles: the most spin a contact takes per step is this times the
    // circle's radius times the step's normal impulse. 0 switches it off.
    float rollingResistance = 0.05f;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);  // default (0, -9.81)

    // --- Filtering ------------------------------------------------------------------------
    // Layers outside 0..31 are refused with a log line.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    // Stops (or, with ignore false, restores) contacts and trigger events between the two.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;
    // Re-reads the layer of the object's colliders now (it is also noticed before each step).
    void OnLayerChanged(GameObject& object);

    // Teleports bodies and rebuilds colliders of transforms moved since the last step.
    void SyncTransforms();

    // --- Queries --------------------------------------------------------------------------
    // Every collider on the ray, nearest first, one hit per collider. A ray that starts inside
    // a collider hits it at distance 0. A zero direction or distance tests the origin point.
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction,
                                       float distance = kMaxRayDistance,
                                       uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include);
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Include);
    // Overlap results are borrowed for the calling function; keep a Ref to hold one longer.
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius,
                                            uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Include);
    Collider* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                            QueryTriggers triggers = QueryTriggers::Include);
    std::vector<Collider*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Include);
    Collider* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Include);
    // A box of `size` turned by `angle` degrees about its centre.
    std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                         uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Include);

    // --- Scene system -----------------------------------------------------------------------
    void BeforeStep(float dt) override;
    void Step(float dt) override;
    void AfterStep(float dt) override;

    // Engine glue for the physics components; its type is private to the module.
    PhysicsWorldState& state() { return *state_; }

  private:
    std::unique_ptr<PhysicsWorldState> state_;
};

}  // namespace qb
