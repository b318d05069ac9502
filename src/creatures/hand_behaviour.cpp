// A creature's hand holding and using items; see hand_behaviour.h.
#include "creatures/hand_behaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"
#include "world/thing.h"
#include "world/utility.h"

namespace qb {

namespace {

// The item's colliders that touch things (triggers only sense).
std::vector<Collider*> SolidColliders(GameObject& item) {
    std::vector<Collider*> colliders;
    item.GetComponentsInChildren<Collider>(colliders, true);
    std::erase_if(colliders, [](Collider* c) { return c->isTrigger(); });
    return colliders;
}

// The Thing an overlapping collider belongs to: on its object or on a parent of it.
Thing* ThingOf(Collider& collider) {
    if (auto* thing = collider.gameObject().GetComponent<Thing>()) return thing;
    return collider.gameObject().GetComponentInParent<Thing>();
}

bool Lists(const Thing& thing, const HandBehaviour& hand) {
    return std::any_of(thing.hands.begin(), thing.hands.end(),
                       [&](const Ref<HandBehaviour>& h) { return h.Get() == &hand; });
}

// The first hand still holding the item, or nullptr.
HandBehaviour* FirstHand(const Thing& thing) {
    for (const Ref<HandBehaviour>& h : thing.hands)
        if (HandBehaviour* hand = h.Get()) return hand;
    return nullptr;
}

float DirectionDegrees(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

}  // namespace

HandBehaviour::HandBehaviour(const HandBehaviour& other)
    : Component(other),
      armPart(other.armPart),
      grabZone(other.grabZone),
      radius(other.radius),
      isDisabled(other.isDisabled),
      copiedJoint_(other.joint) {}

// --- Lifecycle ----------------------------------------------------------------------------------

void HandBehaviour::Awake() {
    livingBehaviour = gameObject().GetComponent<LivingBehaviour>();
    handRigidbody = gameObject().GetComponent<Rigidbody>();
    if (auto* part = gameObject().GetComponent<LivingPart>()) hB = part->humanBeh;
    // A copy of a holding hand came with a copy of the original's joint: it holds nothing.
    if (FixedJoint* stray = copiedJoint_.Get(); stray && &stray->gameObject() == &gameObject()) {
        stray->SetEnabled(false);
        scene().Destroy(*stray);
    }
    copiedJoint_ = nullptr;
}

void HandBehaviour::FixedUpdate() {
    if (approach_.active) StepApproach();
    // A dead hand cannot hold on.
    if (IsHolding())
        if (LivingBehaviour* living = livingBehaviour.Get(); living && living->isDead) DropThing();
}

void HandBehaviour::OnDestroy() {
    DropThing();
}

HumanoidBehaviour* HandBehaviour::Holder() const {
    if (HumanoidBehaviour* human = hB.Get()) return human;
    return HumanoidBehaviour::Of(gameObject());
}

HumanoidBehaviour* HandBehaviour::HolderOf(const GameObject& object) {
    const Thing* thing = object.GetComponent<Thing>();
    if (!thing) thing = object.GetComponentInParent<Thing>();
    const HandBehaviour* hand = thing ? FirstHand(*thing) : nullptr;
    return hand ? hand->Holder() : nullptr;
}

bool HandBehaviour::IsHolding() const {
    return static_cast<bool>(grabbed.Get());
}

Vec2 HandBehaviour::GrabPoint() const {
    if (GameObject* zone = grabZone.Get()) return zone->transform().position();
    return transform().position();
}

// --- Grabbing and letting go ---------------------------------------------------------------------

void HandBehaviour::TryGrab() {
    if (isDisabled) return;
    if (IsHolding()) {
        Thing* thing = grabbedThing.Get();
        const size_t hands = thing ? thing->hands.size() : 1;
        if (hands == 0) return;
        if (hands == 1)
            if (GameObject* item = grabbed.Get()) StartSequence(RestoreCollisions(item));
        RemoveJoint();
        Drop();
        return;
    }
    // A dead hand takes nothing (it would let go again at the next step).
    if (LivingBehaviour* living = livingBehaviour.Get(); living && living->isDead) return;
    HumanoidBehaviour* holder = Holder();
    const Vec2 zone = GrabPoint();
    Thing* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Collider* collider : scene().System<PhysicsWorld>().OverlapCircleAll(zone, radius)) {
        Thing* thing = ThingOf(*collider);
        if (!thing || thing == best || Lists(*thing, *this)) continue;
        // Another creature's item stays where it is; this creature's other hand may join.
        if (HandBehaviour* first = FirstHand(*thing); first && first->Holder() != holder) continue;
        const float distance = (thing->transform().position() - zone).Length();
        if (distance < bestDistance) {
            best = thing;
            bestDistance = distance;
        }
    }
    if (!best) return;
    GameObject& item = best->gameObject();
    grabbedThing = best;
    best->hands.emplace_back(this);
    setWeaponHolder(*best, this);
    grabbedSharp = setSharpHolder(*best, holder);
    IgnoreHolder(item, true);
    Grab(item, *best);
    ShowUseButton(true);
}

void HandBehaviour::Grab(GameObject& item, Thing& thing) {
    // A second hand goes to an item that is held already: bringing the item to it would tear
    // it out of the first hand.
    const bool joining = thing.hands.size() > 1;
    const bool travel = (thing.moveHandToThing || joining) && handRigidbody.Get();
    Rigidbody* body = nullptr;
    if (auto* physical = item.GetComponent<PhysicalBehaviour>()) {
        grabbedBehaviour = physical;
        body = physical->rb.Get();
    }
    if (!body) body = item.GetComponent<Rigidbody>();
    if (body && !joining) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (travel) {
        const HumanoidBehaviour* holder = Holder();
        const float facing = holder ? static_cast<float>(holder->facing()) : 1.0f;
        StartApproach(thing.GripPosition(), thing.handAngle * facing);
    } else {
        PlaceInHand(item, thing, body);
        if (body) jointSequence_ = StartSequence(JointSequence(body));
    }
    if (thing.hands.size() == 1) DrawInHand(item);
    grabbed = item;
}

void HandBehaviour::DrawInHand(GameObject& item) {
    const Renderer* own = gameObject().GetComponent<Renderer>();
    std::vector<Renderer*> pieces;
    item.GetComponentsInChildren<Renderer>(pieces, true);
    if (!own || pieces.empty()) return;
    int lowest = pieces.front()->sortingOrder;
    for (const Renderer* piece : pieces) lowest = std::min(lowest, piece->sortingOrder);
    drawShift_ = own->sortingOrder + 1 - lowest;
    for (Renderer* piece : pieces) piece->sortingOrder += drawShift_;
    drawnItem_ = item;
}

void HandBehaviour::RestoreDrawing(HandBehaviour* stillHolding) {
    GameObject* item = drawnItem_.Get();
    if (item && stillHolding) {
        stillHolding->drawnItem_ = item;
        stillHolding->drawShift_ = drawShift_;
    } else if (item) {
        std::vector<Renderer*> pieces;
        item->GetComponentsInChildren<Renderer>(pieces, true);
        for (Renderer* piece : pieces) piece->sortingOrder -= drawShift_;
    }
    drawnItem_ = nullptr;
    drawShift_ = 0;
}

void HandBehaviour::PlaceInHand(GameObject& item, const Thing& thing, Rigidbody* body) {
    // The grip lands on the palm and the item turns to the hand's angle plus its own hand
    // angle, so that every item sits in the hand the same way however it lay.
    const HumanoidBehaviour* holder = Holder();
    const float facing = holder ? static_cast<float>(holder->facing()) : 1.0f;
    // The item faces the way its holder faces, as it does after the holder turns: a gun picked
    // up by a creature looking left fires to the left.
    if ((item.transform().lossyScale().x < 0) != (facing < 0))
        Utility::FlipObject(item.transform());
    const float turn = transform().rotation() + thing.handAngle * facing;
    const Vec2 gripOffset = Rotate(thing.GripPosition() - item.transform().position(),
                                   turn - item.transform().rotation());
    const Vec2 at = GrabPoint() - gripOffset;
    if (body && body->hasBody()) {
        body->SetPosition(at);
        body->SetRotation(turn);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    } else {
        item.transform().SetPositionAndRotation(at, turn);
    }
}

void HandBehaviour::GrabDirectly(PhysicalBehaviour& grabbable) {
    GameObject& item = grabbable.gameObject();
    if (HumanoidBehaviour* holder = Holder())
        if (auto* collider = item.GetComponent<Collider>())
            holder->DisableCollision(*collider, true);
    grabbedBehaviour = grabbable;
    grabbed = item;
    Rigidbody* body = grabbable.rb.Get();
    if (!body) body = item.GetComponent<Rigidbody>();
    if (body) CreateJoint(*body);
    Thing* thing = item.GetComponent<Thing>();
    if (!thing || Lists(*thing, *this)) return;
    grabbedThing = thing;
    thing->hands.emplace_back(this);
    setWeaponHolder(*thing, this);
    grabbedSharp = setSharpHolder(*thing, Holder());
    IgnoreHolder(item, true);
    if (thing->hands.size() == 1) DrawInHand(item);
    ShowUseButton(true);
}

void HandBehaviour::CreateJoint(Rigidbody& rb) {
    RemoveJoint();
    auto& hold = gameObject().AddComponent<FixedJoint>();
    hold.SetConnectedBody(&rb);
    // The hold is at the palm; it is made where both bodies are when it is built.
    hold.SetAnchor(transform().InverseTransformPoint(GrabPoint()));
    joint = hold;
}

void HandBehaviour::RemoveJoint() {
    if (FixedJoint* hold = joint.Get()) {
        hold->SetEnabled(false);
        scene().Destroy(*hold);
    }
    joint = nullptr;
}

void HandBehaviour::Drop() {
    StopHoldSequences();
    HandBehaviour* stillHolding = nullptr;
    if (Thing* thing = grabbedThing.Get()) {
        std::erase_if(thing->hands,
                      [&](const Ref<HandBehaviour>& h) { return h.Get() == this || !h.Get(); });
        stillHolding = FirstHand(*thing);
        // The gun goes with the hand that still holds it, or with nobody.
        setWeaponHolder(*thing, stillHolding);
        if (grabbedSharp.Get())
            setSharpHolder(*thing, stillHolding ? stillHolding->Holder() : nullptr);
    }
    grabbedSharp = nullptr;
    RestoreDrawing(stillHolding);
    grabbed = nullptr;
    grabbedThing = nullptr;
    ShowUseButton(false);
}

void HandBehaviour::DropThing() {
    if (!IsHolding()) return;
    Thing* thing = grabbedThing.Get();
    const size_t hands = thing ? thing->hands.size() : 1;
    if (hands == 0) return;
    if (hands == 1) {
        if (GameObject* item = grabbed.Get()) {
            IgnoreHolder(*item, false);
            Rigidbody* hand = handRigidbody.Get();
            PhysicalBehaviour* physical = grabbedBehaviour.Get();
            Rigidbody* body = physical ? physical->rb.Get() : item->GetComponent<Rigidbody>();
            if (hand && body) body->SetVelocity(hand->velocity());
        }
        grabbedBehaviour = nullptr;
    }
    RemoveJoint();
    Drop();
}

void HandBehaviour::DisableWork(bool value) {
    isDisabled = value;
    if (value) DropThing();
}

void HandBehaviour::TryInteract() {
    if (isDisabled || !IsHolding()) return;
    LivingBehaviour* living = livingBehaviour.Get();
    if (living && living->health <= 0) return;
    if (auto* interactable = grabbed.Get()->GetComponent<Interactable>()) interactable->Interact();
}

// --- Collisions with the holder ------------------------------------------------------------------

void HandBehaviour::IgnoreHolder(GameObject& item, bool ignore) {
    HumanoidBehaviour* holder = Holder();
    if (!holder) return;
    PhysicsWorld& physics = scene().System<PhysicsWorld>();
    std::vector<Ref<Collider>>& held = holder->grabbedWeaponColliders;
    for (Collider* collider : SolidColliders(item)) {
        holder->DisableCollision(*collider, ignore);
        for (const Ref<Collider>& cloth : holder->wearedClothesColliders)
            if (Collider* c = cloth.Get()) physics.IgnoreCollision(*collider, *c, ignore);
        auto at = std::find_if(held.begin(), held.end(),
                               [&](const Ref<Collider>& r) { return r.Get() == collider; });
        if (ignore && at == held.end()) held.emplace_back(collider);
        if (!ignore && at != held.end()) held.erase(at);
    }
}

Sequence HandBehaviour::RestoreCollisions(Ref<GameObject> item) {
    co_await WaitSeconds{kRestoreCollisionSeconds};
    GameObject* object = item.Get();
    if (!object) co_return;
    // Taken up again meanwhile: it stays apart from the holder.
    if (auto* thing = object->GetComponent<Thing>(); thing && FirstHand(*thing)) co_return;
    IgnoreHolder(*object, false);
}

// --- The hold ------------------------------------------------------------------------------------

Sequence HandBehaviour::JointSequence(Ref<Rigidbody> body) {
    co_await WaitSeconds{kJointDelaySeconds};
    jointSequence_ = 0;
    if (Rigidbody* rb = body.Get(); rb && IsHolding()) CreateJoint(*rb);
}

void HandBehaviour::StartApproach(Vec2 grip, float handAngle) {
    Rigidbody& hand = *handRigidbody.Get();
    const Vec2 zone = GrabPoint();
    approach_ = {};
    approach_.active = true;
    approach_.startZone = zone;
    approach_.grip = grip;
    approach_.zoneOffset = Rotate(zone - hand.position(), -hand.rotation());
    // The hand turns so that the way from its middle to its palm points at the grip.
    const Vec2 toGrip = grip - hand.position();
    const float palm =
        approach_.zoneOffset.Length() > 1e-4f ? DirectionDegrees(approach_.zoneOffset) : 0.0f;
    approach_.targetAngle = DirectionDegrees(toGrip) - palm + handAngle;
}

void HandBehaviour::StepApproach() {
    Rigidbody* hand = handRigidbody.Get();
    if (!hand || !IsHolding()) {
        approach_.active = false;
        return;
    }
    approach_.elapsed += scene().time().deltaTime();
    const float t = Clamp01(approach_.elapsed / kApproachSeconds);
    const float angle = LerpAngle(hand->rotation(), approach_.targetAngle, t);
    const Vec2 zone = Lerp(approach_.startZone, approach_.grip, t);
    hand->MovePosition(zone - Rotate(approach_.zoneOffset, angle));
    hand->MoveRotation(angle);
    if (approach_.elapsed < kApproachSeconds) return;
    approach_.active = false;
    GameObject& item = *grabbed.Get();
    PhysicalBehaviour* physical = grabbedBehaviour.Get();
    Rigidbody* body = physical ? physical->rb.Get() : item.GetComponent<Rigidbody>();
    // A body of jointed limbs does not always let its hand get all the way (an item at the
    // feet of a standing creature): the item comes the rest of the way to the palm, unless
    // another hand holds it already.
    Thing* thing = grabbedThing.Get();
    if (thing && thing->hands.size() == 1) PlaceInHand(item, *thing, body);
    if (body) jointSequence_ = StartSequence(JointSequence(body));
}

void HandBehaviour::StopHoldSequences() {
    approach_.active = false;
    if (jointSequence_) StopSequence(jointSequence_);
    jointSequence_ = 0;
}

void HandBehaviour::ShowUseButton(bool value) {
    HumanoidController* controller = HumanoidController::Instance;
    LivingPart* arm = armPart.Get();
    if (!controller || !arm || !controller->humanBehaviour.Get() ||
        controller->humanBehaviour.Get() != Holder())
        return;
    controller->TurnGrabInteract(value, *arm);
}

}  // namespace qb
