// Scenario actions and dump fields of the settings, statistics and dialogue box:
//   {"do": "setting", "key": K, "int"|"float"|"string": V}   stores a setting and applies it
//   {"do": "readSetting", "key": K}                          later dumps show "settings": {K: V}
//   {"do": "dialogue", "answer": A, "text": T}               types T (optional), presses A
// and the top-level dump field "dialogue": null or {"type", "text", "input", "buttons"}.
// See docs/scenarios-frontend.md.
#pragma once

namespace qb {

// Registers the actions and dump fields above; safe to call more than once.
void RegisterFrontendScenarioActions();

}  // namespace qb
