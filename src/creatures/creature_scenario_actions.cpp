/*
 * Lets a scenario hurt, heal, wound, burn and otherwise change the parts of a creature, and adds
 * the resulting state to the object dump. An action finds its object, then the component it needs
 * on that object or below it, checks its arguments and hands the work to the component. It returns
 * an empty string on success and an error text otherwise. Nothing is kept here between actions
 * except the flag that stops a second registration; the effects live in the components, where the
 * dump reads them.
 */
#include "creatures/creature_scenario_actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "creatures/entity_connection.h"
#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"

namespace qb {

namespace {
// The object's own component wins over one further down, so naming a part directly reaches that
// part, while naming a parent reaches a component below it. Null when there is neither.
template <class T>
T* Find(GameObject& object) {
    if (auto* own = object.GetComponent<T>()) return own;
    return object.GetComponentInChildren<T>(true);
}

// Callers return `error` as it stands when this gives null, so each null path must leave a text in
// it; an empty one would read as success.
LivingBehaviour* LivingOf(ScenarioContext& c, const Json& a, std::string& error) {
    GameObject* object = ActionObject(c, a, error);
    if (!object) return nullptr;
    LivingBehaviour* living = Find<LivingBehaviour>(*object);
    if (!living) error = "object " + std::to_string(object->number()) + " is no living part";
    return living;
}

// A value of another type, such as 1 or "true", counts as absent and gives the fallback without an
// error.
bool Flag(const Json& a, const char* key, bool fallback) {
    return a.contains(key) && a[key].is_boolean() ? a[key].get<bool>() : fallback;
}

std::string Damage(ScenarioContext& c, const Json& a) {
    std::string error;
    LivingBehaviour* living = LivingOf(c, a, error);
    if (!living) return error;
    // Unlike the two flags, which quietly fall back to false, a bad amount stops the action before
    // the part is touched.
    if (!a.contains("amount") || !a["amount"].is_number()) return "\"amount\" must be a number";
    living->Damage(a["amount"].get<float>(), Flag(a, "multiplier", false),
                   Flag(a, "divider", false));
    return {};
}

// Calls Heal on one living part with a given amount; the "heal" effect in Effect takes another
// path, through the body connection's HealPart, and has no amount.
std::string Heal(ScenarioContext& c, const Json& a) {
    std::string error;
    LivingBehaviour* living = LivingOf(c, a, error);
    if (!living) return error;
    if (!a.contains("amount") || !a["amount"].is_number()) return "\"amount\" must be a number";
    living->Heal(a["amount"].get<float>());
    return {};
}

// Needs a WoundBehaviour, not a LivingBehaviour, so it does not go through LivingOf. All arguments
// are checked before CreateWound, so a refused action paints nothing.
std::string Wound(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    WoundBehaviour* wounds = Find<WoundBehaviour>(*object);
    if (!wounds) return "object " + std::to_string(object->number()) + " has no wound painter";
    // The radius of 3 by 3 pixels stands only when "radius" is absent; a malformed one is an
    // error.
    float x = 0, y = 0, rx = 3, ry = 3;
    if (!a.contains("at") || !ReadPoint(a["at"], x, y)) return "\"at\" must be [x, y]";
    if (a.contains("radius") && !ReadPoint(a["radius"], rx, ry))
        return "\"radius\" must be [rx, ry] in pixels";
    // A missing or non-string type means "Wound", but an unknown string is refused, and case
    // counts: "critical" does not match.
    std::string type =
        a.contains("type") && a["type"].is_string() ? a["type"].get<std::string>() : "Wound";
    // Left unset on purpose of the chain below: each branch either assigns it or returns, and a
    // new branch must do the same.
    WoundType woundType;
    if (type == "Wound")
        woundType = WoundType::Wound;
    else if (type == "Critical")
        woundType = WoundType::Critical;
    else
        return "\"type\" must be \"Wound\" or \"Critical\"";
    float alphaLost =
        a.contains("alphaLost") && a["alphaLost"].is_number() ? a["alphaLost"].get<float>() : 0.55f;
    wounds->CreateWound({x, y}, {rx, ry}, woundType, Flag(a, "multi", false), nullptr, 0.2f,
                        alphaLost);
    return {};
}

// Builds a collision by hand and passes it straight to the part's handler, so no second body and
// no physics step are needed.
std::string Impact(ScenarioContext& c, const Json& a) {
    std::string error;
    LivingBehaviour* living = LivingOf(c, a, error);
    if (!living) return error;
    if (!a.contains("impulse") || !a["impulse"].is_number()) return "\"impulse\" must be a number";
    ContactPoint point;
    // The part's own position is the contact point unless "at" replaces it.
    point.point = living->transform().position();
    if (a.contains("at") && !ReadPoint(a["at"], point.point.x, point.point.y))
        return "\"at\" must be [x, y]";
    point.normalImpulse = a["impulse"].get<float>();
    // A real collision has a handful of contact points; far more would only cost memory.
    constexpr int kMaxContactPoints = 64;
    int points = 1;
    if (a.contains("points") && !ReadInteger(a["points"], 1, kMaxContactPoints, points))
        return "\"points\" must be an integer from 1 to " + std::to_string(kMaxContactPoints);
    Collision collision;
    // Each contact is a full copy, so the impulse is repeated, not shared out: impulse 10 with 3
    // points gives three contacts of 10 at the same place.
    for (int i = 0; i < points; ++i) collision.contacts.push_back(point);
    living->OnCollisionEnter(collision);
    return {};
}

std::string Oxygen(ScenarioContext& c, const Json& a) {
    std::string error;
    LivingBehaviour* living = LivingOf(c, a, error);
    if (!living) return error;
    // Breathing is switched on the main part, whichever part the action names.
    LivingBehaviour* main = living->MainPart();
    std::string state = a.contains("state") && a["state"].is_string()
                            ? a["state"].get<std::string>()
                            : std::string();
    // Both switches are set in each state, one on and the other off, so going from one state to
    // the other does not leave wasting and recovering on together.
    if (state == "underwater") {
        main->WasteOxygen(true);
        main->RecoverOxygen(false);
    } else if (state == "air") {
        main->WasteOxygen(false);
        main->RecoverOxygen(true);
    } else {
        return "\"state\" must be \"underwater\" or \"air\"";
    }
    return {};
}

// Scenarios reach this under the name "char", not "burn"; see the registration below.
std::string Burn(ScenarioContext& c, const Json& a) {
    std::string error;
    LivingBehaviour* living = LivingOf(c, a, error);
    if (!living) return error;
    living->StartBurning();
    return {};
}

// A whole count (seconds, damage) from the action, `fallback` when absent or not a number;
// fractions are dropped. A number beyond int range is kept out of the conversion.
int Number(const Json& a, const char* key, int fallback) {
    if (!a.contains(key) || !a[key].is_number()) return fallback;
    const double value = a[key].get<double>();
    // 3.9 gives 3 and -3.9 gives -3, while 3000000000 gives the fallback. The negated test also
    // sends NaN there, since converting such values to int is undefined.
    if (!(std::fabs(value) <= std::numeric_limits<int>::max())) return fallback;
    return static_cast<int>(value);
}

// In each branch the part is both the object called and the part passed in. Optional arguments
// take the defaults written in the branch, and the error text lists the names by hand, so a new
// effect must be added there too.
std::string Effect(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    EntityConnection* part = Find<EntityConnection>(*object);
    if (!part) return "object " + std::to_string(object->number()) + " is no connected body part";
    std::string name =
        a.contains("name") && a["name"].is_string() ? a["name"].get<std::string>() : std::string();
    if (name == "knockout") {
        part->Knockout(part, Number(a, "time", 5));
    } else if (name == "breakBones") {
        part->BreakBones(part, Flag(a, "sound", true));
    } else if (name == "freezeBones") {
        part->FreezeBones(part);
    } else if (name == "invincible") {
        part->MakeInvincible(part, Flag(a, "immortal", false),
                             Flag(a, "underwaterBreathing", false), Flag(a, "fireproof", false));
    } else if (name == "regenerate") {
        part->RegenerateSkin(part, Flag(a, "heal", true));
    } else if (name == "heal") {
        part->HealPart(part);
    } else if (name == "shock") {
        part->ElectricShock(part, Number(a, "time", 9), Number(a, "damage", 10));
    } else if (name == "acid") {
        // Starts at the part's position, so acid without "at" lands there.
        Vec2 at = part->transform().position();
        if (a.contains("at") && !ReadPoint(a["at"], at.x, at.y)) return "\"at\" must be [x, y]";
        part->CorrodeSkin(part, Vec3(at, 0));
    } else if (name == "zombie") {
        part->InfectZombie(part);
    } else {
        return "unknown effect \"" + name +
               "\" (knockout, breakBones, freezeBones, invincible, regenerate, heal, shock, acid, "
               "zombie)";
    }
    return {};
}

// Reads only components on the object itself, while the actions also search below it. After acting
// through a parent's number, look for the result in the record of the child that holds the
// component.
void DumpLiving(const GameObject& object, Json& record) {
    if (auto* living = object.GetComponent<LivingBehaviour>()) {
        Json& state = record["living"];
        state["health"] = living->health;
        state["maxHealth"] = living->maxHealth;
        state["oxygen"] = living->oxygen;
        state["alive"] = !living->isDead;
        state["zombie"] = living->isZombie;
        state["immortal"] = living->isImmortal;
        state["underwaterBreathing"] = living->isUnderwaterBreathing;
        state["fireproof"] = living->isFireproof;
        // True on the part that is its own main part, the one the "oxygen" action switches.
        state["main"] = living->MainPart() == living;
    }
    // Separate from the living block, because an object may have a wound painter without being a
    // living part. The field is the number of entries, not the pixels.
    if (auto* wounds = object.GetComponent<WoundBehaviour>())
        record["paintedPixels"] = wounds->paintedPixels.size();
}
}  // namespace

// The strings are what scenarios call, so renaming a handler is harmless but changing a string
// breaks the scenarios that use it.
void RegisterCreatureScenarioActions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("damage", Damage);
    ScenarioActions::Register("heal", Heal);
    ScenarioActions::Register("wound", Wound);
    ScenarioActions::Register("impact", Impact);
    ScenarioActions::Register("oxygen", Oxygen);
    ScenarioActions::Register("char", Burn);
    ScenarioActions::Register("effect", Effect);
    ScenarioActions::AddObjectField(DumpLiving);
}

}  // namespace qb
