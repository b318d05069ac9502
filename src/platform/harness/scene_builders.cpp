/*
 * Maps scene names to builder functions and runs the chosen one on a scene the caller supplies.
 */
#include "platform/harness/scene_builders.h"

#include <map>

#include "platform/core/scene.h"

namespace qb::SceneBuilders {
namespace {
std::map<std::string, SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, SceneBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

void Register(std::string name, SceneBuilder builder) {
    // Assignment replaces an earlier builder of the same name; no fallback is kept.
    Registry()[std::move(name)] = std::move(builder);
}

bool Build(std::string_view name, Scene& scene) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    // Opened only for a known name and alive until return, so the builder runs wholly inside it.
    Scene::BuildScope build(scene);
    it->second(scene);
    return true;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& [n, b] : Registry()) names.push_back(n);
    return names;
}
}  // namespace qb::SceneBuilders
