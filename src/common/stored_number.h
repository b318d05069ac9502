// Reading a stored setting as a number whichever way it was stored: the game writes volumes
// as floats and percentages as ints, but a hand-edited file or a scenario may store either.
#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/stored_settings.h"

namespace qb {

// The value of `key` as a float when it is stored as an int or a float; nothing when the key
// is absent or holds text (logged once per call).
std::optional<float> ReadStoredNumber(const StoredSettings& store, std::string_view key);

}  // namespace qb
