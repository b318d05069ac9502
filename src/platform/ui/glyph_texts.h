// GlyphTexts: the game's own texts whose characters the UI font must hold beyond Latin. Each
// folder that shows such texts registers them once at start-up (RegisterWorldTexts() and the
// like), before or after the UI exists: the UI bakes every registered text into its first
// atlas, and a text registered after the atlas exists rebuilds it once at the next frame.
//
// Invariants:
// - Texts are only added, never removed, in registration order; a text already registered is
//   not added again, so a start-up function may run more than once.
// - Main thread only, like the UI that reads the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb::GlyphTexts {

// Adds a UTF-8 text to the list unless it is there already.
void Register(std::string_view utf8);
void Register(std::u8string_view utf8);
// Every registered text, in registration order; the list lives for the whole run.
const std::vector<std::string>& All();

}  // namespace qb::GlyphTexts
