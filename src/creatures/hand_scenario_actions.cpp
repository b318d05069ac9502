// The hands' scenario actions; see hand_scenario_actions.h and docs/scenarios-hands.md.
#include "creatures/hand_scenario_actions.h"

#include <string>

#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "platform/physics/rigidbody.h"
#include "world/physical_behaviour.h"
#include "world/thing.h"

namespace qb {
namespace {

// Passing nullptr is allowed, and a part that is no hand gives nullptr too, so the loops below can
// feed it any body part.
HandBehaviour* HandOf(LivingPart* part) {
    return part ? part->gameObject().GetComponent<HandBehaviour>() : nullptr;
}

// The hand `object` names: the object itself when it is a hand, else the first hand of its
// creature (in the control panel's arm order, then the body's) that holds something
// (`holding`) or nothing.
HandBehaviour* FindHand(GameObject& object, bool holding) {
    // A hand named directly comes back whatever it holds; `holding` filters the search through the
    // creature alone. That is why Grab and Release test IsHolding again.
    if (auto* hand = object.GetComponent<HandBehaviour>()) return hand;
    HumanoidBehaviour* human = HumanoidBehaviour::Of(object);
    if (!human) return nullptr;
    auto fits = [&](HandBehaviour* hand) { return hand && hand->IsHolding() == holding; };
    for (const Ref<LivingPart>& arm : human->armsToControl)
        if (HandBehaviour* hand = HandOf(arm.Get()); fits(hand)) return hand;
    for (const Ref<LivingPart>& part : human->bodyPartsBeh)
        if (HandBehaviour* hand = HandOf(part.Get()); fits(hand)) return hand;
    return nullptr;
}

// Finds the object the action names and turns it into a hand. When the creature has no hand in the
// wanted state, `error` tells which state was sought, and the caller puts its own action name in
// front.
HandBehaviour* HandFor(ScenarioContext& c, const Json& a, bool holding, std::string& error) {
    GameObject* object = ActionObject(c, a, error);
    if (!object) return nullptr;
    HandBehaviour* hand = FindHand(*object, holding);
    if (!hand)
        error = "object " + std::to_string(object->number()) + " is no hand and its creature has " +
                (holding ? "no hand holding something" : "no free hand");
    return hand;
}

// A refusal comes back as text starting with "grab: "; an empty string means that hand->grabbed is
// now the item.
std::string Grab(ScenarioContext& c, const Json& a) {
    std::string error;
    HandBehaviour* hand = HandFor(c, a, false, error);
    if (!hand) return "grab: " + error;
    if (hand->IsHolding()) return "grab: that hand holds something already";
    if (hand->isDisabled) return "grab: that hand is switched off";
    if (!a.contains("item") || !a["item"].is_number_integer())
        return "grab: \"item\" must be a number";
    GameObject* item = c.scene.FindByNumber(a["item"].get<int>());
    if (!item || item->isDestroyQueued()) return "grab: no item with that number";
    Thing* thing = item->GetComponent<Thing>();
    if (!thing) return "grab: item " + std::to_string(item->number()) + " cannot be held";
    // A free item is put in reach, its grip on the palm; a held one stays in the hand that
    // holds it, and this hand reaches for it from where it is.
    if (thing->hands.empty()) {
        // Moves the item by the gap between its grip and the grab point. An item at (10, 0) with
        // its grip at (11, 0) and a grab point at (3, 2) goes to (2, 2), which puts the grip on
        // (3, 2).
        const Vec2 at = item->transform().position() + hand->GrabPoint() - thing->GripPosition();
        auto* physical = item->GetComponent<PhysicalBehaviour>();
        Rigidbody* body = physical ? physical->rb.Get() : item->GetComponent<Rigidbody>();
        if (body && body->hasBody()) {
            // A simulated item is moved through its body and stopped, so that old motion does not
            // carry it off again before the hand has it.
            body->SetPosition(at);
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        } else {
            item->transform().SetPosition(at);
        }
    }
    // TryGrab takes the nearest allowed item, which may be another one than asked for, so the
    // result is compared with `item` afterwards. On a full hand it would let go instead, hence the
    // IsHolding test above.
    hand->TryGrab();
    if (hand->grabbed.Get() != item)
        return "grab: the hand could not take item " + std::to_string(item->number()) +
               " (out of its reach, or held by another creature)";
    return {};
}

std::string Release(ScenarioContext& c, const Json& a) {
    std::string error;
    HandBehaviour* hand = HandFor(c, a, true, error);
    if (!hand) return "release: " + error;
    if (!hand->IsHolding()) return "release: that hand holds nothing";
    // The same call as for grabbing: TryGrab releases when the hand is full, which the test above
    // has made sure of.
    hand->TryGrab();
    return {};
}

std::string Use(ScenarioContext& c, const Json& a) {
    std::string error;
    HandBehaviour* hand = HandFor(c, a, true, error);
    if (!hand) return "use: " + error;
    // Success here means that a hand was found and told to use its item; whether the item reacted
    // is not reported.
    hand->TryInteract();
    return {};
}

// An object without a hand gets no "hand" field at all, while an empty hand writes "holding" as
// null, so a reader can tell the two apart.
void DumpHand(const GameObject& object, Json& record) {
    const HandBehaviour* hand = object.GetComponent<HandBehaviour>();
    if (!hand) return;
    const GameObject* held = hand->grabbed.Get();
    record["hand"] = {{"holding", held ? Json(held->number()) : Json(nullptr)}};
}

}  // namespace

// The static flag makes a second call return before it registers the actions and the field again.
void RegisterHandScenarioActions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScenarioActions::Register("grab", Grab);
    ScenarioActions::Register("release", Release);
    ScenarioActions::Register("use", Use);
    ScenarioActions::AddObjectField(DumpHand);
}

}  // namespace qb
