// Scenario actions and world-dump fields, registered by the modules that own them.
//  - An action handles one `{"do": NAME, ...}` object of a headless scenario. It returns an
//    empty string on success or a message that names what was wrong; the runner then stops
//    with that message and a non-zero exit code. A later registration under a name takes
//    over from the earlier one; it returns kNotHandled to pass an action it cannot serve in
//    this scene (a scene without the service it drives) back to the earlier one.
//  - A dump field adds keys to one object's record or to the top level of a dump, so each
//    subsystem reports its own state (health, joints, wires, liquids, registry lists...). A
//    dump start runs once before the objects of each dump, for fields that share one pass
//    over the scene instead of walking it for every object.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Scene;
class GameObject;

using Json = nlohmann::ordered_json;

struct ScenarioContext {
    Scene& scene;
    // Emits a world dump now (the runner prints it as one line).
    std::function<void()> dump;
    // Runs frames until `gameSeconds` of game time passed (or real seconds while paused).
    std::function<void(float gameSeconds)> step;
};

using ScenarioAction = std::function<std::string(ScenarioContext&, const Json& action)>;
using ObjectDumpField = std::function<void(const GameObject&, Json& record)>;
using SceneDumpField = std::function<void(Scene&, Json& dump)>;
using DumpStart = std::function<void(Scene&)>;

namespace ScenarioActions {
inline constexpr const char* kNotHandled = "\x01not handled";
void Register(std::string name, ScenarioAction action);
bool Has(std::string_view name);
// The newest action registered under the name, or nullptr.
const ScenarioAction* Find(std::string_view name);
// Runs the newest action of that name, falling back to older ones while they answer
// kNotHandled. Returns the action's message; kNotHandled when no action could serve it.
std::string Run(std::string_view name, ScenarioContext& context, const Json& action);
std::vector<std::string> Names();

void AddObjectField(ObjectDumpField field);
void AddSceneField(SceneDumpField field);
const std::vector<ObjectDumpField>& ObjectFields();
const std::vector<SceneDumpField>& SceneFields();
void AddDumpStart(DumpStart start);
const std::vector<DumpStart>& DumpStarts();
}  // namespace ScenarioActions

// Reads a JSON [x, y] pair; false when `value` is not two numbers.
bool ReadPoint(const Json& value, float& x, float& y);
// Reads a JSON integer from `lo` to `hi`; false, leaving `out` as it was, for anything else, so
// a number past the range is refused before it is converted instead of wrapping.
bool ReadInteger(const Json& value, int lo, int hi, int& out);
// The live object numbered by the action's "object"; nullptr with `error` set when the field is
// no whole number or no such object exists (or it is about to be destroyed).
GameObject* ActionObject(ScenarioContext& context, const Json& action, std::string& error);

}  // namespace qb
