/*
 * Flips a cable's glow and shows it by writing 1 or 0 into the line's material.
 */
#include "machines/signal_cable_behaviour.h"

#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"

namespace qb {

void SignalCableBehaviour::Awake() {
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<LineRenderer>();
}

void SignalCableBehaviour::TurnLight() {
    // The state flips even when there is no line to show it.
    isActivated = !isActivated;
    if (LineRenderer* line = lineRenderer.Get())
        line->material().SetFloat(workParametreName, isActivated ? 1.0f : 0.0f);
}

}  // namespace qb
