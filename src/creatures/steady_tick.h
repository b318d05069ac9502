// SteadyTick: waits of a repeating timed sequence measured from the planned ticks rather than
// from the late wake-ups. A wait ends on the first frame past its time, so a plain loop of
// WaitSeconds{period} runs a little slow each round; over 20 breaths or 200 restored pixels the
// lateness would add up to whole seconds.
#pragma once

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/sequence.h"

namespace qb {

class SteadyTick {
  public:
    explicit SteadyTick(const Scene& scene) : scene_(scene), tick_(scene.time().time()) {}
    // The wait until `period` seconds of game time after the previous tick.
    WaitSeconds Next(float period) {
        tick_ += period;
        return WaitSeconds{std::max(0.0f, static_cast<float>(tick_ - scene_.time().time()))};
    }

  private:
    const Scene& scene_;
    double tick_;
};

}  // namespace qb
