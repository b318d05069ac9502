// PhysicalBulletBehaviour: a fired object that hurts what it strikes first and is gone. On its
// first contact it shows `hitParticle` at the contact point, turned toward the bullet; on a
// creature's part it paints a wound (and, with `criticalShot`, maybe a critical one at once),
// spills juice back toward the shooter, marks worn clothes, shows the creature's hit effect
// and takes health; then the bullet is destroyed, whatever it struck.
//  - Random draws: `damage` gives an integer from damage[0] to damage[1] - 1; the critical
//    roll is an integer 0..99 against a threshold from criticalChance[0] to criticalChance[1]
//    inclusive; the critical wound loses a transparency between the two criticalAlphaLost.
//  - No wound is painted while gore is off, on an opened bone, or with an empty `radius`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class PhysicalBulletBehaviour : public Component {
    QB_COMPONENT(PhysicalBulletBehaviour)
  public:
    PhysicalBulletBehaviour() = default;

    // --- Template settings (not saved) ---
    std::array<int, 2> damage{0, 0};  // living damage range
    std::string hitParticle;          // effect template at the contact point; may be empty
    std::vector<Vec2> radius;         // wound sizes to choose from, pixels (half-axes)
    bool criticalShot = false;
    std::array<int, 2> criticalChance{0, 0};  // critical threshold range, percent
    std::vector<Vec2> criticalShotRadius;     // critical wound sizes
    std::array<float, 2> criticalAlphaLost{0.2f, 0.3f};

    // --- Runtime (rebuilt on load, never copied) ---
    bool hasHit = false;  // the first contact was handled; later ones are ignored

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qb
