// The game-wide texts beyond Latin, registered for the UI font: the statistics reset
// questions, and the questions and messages of the screens still to come (map and mod
// browsers, the map editor, saving), which go to their own folders with those screens.
#pragma once

namespace qb {

// Registers them in GlyphTexts; call once at start-up (a second call changes nothing).
void RegisterCommonTexts();

}  // namespace qb
