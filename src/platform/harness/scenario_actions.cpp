/*
 * Keeps process-wide tables of scenario actions, dump fields and dump starts, which modules fill
 * through the Register and Add functions and a runner reads back. An action call goes through Run,
 * which offers it to that name's handlers in turn. The functions after the tables turn an action's
 * JSON arguments into checked values, so a handler can report bad input before it touches the
 * scene.
 */
#include "platform/harness/scenario_actions.h"

#include <map>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/storage/json_records.h"

namespace qb {
namespace ScenarioActions {
namespace {
// Per name, every registration in order; the newest is tried first.
std::map<std::string, std::vector<ScenarioAction>, std::less<>>& Actions() {
    // Built on the first call, so a registration made during another file's static initialisation
    // still finds a ready map. std::less<> lets find take a string_view without building a string.
    static std::map<std::string, std::vector<ScenarioAction>, std::less<>> actions;
    return actions;
}
std::vector<ObjectDumpField>& ObjectFieldList() {
    static std::vector<ObjectDumpField> fields;
    return fields;
}
std::vector<DumpStart>& DumpStartList() {
    static std::vector<DumpStart> starts;
    return starts;
}
std::vector<SceneDumpField>& SceneFieldList() {
    static std::vector<SceneDumpField> fields;
    return fields;
}
}  // namespace

void Register(std::string name, ScenarioAction action) {
    Actions()[std::move(name)].push_back(std::move(action));
}
bool Has(std::string_view name) {
    return Actions().find(name) != Actions().end();
}
const ScenarioAction* Find(std::string_view name) {
    auto it = Actions().find(name);
    // The pointer leads into the name's vector, so a later Register under the same name can
    // invalidate it.
    return it == Actions().end() || it->second.empty() ? nullptr : &it->second.back();
}
std::string Run(std::string_view name, ScenarioContext& context, const Json& action) {
    auto it = Actions().find(name);
    if (it == Actions().end()) return kNotHandled;
    // With A registered before B, B runs first and A only if B answers kNotHandled. An error
    // message from B also ends the search.
    for (auto handler = it->second.rbegin(); handler != it->second.rend(); ++handler) {
        std::string result = (*handler)(context, action);
        if (result != kNotHandled) return result;
    }
    return kNotHandled;
}
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& [n, a] : Actions()) names.push_back(n);
    return names;
}
void AddObjectField(ObjectDumpField field) {
    ObjectFieldList().push_back(std::move(field));
}
void AddSceneField(SceneDumpField field) {
    SceneFieldList().push_back(std::move(field));
}
const std::vector<ObjectDumpField>& ObjectFields() {
    return ObjectFieldList();
}
const std::vector<SceneDumpField>& SceneFields() {
    return SceneFieldList();
}
void AddDumpStart(DumpStart start) {
    DumpStartList().push_back(std::move(start));
}
const std::vector<DumpStart>& DumpStarts() {
    return DumpStartList();
}
}  // namespace ScenarioActions

GameObject* ActionObject(ScenarioContext& context, const Json& action, std::string& error) {
    int number = 0;
    // The contains test must come first: operator[] on a const Json requires the key to exist.
    if (!action.contains("object") || !FromJson(action["object"], number)) {
        error = "\"object\" must be a number";
        return nullptr;
    }
    GameObject* object = context.scene.FindByNumber(number);
    if (!object || object->isDestroyQueued()) {
        error = "no object with that number";
        return nullptr;
    }
    return object;
}

bool ReadInteger(const Json& value, int lo, int hi, int& out) {
    int read = 0;
    if (!FromJson(value, read) || read < lo || read > hi) return false;
    out = read;
    return true;
}

bool ReadPoint(const Json& value, float& x, float& y) {
    // Both elements are checked before either output is written, so [3, "a"] leaves x and y
    // unchanged.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    x = value[0].get<float>();
    y = value[1].get<float>();
    return true;
}

}  // namespace qb
