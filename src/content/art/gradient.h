// Colour gradients: stops along 0..1, sampled smoothly or in flat bands. Banded sampling is the
// pixel-art way to paint a sky: a few flat steps, with an ordered dither pattern where two steps
// meet so the eye blends them without new colours. Ramp functions turn a pixel position into
// the 0..1 parameter for a linear or radial gradient.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/math.h"

namespace qb {

struct GradientStop {
    float t = 0;
    Color color;
};

class Gradient {
  public:
    // Stops are sorted by t; a gradient without stops samples as transparent.
    Gradient(std::initializer_list<GradientStop> stops);

    Color Sample(float t) const;
    // One of `bands` flat colours (at least 2). Within `ditherWidth` (fraction of a band, 0..1)
    // of the border between two bands, pixel (x, y) picks one or the other by an ordered pattern.
    Color SampleBanded(float t, int bands, int x, int y, float ditherWidth = 0.5f) const;

  private:
    std::vector<GradientStop> stops_;
};

// Position of p along the line from `from` (0) to `to` (1), clamped.
float LinearRamp(Vec2 p, Vec2 from, Vec2 to);
// Distance of p from `center` as a fraction of `radius`, clamped to 0..1.
float RadialRamp(Vec2 p, Vec2 center, float radius);

}  // namespace qb
