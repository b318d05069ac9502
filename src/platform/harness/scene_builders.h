// Named scene builders: content registers one per scene ("demo", "sandbox", ...); the app
// and the headless runner build a fresh Scene by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

namespace SceneBuilders {
void Register(std::string name, SceneBuilder builder);
// Fills `scene` with the named scene's objects; false when no scene has that name.
bool Build(std::string_view name, Scene& scene);
std::vector<std::string> Names();
}  // namespace SceneBuilders

}  // namespace qb
