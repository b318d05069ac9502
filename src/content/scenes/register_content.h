// Registers everything the game's content provides: templates, scenes, scenario actions and
// dump fields. Safe to call more than once.
#pragma once

namespace qb {
void RegisterContent();
}
