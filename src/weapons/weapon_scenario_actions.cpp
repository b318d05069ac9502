/*
 * Adds two hooks to the scenario harness: an action that fits an attachment onto a gun, and a dump
 * field that describes a gun's state. The action turns the numbers in its JSON arguments into live
 * components through one lookup helper, and its result is a string in which empty means no error.
 * The dump hook only reads, and leaves objects without a gun untouched.
 */
#include "weapons/weapon_scenario_actions.h"

#include <string>

#include "platform/core/scene.h"
#include "platform/harness/scenario_actions.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "weapons/weapon_behaviour.h"

namespace qb {
namespace {

// `what` completes the sentence after the number: for object 7 without a gun the result is "object
// 7 is not a gun (no WeaponBehaviour)". `out` is written only once the object is found, so callers
// must test the returned string before using the pointer.
template <class T>
std::string Find(ScenarioContext& c, const Json& a, const char* key, const char* what, T*& out) {
    if (!a.contains(key) || !a[key].is_number_integer())
        return std::string("\"") + key + "\" must be a number";
    GameObject* object = c.scene.FindByNumber(a[key].get<int>());
    if (!object) return std::string("no object with the number in \"") + key + "\"";
    out = object->GetComponent<T>();
    if (!out) return "object " + std::to_string(a[key].get<int>()) + " " + what;
    return {};
}

// Fits the attachment the way a touch does: a fitted or cooling-down one stays where it is.
std::string Attach(ScenarioContext& c, const Json& a) {
    WeaponBehaviour* gun = nullptr;
    WeaponAttachmentBehaviour* attachment = nullptr;
    std::string error = Find(c, a, "object", "is not a gun (no WeaponBehaviour)", gun);
    if (error.empty())
        error =
            Find(c, a, "item", "is not an attachment (no WeaponAttachmentBehaviour)", attachment);
    // A skipped fit returns the same empty string as a completed one.
    if (error.empty() && !attachment->isAttached && !attachment->isCooldown)
        gun->SetAttachment(*attachment);
    return error;
}

}  // namespace

void RegisterWeaponScenarioActions() {
    ScenarioActions::Register("attach", Attach);
    ScenarioActions::AddObjectField([](const GameObject& object, Json& record) {
        const auto* gun = object.GetComponent<WeaponBehaviour>();
        if (!gun) return;
        Json attachments = Json::array();
        // Entries that no longer resolve are left out, so the array can be shorter than the gun's
        // own list.
        for (const auto& fitted : gun->attachments)
            if (const WeaponAttachmentBehaviour* a = fitted.Get())
                attachments.push_back(a->gameObject().number());
        // Stays JSON null when the hand handle does not resolve, so the key is present for a gun
        // nobody holds.
        Json heldBy = nullptr;
        // Read through the base handle: this folder does not need the hand's full type.
        if (const auto* hand =
                dynamic_cast<const Component*>(Object::Resolve(gun->grabbingHand.handle())))
            heldBy = hand->gameObject().number();
        record["weapon"] = {{"ammo", AmmoTypeName(gun->ammoType)},
                            {"attachments", attachments},
                            {"heldBy", heldBy}};
    });
}

}  // namespace qb
