// Scenario actions and dump fields of the humanoid bodies: start and stop animations, push a
// part, walk, jump, sit, turn around, knock out and break a joint; each part's knockout and
// joint state and the creature it belongs to, and each creature's animation, footing and facing.
// Documented in docs/scenarios-humanoids.md.
#include "creatures/humanoid_scenario_actions.h"

#include <string>
#include <unordered_map>

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

namespace qb {

namespace {
// Finds the creature an action names, whether it names the creature itself or a body part. On
// null, callers return `error` as the action's result; an action that worked returns an empty
// string.
HumanoidBehaviour* HumanoidOf(ScenarioContext& c, const Json& a, std::string& error) {
    GameObject* object = ActionObject(c, a, error);
    if (!object) return nullptr;
    HumanoidBehaviour* human = HumanoidBehaviour::Of(*object);
    // Only direct children are tried, and the first one that leads to a creature decides.
    if (!human) {
        // The template's root holds the parts until the first frame.
        for (Transform* child : object->transform().children())
            if ((human = HumanoidBehaviour::Of(child->gameObject()))) break;
    }
    if (!human) error = "object " + std::to_string(object->number()) + " is no creature";
    return human;
}

std::string PlayAnimation(ScenarioContext& c, const Json& a) {
    std::string error;
    HumanoidBehaviour* human = HumanoidOf(c, a, error);
    if (!human) return error;
    // A fraction such as 1.5 is refused here too, as the id has to be a whole number.
    if (!a.contains("id") || !a["id"].is_number_integer()) return "\"id\" must be a number";
    int id = a["id"].get<int>();
    // Any negative id stops the current animation; 0 and up are passed on as they stand.
    if (id < 0)
        human->StopAnimation();
    else
        human->SetAnimation(id);
    return {};
}

std::string Impulse(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    float x = 0, y = 0;
    if (!a.contains("impulse") || !ReadPoint(a["impulse"], x, y))
        return "\"impulse\" must be [x, y]";
    // The body is taken from the named object itself, not from its creature, so one limb can be
    // pushed alone.
    Rigidbody* body = object->GetComponent<Rigidbody>();
    if (!body) return "object " + std::to_string(object->number()) + " has no rigid body";
    body->AddImpulse({x, y});
    return {};
}

std::string Walk(ScenarioContext& c, const Json& a) {
    std::string error;
    HumanoidBehaviour* human = HumanoidOf(c, a, error);
    if (!human) return error;
    // A missing "side", or one that is not a number, counts as 1.
    float side = a.contains("side") && a["side"].is_number() ? a["side"].get<float>() : 1.0f;
    human->Walk(side);
    return {};
}

// The method is a template argument, so each use becomes a plain function with the same signature
// as the other actions. Jump, sit and flip share this body and differ only in the method called.
template <void (HumanoidBehaviour::*Method)()>
std::string Call(ScenarioContext& c, const Json& a) {
    std::string error;
    HumanoidBehaviour* human = HumanoidOf(c, a, error);
    if (!human) return error;
    (human->*Method)();
    return {};
}

std::string Knockout(ScenarioContext& c, const Json& a) {
    std::string error;
    HumanoidBehaviour* human = HumanoidOf(c, a, error);
    if (!human) return error;
    LivingPart* main = human->mainLivingPart.Get();
    if (!main) return "the creature has no main part";
    // With a "time" the knockout sequence is started directly with that length; without one, or
    // with a value that is no number, the main part's own StartKnockout decides.
    if (a.contains("time") && a["time"].is_number())
        main->StartSequence(main->Knockout(a["time"].get<float>()));
    else
        main->StartKnockout();
    return {};
}

std::string BreakJoint(ScenarioContext& c, const Json& a) {
    std::string error;
    GameObject* object = ActionObject(c, a, error);
    if (!object) return error;
    // Only the named object is searched, so the action must name the part whose joint is to break,
    // not the creature.
    LivingPart* part = object->GetComponent<LivingPart>();
    if (!part) return "object " + std::to_string(object->number()) + " is no body part";
    part->BreakPart(true);
    return {};
}

// The creature index of each humanoid: its place among the scene's humanoids in scene order.
// A dump numbers them all once before its objects and forgets them after, so that it costs one
// pass over the scene, not one per part; asked outside a dump, the scene is walked each time.
struct CreatureNumbers {
    bool inDump = false;
    std::unordered_map<const HumanoidBehaviour*, int> indices;
};
// The one table that StartDump, CreatureIndex and EndDump share, built on first use.
CreatureNumbers& Numbers() {
    static CreatureNumbers numbers;
    return numbers;
}

void NumberCreatures(const Scene& scene, std::unordered_map<const HumanoidBehaviour*, int>& out) {
    out.clear();
    for (const auto& object : scene.objects()) {
        // Creatures waiting to be destroyed take no number, so they leave no gap: of three
        // humanoids with the second one queued, the others get 0 and 1.
        if (object->isDestroyQueued()) continue;
        if (HumanoidBehaviour* found = object->GetComponent<HumanoidBehaviour>())
            out.emplace(found, static_cast<int>(out.size()));
    }
}

void StartDump(Scene& scene) {
    // The table is filled before the flag is raised, because CreatureIndex trusts it as soon as
    // inDump is true.
    NumberCreatures(scene, Numbers().indices);
    Numbers().inDump = true;
}

void EndDump(Scene&, Json&) {
    // The keys are raw pointers, so they are dropped here before a creature can be destroyed and
    // leave one dangling.
    Numbers().indices.clear();
    Numbers().inDump = false;
}

int CreatureIndex(const Scene& scene, const HumanoidBehaviour& human) {
    // Stays empty during a dump, when the shared table is used in its place.
    std::unordered_map<const HumanoidBehaviour*, int> walked;
    if (!Numbers().inDump) NumberCreatures(scene, walked);
    const auto& indices = Numbers().inDump ? Numbers().indices : walked;
    auto it = indices.find(&human);
    // -1 means the creature was not numbered, for instance because it is queued for destruction.
    return it == indices.end() ? -1 : it->second;
}

void DumpPart(const GameObject& object, Json& record) {
    if (auto* part = object.GetComponent<LivingPart>()) {
        Json& living = record["living"];
        living["knockout"] = part->isKnockout;
        HingeJoint* joint = part->connectedJoint.Get();
        // The joint is gone although the part still records a connection. A part with neither was
        // not torn off and reports false.
        bool torn = !joint && part->partConnection;
        // A joint that still exists but no longer uses its limits counts as broken too; its angle
        // is still written below.
        living["jointBroken"] = torn || (joint && !joint->useLimits());
        if (joint) living["jointAngle"] = joint->jointAngle();
    }
    // Of takes a non-const object; the cast is only for this lookup, and nothing is changed
    // through it.
    HumanoidBehaviour* human = HumanoidBehaviour::Of(const_cast<GameObject&>(object));
    if (human) record["creature"] = CreatureIndex(object.scene(), *human);
    // Written only for the object that carries the HumanoidBehaviour, so the creature's state
    // appears once and not on each part.
    if (auto* own = object.GetComponent<HumanoidBehaviour>()) {
        Json& state = record["humanoid"];
        state["animation"] = own->currentAnimationID;
        state["grounded"] = own->isGrounded;
        state["facing"] = own->facing();
        // A creature without a main part reports false.
        state["knockout"] = own->mainLivingPart && own->mainLivingPart->isKnockout;
    }
}
}  // namespace

void RegisterHumanoidScenarioActions() {
    static bool registered = false;
    // A second call stops here, so no action or dump hook is registered twice.
    if (registered) return;
    registered = true;
    ScenarioActions::Register("animation", PlayAnimation);
    ScenarioActions::Register("impulse", Impulse);
    ScenarioActions::Register("walk", Walk);
    ScenarioActions::Register("jump", Call<&HumanoidBehaviour::Jump>);
    ScenarioActions::Register("sit", Call<&HumanoidBehaviour::Sit>);
    ScenarioActions::Register("flip", Call<&HumanoidBehaviour::ReverseBody>);
    ScenarioActions::Register("knockout", Knockout);
    ScenarioActions::Register("breakJoint", BreakJoint);
    // The three hooks work as a set: StartDump numbers the creatures, DumpPart looks the numbers
    // up for each object, and EndDump adds no field of its own but clears the table.
    ScenarioActions::AddDumpStart(StartDump);
    ScenarioActions::AddObjectField(DumpPart);
    ScenarioActions::AddSceneField(EndDump);
}

}  // namespace qb
