// Recommended numbers per gun kind, in this game's units, for the gun templates. See the block
// below for how they were chosen.
#pragma once

namespace qb::weapon_tuning {}  // namespace qb::weapon_tuning
