/*
 * Picks one colour and applies it twice, boosted in the material and paled at both ends of the
 * line. Without a line or colours, nothing is changed.
 */
#include "world/string_lights_color.h"

#include "platform/core/scene.h"
#include "platform/ui/color_hsv.h"

namespace qb {

void StringLightsColor::Awake() {
    LineRenderer* line = lineRenderer.Get();
    if (!line || colors.empty()) return;
    Color picked =
        colors[static_cast<size_t>(scene().random().Range(0, static_cast<int>(colors.size())))];
    line->material().SetColor(colorProperty, picked * intensity);
    Hsv pale = ColorToHsv(picked);
    pale.s *= saturation;
    Color lineColor = HsvToColor(pale);
    line->startColor = lineColor;
    line->endColor = lineColor;
}

}  // namespace qb
