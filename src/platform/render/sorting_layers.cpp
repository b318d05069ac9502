/*
 * Maps layer names to stable ids and ids to drawing ranks. An id is an index into names, which is
 * only appended to, so ids held by renderers outlive a reorder. SetOrder rewrites rankById as a
 * permutation of 0 to n - 1, and Order depends on that to invert it.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>

#include "platform/core/log.h"

namespace qb::SortingLayers {
namespace {
struct Layers {
    std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};  // by id
    std::vector<int> rankById{0, 1, 2, 3};
};
Layers& Get() {
    static Layers layers;
    return layers;
}
int FindId(const Layers& l, std::string_view name) {
    auto it = std::find(l.names.begin(), l.names.end(), name);
    return it == l.names.end() ? -1 : static_cast<int>(it - l.names.begin());
}
}  // namespace

void SetOrder(const std::vector<std::string>& backToFront) {
    Layers& l = Get();
    std::vector<std::string> order = backToFront;
    if (std::find(order.begin(), order.end(), "Default") == order.end()) order.push_back("Default");
    for (const auto& name : order)
        if (FindId(l, name) < 0) l.names.push_back(name);
    // Layers left out of the new order go behind everything, in their old relative order.
    int rank = 0;
    // Here -1 means not ranked yet. From the default layers, the order "UI", "Fx", "Default" gives
    // Fx id 4, puts Background and Foreground at ranks 0 and 1, and then UI, Fx and Default at 2,
    // 3 and 4.
    l.rankById.assign(l.names.size(), -1);
    std::vector<int> dropped;
    for (size_t id = 0; id < l.names.size(); ++id)
        if (std::find(order.begin(), order.end(), l.names[id]) == order.end())
            dropped.push_back(static_cast<int>(id));
    for (int id : dropped) l.rankById[static_cast<size_t>(id)] = rank++;
    for (const auto& name : order) {
        int id = FindId(l, name);
        // A repeated name keeps its first position and uses up no rank, so the ranks have no gaps.
        if (l.rankById[static_cast<size_t>(id)] < 0) l.rankById[static_cast<size_t>(id)] = rank++;
    }
}

std::vector<std::string> Order() {
    const Layers& l = Get();
    std::vector<std::string> order(l.names.size());
    for (size_t id = 0; id < l.names.size(); ++id)
        order[static_cast<size_t>(l.rankById[id])] = l.names[id];
    return order;
}

int IdOf(std::string_view name) {
    int id = FindId(Get(), name);
    if (id >= 0) return id;
    Log::Warning("[render] unknown sorting layer: " + std::string(name));
    return kDefaultId;
}

// The reference can dangle once SetOrder adds a name.
const std::string& NameOf(int id) {
    const Layers& l = Get();
    return id >= 0 && static_cast<size_t>(id) < l.names.size() ? l.names[static_cast<size_t>(id)]
                                                               : l.names[kDefaultId];
}

// Ids out of range draw at the rank of "Default".
int RankOf(int id) {
    const Layers& l = Get();
    return id >= 0 && static_cast<size_t>(id) < l.rankById.size()
               ? l.rankById[static_cast<size_t>(id)]
               : l.rankById[kDefaultId];
}

}  // namespace qb::SortingLayers
