// The legs of a fruit's spider form: four thin jointed legs on each side of a round body,
// raised at the knee and reaching down to the ground line, in a dark chitin tone. Drawn as one
// picture that sits behind the body, centred on it.
#pragma once

#include "platform/core/image.h"

namespace qb {

// Legs around a body `bodyDiameter` world units across; the feet end at the body's bottom.
Image PaintSpiderLegs(float bodyDiameter);

}  // namespace qb
