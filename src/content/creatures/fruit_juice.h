// The juice of the fruit creatures: one effect template per fruit that sprays drops of its
// juice colour (and a short mist) out of a wound, and the splats the drops leave where they
// land on anything that is not a creature. A splat stays on what it landed on for a while, then
// fades and goes; splats are debris, so clearing the world removes them. Wounds spawn the effect
// only with gore on (see WoundBehaviour), so with gore off there is no juice at all.
#pragma once

#include <string>

#include "content/art/creature_art.h"
#include "platform/core/component.h"

namespace qb {

// Effect template name of a fruit's juice, e.g. "Effect/Apple Juice".
const std::string& JuiceTemplate(FruitKind fruit);
// Registers the juice templates once; later calls do nothing.
void RegisterJuiceTemplates();

// Throws the effect's drops and mist once, on its first frame (placed and turned by then), and
// lets each emitter remove itself when its last particle is gone.
class JuiceSpray : public Component {
    QB_COMPONENT(JuiceSpray)
  public:
    int drops = 14;  // particles of the drop emitter
    int mist = 5;    // particles of each other emitter

    void Start() override;
};

// A splat of juice that stays `staySeconds` of game time, fades out over `fadeSeconds`, then
// destroys its object.
class JuiceSplat : public Component {
    QB_COMPONENT(JuiceSplat)
  public:
    float staySeconds = 20;
    float fadeSeconds = 3;

    void Update() override;

  private:
    float age_ = 0;
};

}  // namespace qb
