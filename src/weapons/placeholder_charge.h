// PlaceholderCharge: a stand-in charge for shells until real explosives exist. Going off logs
// one line, shows a puff where it is, gives every dynamic body within `radius` a small outward
// impulse that fades to nothing at the rim, and removes its own object, as a spent charge would
// be gone. It never harms anything.
#pragma once

#include <string>

#include "weapons/explosive_charge.h"

namespace qb {

class PlaceholderCharge : public ExplosiveCharge {
    QB_COMPONENT(PlaceholderCharge)
  public:
    PlaceholderCharge() = default;

    // --- Template settings (not saved) ---
    std::string puffTemplate;  // effect template shown where the charge goes off; may be empty
    float radius = 2;          // world units reached by the push
    float impulse = 10;        // N·s given to a body at the centre, less with distance

    // --- Runtime (rebuilt on load, never copied) ---
    bool hasGoneOff = false;

    void Interact() override;
};

}  // namespace qb
