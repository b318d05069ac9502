// HangingStrand: draws a strand (a line renderer on this object) hanging between two ends, as
// a rope of `length` world units sags under its own weight: straight when pulled taut, drooping
// the more slack it has. The points are recomputed every frame after the ends have moved.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/line_renderer.h"

namespace qb {

class HangingStrand : public Component {
    QB_COMPONENT(HangingStrand)
  public:
    HangingStrand() = default;

    Ref<GameObject> from, to;
    Ref<LineRenderer> line;
    float length = 3;  // world units of strand between the ends
    Vec2 endOffset;    // where the line meets each end, in that end's own frame
    int points = 12;   // along the strand, ends included

    void LateUpdate() override;

    // The sag at the middle of a strand of `length` hung between ends `span` apart: a parabola
    // of that length, zero when taut.
    static float SagFor(float length, float span);
};

}  // namespace qb
