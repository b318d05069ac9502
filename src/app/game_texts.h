// The game's texts beyond Latin: every folder that owns such texts registers them for the UI
// font here, before the UI starts, so that its first atlas already holds their glyphs.
#pragma once

namespace qb {

// Calls each folder's text registration; safe to call more than once.
void RegisterGameTexts();

}  // namespace qb
