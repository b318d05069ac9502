/*
 * Keeps the builders in one map sorted by name, which is also the order Names() returns.
 */
#include "platform/core/templates.h"

#include <map>

namespace qb::Templates {
namespace {
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

void Register(std::string name, TemplateBuilder builder) {
    Registry()[std::move(name)] = std::move(builder);
}
bool Has(std::string_view name) {
    return Registry().find(name) != Registry().end();
}
// The pointer stays valid while other names are added; registering this name again replaces the
// builder behind it.
const TemplateBuilder* Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& [n, b] : Registry()) names.push_back(n);
    return names;
}
}  // namespace qb::Templates
