// Rope: draws a rope cable as a curve that sags between its two ends when the rope is slack
// and straightens as it goes taut. The sag follows a catenary-like curve,
// (B^p + B^-p) / 2 - 2 over p in [-M, M], scaled so that the middle hangs by half the slack.
//
// Invariants:
// - The vertex list is made once, verticesCount + 1 long; drawing allocates nothing per frame,
//   and a rope whose ends and length did not change is not drawn again.
// - Vertex verticesCount is the second end exactly; a taut or overstretched rope is straight.
// - The rope object goes when its first end does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "machines/end_point_tracker.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class DistanceJoint;
class LineRenderer;

class Rope : public Component {
    QB_COMPONENT(Rope)
  public:
    Rope() = default;

    // --- Template settings (not saved) ---
    bool isGenerateRope = true;  // false: a straight line
    int verticesCount = 20;
    // B and M of the curve: with B^M = 2 + sqrt(3) both ends of the curve sit on the chord.
    float parabolaDegree = 2.7182818f;
    float verticesMultiplier = 1.3169579f;
    Ref<Component> additionalBehaviour;  // started with the rope (a liquid pipe)
    std::string additionalMethodName = "TryConnect";

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<DistanceJoint> distanceJoint;
    Ref<LineRenderer> lineRenderer;
    std::array<Ref<GameObject>, 2> lineRendererPoints;  // the first and the second end
    std::vector<Vec2> verticesList;
    // The curve's shape per vertex, (B^p + B^-p) / 2 - 2, made with the vertex list.
    std::vector<float> sagShape;
    // The curve is made again only when an end moved or the rope's length changed.
    EndPointTracker firstEnd, secondEnd;
    float drawnLength = -1;

    // The curve's points for ends p0, p1 and a rope length, into `out` (verticesCount + 1).
    void ComputeCurve(Vec2 p0, Vec2 p1, float length, std::vector<Vec2>& out);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace qb
