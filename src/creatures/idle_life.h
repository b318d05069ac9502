// IdleLife: a standing creature that nobody moves is never quite still. While the creature
// stands idle (on the ground, alive, awake, not posing, walking, sitting, dragged or steered) it
// sways each listed part's balance target a few degrees about its resting angle: slow breathing
// in the chest and arms, a weight shift from leg to leg, a tilt of the head when it glances. The
// balance does the moving, so the idle motion never fights it; the moment the creature stops
// being idle every target goes back to its resting angle.
//
// Cost: a few sines per listed part per frame, no allocation; nothing at all while not idle
// beyond one look at the creature's flags.
//
// Invariants:
// - While not idle, every listed part's targetRotation is its resting angle.
// - The motion follows game time and the object's number: a replay sways the same, a paused
//   creature holds still; a glance up tilts the head exactly while the face looks up.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class CreatureFace;
class HumanoidBehaviour;
class LivingPart;

// One part's sway: amplitude × sin(2π t / period + phase), plus a held tilt while glancing.
struct IdleSway {
    Ref<LivingPart> part;
    float amplitude = 0;     // degrees
    float period = 4;        // game seconds
    float phase = 0;         // radians, on top of the creature's own
    float glanceTilt = 0;    // degrees added while the face glances up
    float restingAngle = 0;  // targetRotation when not idle; read when the creature starts
};

class IdleLife : public Component {
    QB_COMPONENT(IdleLife)
  public:
    // --- Template settings (not saved) ---
    Ref<HumanoidBehaviour> humanoid;
    std::vector<IdleSway> sways;
    Ref<CreatureFace> face;  // its glances up tilt the head; may be absent

    // --- Runtime (rebuilt on load, never copied) ---
    bool isIdle = false;

    // Whether the creature stands idle now; see the banner.
    bool IsIdle() const;
    // The angle a sway asks for at game time t (degrees, about the resting angle).
    static float SwayAt(const IdleSway& sway, double t, float creaturePhase, bool glancingUp);

    void Start() override;
    void Update() override;

  private:
    void Rest();
};

}  // namespace qb
