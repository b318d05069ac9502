/*
 * Draws a line between two end objects that sags by the slack in the joint's length. Start sizes
 * the vertex list; Update tracks the ends and, when something changed, has ComputeCurve refill the
 * list and copies it to the LineRenderer. The first end must be set before the first Update, which
 * otherwise destroys the object.
 */
#include "machines/rope.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/distance_joint.h"
#include "platform/render/line_renderer.h"

namespace qb {

void Rope::Awake() {
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<LineRenderer>();
}

void Rope::Start() {
    // At least one segment, even for a count of zero or less; 20 segments need 21 points.
    verticesList.assign(static_cast<size_t>(std::max(1, verticesCount)) + 1, Vec2{});
    sagShape.clear();  // made again for the new count on the first curve
    drawnLength = -1;  // drawn on the first frame
    if (LineRenderer* line = lineRenderer.Get())
        line->SetPositionCount(static_cast<int>(verticesList.size()));
    if (Component* extra = additionalBehaviour.Get()) {
        extra->SetEnabled(true);
        extra->Invoke(additionalMethodName, 0);
    }
}

void Rope::ComputeCurve(Vec2 p0, Vec2 p1, float length, std::vector<Vec2>& out) {
    const int n = static_cast<int>(out.size()) - 1;
    if (n < 1) return;
    // The shape depends only on the point count and the two curve settings. Changing those
    // settings later has no effect until sagShape is cleared.
    if (sagShape.size() != out.size()) {
        sagShape.resize(out.size());
        for (int i = 0; i < n; ++i) {
            const float p =
                2.0f * static_cast<float>(i) / static_cast<float>(n) * verticesMultiplier -
                verticesMultiplier;
            // With the default settings, p = -1.317 at i = 0 gives (0.268 + 3.732) / 2 - 2 = 0, on
            // the chord, and p = 0 in the middle gives -1, the lowest point.
            sagShape[static_cast<size_t>(i)] =
                (std::pow(parabolaDegree, p) + std::pow(parabolaDegree, -p)) / 2 - 2;
        }
    }
    float sag = 0;
    if (isGenerateRope && length > 0) {
        // A length of 10 with ends 6 apart gives base 0.64 and a sag of about 3.74. An
        // overstretched rope makes base negative, and std::pow would then return NaN, hence the
        // test.
        const float base = 1 - (p1 - p0).LengthSquared() / (length * length);
        if (base > 0) sag = length * std::pow(base, 0.65f) * 0.5f;
    }
    for (int i = 0; i < n; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(n), 0.0f, 1.0f);
        Vec2 point = p0 + (p1 - p0) * t;
        if (sag > 0) point.y += sag * sagShape[static_cast<size_t>(i)];
        out[static_cast<size_t>(i)] = point;
    }
    out[static_cast<size_t>(n)] = p1;
}

void Rope::Update() {
    GameObject* first = lineRendererPoints[0].Get();
    GameObject* second = lineRendererPoints[1].Get();
    // Only a missing first end removes the rope; a missing second end just skips the drawing.
    if (!first) {
        scene().Destroy(gameObject());
        return;
    }
    LineRenderer* line = lineRenderer.Get();
    DistanceJoint* joint = distanceJoint.Get();
    if (!line || !second || verticesList.empty()) return;
    bool firstMoved = false, secondMoved = false;
    const Vec2 from = firstEnd.Track(*first, firstMoved);
    const Vec2 to = secondEnd.Track(*second, secondMoved);
    const float length = joint ? joint->distance() : 0;
    if (!firstMoved && !secondMoved && length == drawnLength) return;
    drawnLength = length;
    ComputeCurve(from, to, length, verticesList);
    for (size_t i = 0; i < verticesList.size(); ++i)
        line->SetPosition(static_cast<int>(i), verticesList[i]);
}

}  // namespace qb
