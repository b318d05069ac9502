/*
 * Turns a scene into one JSON object whose layout stays stable enough to compare between runs.
 * DumpWorld writes the clock, then a record per listed object, then whatever scene fields were
 * registered. Body type and velocity come from a callback that RegisterEngineDumpFields adds, so
 * it has to run before the first dump or those keys keep their defaults.
 */
#include "app/world_dump.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"

namespace qb {

// For example 1.23456 becomes 12345.6, rounds to 12346 and gives 1.2346. A tiny negative such as
// -0.00003 rounds to -0.0, which compares equal to 0 and is replaced.
double RoundForDump(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;  // no "-0.0"
}

namespace {
Json Point(Vec2 p) {
    return Json::array({RoundForDump(p.x), RoundForDump(p.y)});
}

const char* BodyTypeName(const Rigidbody& body) {
    switch (body.bodyType()) {
        case BodyType::Dynamic:
            return "dynamic";
        case BodyType::Kinematic:
            return "kinematic";
        case BodyType::Static:
            return "static";
    }
    return "none";
}

bool IsListed(const GameObject& o) {
    return !o.transform().parent() || o.GetComponent<Rigidbody>() != nullptr;
}
}  // namespace

void RegisterEngineDumpFields() {
    // The flag lasts for the whole process, so running several scenarios adds the callback once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::AddObjectField([](const GameObject& o, Json& record) {
        if (const auto* body = o.GetComponent<Rigidbody>()) {
            record["velocity"] = Point(body->velocity());
            record["body"] = BodyTypeName(*body);
        }
    });
}

Json DumpWorld(Scene& scene) {
    Json dump;
    dump["time"] = RoundForDump(scene.time().time());
    dump["timeScale"] = RoundForDump(scene.time().timeScale);
    for (auto& start : ScenarioActions::DumpStarts()) start(scene);
    Json objects = Json::array();
    for (auto& o : scene.objects()) {
        if (o->isDestroyQueued() || !IsListed(*o)) continue;
        Json record;
        record["number"] = o->number();
        record["name"] = o->name;
        record["itemId"] = -1;
        record["position"] = Point(o->transform().position());
        record["rotation"] = RoundForDump(o->transform().rotation());
        // Defaults for objects without a body. The registered fields run after these lines and may
        // overwrite them, so every record has the same base keys.
        record["velocity"] = Point({});
        record["body"] = "none";
        record["layer"] = o->layer;
        record["active"] = o->activeInHierarchy();
        for (auto& field : ScenarioActions::ObjectFields()) field(*o, record);
        objects.push_back(std::move(record));
    }
    dump["objects"] = std::move(objects);
    for (auto& field : ScenarioActions::SceneFields()) field(scene, dump);
    return dump;
}

}  // namespace qb
