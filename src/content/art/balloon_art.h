// The balloon: a party balloon with its knot and a curly string hanging below. The rubber is
// painted in neutral greys with its shading intact so that the recolouring material gives it
// any colour (luminance one half becomes the chosen colour); a mask picture marks the rubber so
// only it is recoloured, never the string.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct BalloonStyle {
    Vec2 sizeUnits{0.625f, 1.25f};
};

Image PaintBalloon(uint32_t seed, const BalloonStyle& style = {});
// Red where the rubber is, clear elsewhere: the recolour mask, the size of the balloon picture.
Image PaintBalloonMask(uint32_t seed, const BalloonStyle& style = {});
// What the recolouring material draws for `color`, on the CPU: for icons and previews.
Image RecolourMasked(const Image& picture, const Image& mask, Color color);
// The rubber's centre in world units from the picture's centre: the balloon's collider sits
// there.
Vec2 BalloonBodyOffset(const BalloonStyle& style = {});
// The rubber's half-width in world units.
float BalloonRadius(const BalloonStyle& style = {});

}  // namespace qb
