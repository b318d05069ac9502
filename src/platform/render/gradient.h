// Gradient: a colour over 0..1 through colour keys, linear between keys and held beyond the
// ends. Particles use it for colour over lifetime. An empty gradient is white.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace qb {

struct GradientKey {
    float time = 0;  // 0..1
    Color color;
};

class Gradient {
  public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    static Gradient Between(Color start, Color end) { return Gradient({{0, start}, {1, end}}); }

    Color Evaluate(float t) const;
    const std::vector<GradientKey>& keys() const { return keys_; }

  private:
    std::vector<GradientKey> keys_;  // sorted by time
};

}  // namespace qb
