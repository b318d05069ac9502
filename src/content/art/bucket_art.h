// The bucket: a galvanised steel pail, wider at the top, with a rolled rim, two pressed ribs and
// a wire handle standing up over it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct BucketStyle {
    Vec2 sizeUnits{0.75f, 0.875f};  // the pail fills the lower three quarters, the handle the rest
};

Image PaintBucket(uint32_t seed, const BucketStyle& style = {});
// The pail's outline (without the handle) in world units around the picture's centre: the
// bucket's collision shape.
std::vector<Vec2> BucketOutline(const BucketStyle& style = {});

}  // namespace qb
