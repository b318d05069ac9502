// The look of a blast: the effect templates bombs show where they go off (a white flash, an
// orange fireball, grey smoke that rises and spreads, and sparks of debris thrown out under
// gravity) in three sizes and an underwater version (a burst of bubbles), and the scorch mark
// they leave on what lies close. Each effect plays once on its own and removes itself when its
// last particle has faded; scorch marks stay, as debris.
#pragma once

#include <string>

namespace qb {

inline const std::string kBlastSmallTemplate = "Effect/Blast Small";
inline const std::string kBlastTemplate = "Effect/Blast";
inline const std::string kBlastLargeTemplate = "Effect/Blast Large";
inline const std::string kBlastUnderwaterTemplate = "Effect/Blast Underwater";
inline const std::string kScorchTemplate = "Decal/Scorch";

// Registers the templates above. Call once at start-up.
void RegisterBlastEffectTemplates();

}  // namespace qb
