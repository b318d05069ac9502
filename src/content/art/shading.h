// Three-tone shading with one light for the whole game: from the upper left, toward the viewer.
// Every function adds light levels (palette steps) for the pixels a shape covers, so shading
// stacks with texture and stays within the shape: flat faces get a lit rim on the top-left edges
// and a shadow band on the bottom-right ones, round bodies are lit by their surface normal, and
// anything lying on top of another shape casts a short shadow down and to the right onto it.
#pragma once

#include "content/art/light_field.h"
#include "content/art/mask.h"
#include "platform/core/math.h"

namespace qb {

// Unit vector toward the light: up-left and in front of the picture.
inline constexpr Vec3 kLightDirection{-0.5773503f, 0.5773503f, 0.5773503f};

// Flat face: +strength on pixels within litWidth of the shape's top or left border, -strength
// within shadowWidth of its bottom or right border (corners touching both stay at base).
// A negative strength gives the inverted bevel of a recess in the shade of its rim.
void AddBevel(LightField& light, const Mask& shape, int litWidth = 1, int shadowWidth = 1,
              float strength = 1);

struct RoundShading {
    float strength = 2.2f;       // levels per unit of light change; ~2 gives all three tones
    float highlightSize = 0.0f;  // 0 = matte; 0.02..0.1 adds a +2 glint facing the light
};

// An ellipsoid seen from the front (balls, fruit), centred and sized in pixels.
void AddSphereLight(LightField& light, const Mask& shape, Vec2 center, Vec2 radii,
                    const RoundShading& shading = {});
// An upright cylinder (barrels, posts) spanning [left, right] in x.
void AddCylinderLight(LightField& light, const Mask& shape, float left, float right,
                      const RoundShading& shading = {});
// A cylinder lying on its side (pipes, rolled tubes) spanning [bottom, top] in y.
void AddLyingCylinderLight(LightField& light, const Mask& shape, float bottom, float top,
                           const RoundShading& shading = {});
// Any silhouette puffed up like a cushion whose edge rounds over `radius` pixels: for shapes
// without a simple formula.
void AddDomeLight(LightField& light, const Mask& shape, float radius,
                  const RoundShading& shading = {});

// Pixels of `receiver` that lie up to `distance` pixels down-right of `occluder` (and outside
// it) get -depth: the small shadow a brace, a nail or a label throws on the surface below it.
void AddCastShadow(LightField& light, const Mask& receiver, const Mask& occluder, int distance = 1,
                   float depth = 1);

// A glint stroke from a to b, clipped to the shape, raised to at least `level` (glass streaks,
// the shine along a metal edge).
void AddGlint(LightField& light, const Mask& shape, Vec2 a, Vec2 b, float width = 1,
              float level = 2);

}  // namespace qb
