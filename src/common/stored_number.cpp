#include "common/stored_number.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/log.h"

namespace qb {

std::optional<float> ReadStoredNumber(const StoredSettings& store, std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    const float asFloat = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(asFloat)) return asFloat;
    // Two different defaults tell an int that happens to equal one of them from a missing int.
    const int low = store.GetInt(key, INT_MIN);
    if (low != INT_MIN || store.GetInt(key, INT_MAX) == INT_MIN) return static_cast<float>(low);
    Log::Warning("[settings] \"" + std::string(key) + "\" is not a number; using the default");
    return std::nullopt;
}

}  // namespace qb
