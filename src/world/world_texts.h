// The world's texts beyond Latin (the clear-world question), registered for the UI font.
#pragma once

namespace qb {

// Registers them in GlyphTexts; call once at start-up (a second call changes nothing).
void RegisterWorldTexts();

}  // namespace qb
