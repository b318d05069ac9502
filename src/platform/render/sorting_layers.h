// SortingLayers: the named drawing layers, back to front. Default order: "Background",
// "Default", "Foreground", "UI". A renderer keeps a layer id, which stays valid when the order
// is changed with SetOrder; drawing compares ranks (positions in the current order).
//  - Unknown names resolve to "Default" with a log line.
//  - Process-wide: every scene draws with the same layer order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb::SortingLayers {

inline constexpr int kDefaultId = 1;

// Replaces the order, back to front. Names already known keep their ids; "Default" is added
// at the end when missing, so renderers never lose their layer.
void SetOrder(const std::vector<std::string>& backToFront);
std::vector<std::string> Order();
// The id of a layer name; kDefaultId (and a log line) when unknown.
int IdOf(std::string_view name);
const std::string& NameOf(int id);
// Position of the layer in the current order (0 = furthest back).
int RankOf(int id);

}  // namespace qb::SortingLayers
