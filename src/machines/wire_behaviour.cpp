/*
 * Ties two end markers together with a physics joint and keeps the line, the joint lists and the
 * signal state in step with it. Connect makes the joint on the first end's object; ConnectLength
 * does the part that springs and ropes share and calls HandOverSignal when the second end sits on
 * a physical object. Update moves a straight line's ends and destroys the cable once a marker or
 * the joint is gone, and OnDestroy takes back what was registered. Both points and
 * firstConnectionBehaviour must be set before Connect.
 */
#include "machines/wire_behaviour.h"

#include <algorithm>

#include "machines/rope.h"
#include "machines/signal_api.h"
#include "machines/signal_cable_behaviour.h"
#include "machines/signal_source.h"
#include "machines/wire_end_marker.h"
#include "platform/core/scene.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/spring_joint.h"
#include "platform/render/line_renderer.h"
#include "world/action_manager.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
// The marker's point in the local space of its parent, or in the world when it has none.
Vec2 LocalToParent(const GameObject& marker) {
    // A joint reads its connected anchor in the connected body's space, or in the world's when it
    // has no body. This relies on the marker being a direct child of that body.
    const Transform& t = marker.transform();
    return t.parent() ? t.localPosition() : t.position();
}

// Looks at the direct parent only; null when the marker stands free or its parent has no
// PhysicalBehaviour.
PhysicalBehaviour* ParentPhysical(const GameObject& marker) {
    Transform* parent = marker.transform().parent();
    return parent ? parent->gameObject().GetComponent<PhysicalBehaviour>() : nullptr;
}

void Unlist(std::vector<Ref<Joint>>& list, const Joint* joint) {
    // Entries whose joint is already gone are dropped along the way, so a null `joint` just tidies
    // the list.
    std::erase_if(list, [joint](const Ref<Joint>& j) { return !j || j.Get() == joint; });
}
}  // namespace

// `at` is a world point, since the marker is placed before it gets its parent.
GameObject& CreateEndMarker(Scene& scene, Vec2 at, Transform* on) {
    GameObject& marker = scene.CreateObject("Wire Point");
    marker.transform().SetPosition(at);
    if (on) marker.transform().SetParent(on, true);
    return marker;
}

void WireBehaviour::Awake() {
    if (!lr) lr = gameObject().GetComponent<LineRenderer>();
}

void WireBehaviour::SetDisplayed(bool shown) {
    if (LineRenderer* line = lr.Get()) line->SetEnabled(shown);
}

// The cast is unchecked: pass only a SpringJoint or a DistanceJoint, and one that matches
// wireType, which picks the lists below.
void WireBehaviour::ConnectLength(Joint& joint, Vec2 anchor, Vec2 connectedAnchor) {
    auto& length = static_cast<LengthJoint&>(joint);
    length.SetEnableCollision(true);
    length.SetAnchor(anchor);
    length.SetConnectedAnchor(connectedAnchor);  // also turns the automatic anchor off
    GameObject* second = secondPoint.Get();
    PhysicalBehaviour* first = firstConnectionBehaviour.Get();
    // A second marker without a parent leaves the joint with no connected body, which ties it to a
    // fixed point in the world.
    if (second->transform().parent()) {
        PhysicalBehaviour* other = ParentPhysical(*second);
        if (other) {
            length.SetConnectedBody(other->rb.Get());
            auto& list = wireType == WireType::Rope ? other->connectedDistanceJoints
                                                    : other->connectedSpringJoints;
            list.emplace_back(joint);
            HandOverSignal(*other);
        }
    }
    auto& list =
        wireType == WireType::Rope ? first->connectedDistanceJoints : first->connectedSpringJoints;
    list.emplace_back(joint);
    // Both objects list the joint, but connectedJoints is what OnDestroy destroys from and
    // lastConnectedJoint is what Update watches.
    connectedJoints.emplace_back(joint);
    lastConnectedJoint = Ref<Joint>(joint);
}

void WireBehaviour::HandOverSignal(PhysicalBehaviour& second) {
    // Set before the signal test because OnDestroy needs it for plain cables too.
    secondConnectionBehaviour = Ref<PhysicalBehaviour>(second);
    if (!isSignal) return;
    PhysicalBehaviour* first = firstConnectionBehaviour.Get();
    SignalSource* source = first ? first->gameObject().GetComponent<SignalSource>() : nullptr;
    Interactable* target = second.gameObject().GetComponent<Interactable>();
    if (!source || !source->isActivated || !target) return;
    // A cable from a source that is already on brings its target up at once. A target that is on
    // gets no pulse, since that could toggle it off, but the glow flips in both cases.
    if (!target->isActivated) SignalAPI::CreateDirectlySignal(*target);
    if (SignalCableBehaviour* glow = signalCableBehaviour.Get()) glow->TurnLight();
}

