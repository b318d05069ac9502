/*
 * Registers the basic scenario actions and carries them out on the scene in the context. A handler
 * returns an empty string on success and otherwise the text of the error, so bad input is reported
 * rather than thrown by the checks here. Spawn, undo and clear share one list of references, which
 * spawn appends to and the other two empty.
 */
#include "app/base_actions.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/static_state.h"
#include "platform/core/templates.h"
#include "platform/harness/scenario_actions.h"

namespace qb {

namespace {
// Objects spawned by the base "spawn" action, newest last, for the base undo and clear.
std::vector<Ref<GameObject>>& Spawned() {
    static SceneStatic<std::vector<Ref<GameObject>>> spawned;
    return spawned;
}

std::string Spawn(ScenarioContext& c, const Json& a) {
    if (!a.contains("item") || !a["item"].is_string())
        return "\"item\" must name a template in this scene";
    float x = 0, y = 0;
    if (a.contains("at") && !ReadPoint(a["at"], x, y)) return "\"at\" must be [x, y]";
    std::string name = a["item"].get<std::string>();
    GameObject* o = c.scene.Instantiate(name, {x, y}, 0);
    if (!o) return "unknown template \"" + name + "\"";
    if (a.value("flipped", false)) {
        // Mirrors by negating x alone, so a template scale of (2, 1, 1) becomes (-2, 1, 1).
        Vec3 s = o->transform().localScale();
        o->transform().SetLocalScale({-s.x, s.y, s.z});
    }
    Spawned().push_back(Ref<GameObject>(*o));
    return {};
}

std::string Step(ScenarioContext& c, const Json& a) {
    if (!a.contains("seconds") || !a["seconds"].is_number()) return "\"seconds\" must be a number";
    float s = a["seconds"].get<float>();
    // Written as !(s >= 0) so that NaN, which fails every comparison, is refused too; 0 and 3600
    // are both accepted.
    if (!(s >= 0) || s > 3600) return "\"seconds\" must be between 0 and 3600";
    c.step(s);
    return {};
}

std::string SetScale(ScenarioContext& c, float scale) {
    c.scene.time().timeScale = scale;
    return {};
}

std::string Undo(ScenarioContext& c, const Json&) {
    auto& spawned = Spawned();
    // Entries whose object is gone or already queued for destruction are dropped without counting
    // as the undo. With A, B, C spawned and C since destroyed, one undo discards C and destroys B,
    // leaving A. An empty list is still a success.
    while (!spawned.empty()) {
        GameObject* o = spawned.back().Get();
        spawned.pop_back();
        if (o && !o->isDestroyQueued()) {
            c.scene.Destroy(*o);
            return {};
        }
    }
    return {};
}

std::string Clear(ScenarioContext& c, const Json&) {
    for (auto& ref : Spawned())
        if (GameObject* o = ref.Get()) c.scene.Destroy(*o);
    Spawned().clear();
    return {};
}

std::string Interact(ScenarioContext& c, const Json& a) {
    if (!a.contains("object") || !a["object"].is_number_integer())
        return "\"object\" must be a number";
    if (!c.scene.FindByNumber(a["object"].get<int>())) return "no object with that number";
    // Even a number that matches an object ends in an error, so this action never succeeds.
    return "this scene has nothing to interact with";
}
}  // namespace

void RegisterBaseActions() {
    // Makes repeated calls harmless: each name is registered once per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("spawn", Spawn);
    ScenarioActions::Register("step", Step);
    ScenarioActions::Register("pause",
                              [](ScenarioContext& c, const Json&) { return SetScale(c, 0); });
    ScenarioActions::Register("resume",
                              [](ScenarioContext& c, const Json&) { return SetScale(c, 1); });
    ScenarioActions::Register("slowmo",
                              [](ScenarioContext& c, const Json&) { return SetScale(c, 0.2f); });
    ScenarioActions::Register("undo", Undo);
    ScenarioActions::Register("clear", Clear);
    ScenarioActions::Register("interact", Interact);
    ScenarioActions::Register("dump", [](ScenarioContext& c, const Json&) {
        c.dump();
        return std::string();
    });
}

}  // namespace qb
