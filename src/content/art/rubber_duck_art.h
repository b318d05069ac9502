// The rubber duck: a yellow bath duck facing right, with an orange beak, a shiny black eye and
// a little wing moulded into its side. The rare golden duck is the same duck cast in gold, with
// extra glints.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct RubberDuckStyle {
    Vec2 sizeUnits{0.75f, 0.625f};
    bool golden = false;
};

Image PaintRubberDuck(uint32_t seed, const RubberDuckStyle& style = {});

}  // namespace qb