void WireBehaviour::Connect() {
    PhysicalBehaviour* first = firstConnectionBehaviour.Get();
    GameObject* a = firstPoint.Get();
    GameObject* b = secondPoint.Get();
    QB_ASSERT(first && a && b, "a cable was connected before both ends were set");
    // A repeated call must not add a second joint.
    if (connected) return;
    if (first->isWiresDisabled) {
        isLocallyDisabledDisplay = true;
        SetDisplayed(false);
    }
    GameObject& host = first->gameObject();
    // The anchor is in the host's space: with an unrotated, unscaled host at (2,0), a marker at
    // (3,1) gives (1,1).
    const Vec2 anchor = host.transform().InverseTransformPoint(a->transform().position());
    const Vec2 connectedAnchor = LocalToParent(*b);
    switch (wireType) {
        case WireType::Spring: {
            auto& spring = host.AddComponent<SpringJoint>();
            spring.SetDampingRatio(kSpringDampingRatio);
            spring.SetFrequency(kSpringFrequency);
            springJoint = &spring;
            ConnectLength(spring, anchor, connectedAnchor);
            if (LineRenderer* line = lr.Get()) {
                float length = (b->transform().position() - a->transform().position()).Length();
                // Repeats the texture once per kSpringTextureUnits of length. The length is
                // measured here only; Update leaves the scale alone as the spring stretches.
                line->material().mainTextureScale = {length / kSpringTextureUnits, 1};
                line->material().mainTextureOffset = {0, 0};
            }
            break;
        }
        case WireType::Rope: {
            auto& rope = host.AddComponent<DistanceJoint>();
            // Limits the greatest distance only, so the ends may come closer and the rope can hang
            // slack.
            rope.SetMaxDistanceOnly(true);
            distanceJoint = &rope;
            ConnectLength(rope, anchor, connectedAnchor);
            if (Rope* curve = gameObject().GetComponent<Rope>()) {
                // The points go in before the component is enabled, because Rope's Update destroys
                // the object when its first point is missing. drawRope then keeps this class's
                // Update from moving the line's points as well.
                curve->lineRendererPoints[0] = firstPoint;
                curve->lineRendererPoints[1] = secondPoint;
                curve->distanceJoint = &rope;
                curve->SetEnabled(true);
                drawRope = true;
            }
            break;
        }
        case WireType::Fixed: {
            auto& weld = host.AddComponent<FixedJoint>();
            weld.SetAnchor(anchor);
            PhysicalBehaviour* other = ParentPhysical(*b);
            if (!a->transform().parent() || !b->transform().parent()) {
                weld.SetEnableCollision(true);  // tied to the world there
            } else if (other) {
                weld.SetConnectedBody(other->rb.Get());
                // Set directly and not through HandOverSignal, so a weld passes no signal on when
                // it is made. It is also in neither object's joint lists, only in connectedJoints.
                secondConnectionBehaviour = other;
            }
            if (breakForce > 0) weld.SetBreakForce(static_cast<float>(breakForce));
            connectedJoints.emplace_back(weld);
            lastConnectedJoint = Ref<Joint>(weld);
            break;
        }
    }
    // Set only once the joint exists: Update takes a connected cable without lastConnectedJoint as
    // broken and destroys it.
    connected = true;
    for (GameObject* marker : {a, b}) {
        auto* end = marker->GetComponent<WireEndMarker>();
        if (!end) end = &marker->AddComponent<WireEndMarker>();
        end->cable = Ref<WireBehaviour>(*this);
    }
}

void WireBehaviour::Update() {
    LineRenderer* line = lr.Get();
    GameObject* a = firstPoint.Get();
    GameObject* b = secondPoint.Get();
    if (line && !drawRope && a && b) {
        bool firstMoved = false, secondMoved = false;
        Vec2 from = firstEnd.Track(*a, firstMoved);
        Vec2 to = secondEnd.Track(*b, secondMoved);
        if (firstMoved) line->SetPosition(0, from);
        if (secondMoved) line->SetPosition(1, to);
    }
    // Before Connect a missing end is normal and the cable stays. Afterwards, a marker queued for
    // destruction already counts as gone.
    if (connected &&
        (!a || !b || !lastConnectedJoint || a->isDestroyQueued() || b->isDestroyQueued()))
        scene().Destroy(gameObject());
}

void WireBehaviour::OnDestroy() {
    for (const Ref<Joint>& joint : connectedJoints)
        if (Joint* j = joint.Get()) scene().Destroy(*j);
    connectedJoints.clear();
    if (ActionManager::Instance) ActionManager::Instance->RemoveFromHash(gameObject());
    // A fixed cable has neither joint, so this is null and Unlist only clears out dead entries.
    Joint* length = distanceJoint ? static_cast<Joint*>(distanceJoint.Get())
                                  : static_cast<Joint*>(springJoint.Get());
    for (PhysicalBehaviour* end :
         {firstConnectionBehaviour.Get(), secondConnectionBehaviour.Get()}) {
        if (!end) continue;
        Unlist(end->connectedDistanceJoints, length);
        Unlist(end->connectedSpringJoints, length);
    }
    // Removes the cable from the list that SignalAPI::CreateSignal walks, along with entries that
    // are already dead.
    if (PhysicalBehaviour* first = firstConnectionBehaviour.Get())
        std::erase_if(first->connectedWires,
                      [this](const Ref<Component>& w) { return !w || w.Get() == this; });
    // The markers belong to the cable: they go with it.
    for (GameObject* marker : {firstPoint.Get(), secondPoint.Get()})
        if (marker && !marker->isDestroyQueued()) scene().Destroy(*marker);
}

}  // namespace qb
