// Templates: named builders that create a fresh object tree in a scene. Content registers them
// once at start-up; Scene::Instantiate builds one with creation hooks held until the whole
// tree exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class GameObject;
class Scene;

using TemplateBuilder = std::function<GameObject&(Scene&)>;

namespace Templates {
// Registers (or replaces) the builder for a name.
void Register(std::string name, TemplateBuilder builder);
bool Has(std::string_view name);
// The builder for a name, or nullptr.
const TemplateBuilder* Find(std::string_view name);
std::vector<std::string> Names();
}  // namespace Templates

}  // namespace qb
