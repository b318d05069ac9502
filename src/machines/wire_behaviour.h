// WireBehaviour: the cable component. A cable joins the object it was started on (the first
// object) to a second object or to a fixed point of the world, through one physics joint of its
// kind: a weld (fixed joint), a rope (a distance joint that only limits the maximum length) or
// a spring. Its two end markers are empty objects at the tapped points, children of the objects
// they sit on (so they move, turn and scale with them), or without parent for an end in space.
//
// Invariants:
// - The joints live on the first object and are owned by the cable: destroying the cable
//   destroys them and takes them out of both objects' joint lists (the drag tool reads those).
// - The cable is in the first object's connectedWires and in the world registry from Connect
//   until it is destroyed.
// - Once connected, a cable whose end marker or last joint is gone destroys itself on the next
//   frame; its markers (WireEndMarker) take it along when they go, even while it is hidden.
//   Only a weld breaks by force, and only when breakForce > 0.
#pragma once

#include <vector>

#include "machines/end_point_tracker.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/joint.h"

namespace qb {

class DistanceJoint;
class LineRenderer;
class PhysicalBehaviour;
class SignalCableBehaviour;
class SpringJoint;

enum class WireType { Fixed = 0, Rope = 1, Spring = 2 };

class WireBehaviour : public Component {
    QB_COMPONENT(WireBehaviour)
  public:
    static constexpr float kSpringFrequency = 3;  // Hz
    // Lightly damped, so a ball on a spring visibly bounces a few times before it settles.
    static constexpr float kSpringDampingRatio = 0.1f;
    static constexpr float kSpringTextureUnits = 2;  // world units of line per texture repeat

    WireBehaviour() = default;

    // --- Template settings (not saved) ---
    WireType wireType = WireType::Fixed;
    bool isSignal = false;
    Ref<SignalCableBehaviour> signalCableBehaviour;
    int breakForce = 0;  // N, welds only; 0 or less: unbreakable

    // --- Saved state ---
    int id = 0;  // the cable kind it was made from
    Ref<GameObject> firstPoint, secondPoint;
    Ref<PhysicalBehaviour> firstConnectionBehaviour, secondConnectionBehaviour;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<LineRenderer> lr;  // found when created
    Ref<DistanceJoint> distanceJoint;
    Ref<SpringJoint> springJoint;
    std::vector<Ref<Joint>> connectedJoints;
    bool drawRope = false;
    bool connected = false;
    bool isLocallyDisabledDisplay = false;
    Ref<Joint> lastConnectedJoint;
    EndPointTracker firstEnd, secondEnd;  // the straight line is redrawn only when an end moved

    // Builds the joint of this kind once both markers and firstConnectionBehaviour are set.
    void Connect();
    // Shows or hides the drawn cable (its joints stay).
    void SetDisplayed(bool shown);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ConnectLength(Joint& joint, Vec2 anchor, Vec2 connectedAnchor);
    void HandOverSignal(PhysicalBehaviour& second);
};

// The cable's end marker for a point: a child of `on` (none: standing alone in the world).
GameObject& CreateEndMarker(Scene& scene, Vec2 at, Transform* on);

}  // namespace qb
