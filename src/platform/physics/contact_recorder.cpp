/*
 * Turns Box2D's contact callbacks into collision and trigger hooks on components. BeginContact,
 * EndContact and PostSolve keep one Pair per two colliders and, for pairs about to enter, a
 * FreshContact per fixture contact. Dispatch, called once the step is over, compares each pair's
 * touching contacts with its entered flag, copies the resulting events and points into flat
 * arrays, drops ended pairs and only then calls hooks. Pairs, fresh contacts and points refer to
 * one another by index, so the order of the stages in Dispatch matters.
 */
#include "platform/physics/contact_recorder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/game_object.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {

ColliderPair KeyOf(const b2Contact* contact) {
    return ColliderPair::Of(HandleOf(contact->GetFixtureA()), HandleOf(contact->GetFixtureB()));
}

// The sides of a new pair in scene order: the collider on the object made first is the first
// side, so its hooks hear of the pair first however often the same scene is built.
ColliderPair SidesOf(Handle a, Handle b) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    // If either collider no longer resolves there is no object to compare, so handle order
    // decides, giving the same result as ColliderPair::Of.
    bool swap = ca && cb ? SceneOrderLess(*cb, *ca) : HandleLess(b, a);
    return swap ? ColliderPair{b, a} : ColliderPair{a, b};
}

bool ColliderListens(Handle collider) {
    Collider* c = ColliderOf(collider);
    return c && PhysicsGlue::Listens(*c);
}

bool ColliderListensStay(Handle collider) {
    Collider* c = ColliderOf(collider);
    return c && PhysicsGlue::ListensStay(*c);
}

bool IsSensorContact(const b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

// Velocity of the pair's second body minus its first's at a world point.
Vec2 RelativeVelocity(const b2Body* first, const b2Body* second, b2Vec2 point) {
    return FromB2(second->GetLinearVelocityFromWorldPoint(point) -
                  first->GetLinearVelocityFromWorldPoint(point));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// During the step: record only

void ContactRecorder::BeginContact(b2Contact* contact) {
    Handle a = HandleOf(contact->GetFixtureA()), b = HandleOf(contact->GetFixtureB());
    // The sensor flag is part of the key, so two colliders can have a solid pair and a trigger
    // pair at once. It must read the same at begin and at end, or EndContact looks under the other
    // key.
    PairKey key{ColliderPair::Of(a, b), IsSensorContact(contact)};
    // The index stored here is the place the new pair will take: nothing else is added to pairs_
    // before the push_back below.
    auto [it, inserted] = index_.try_emplace(key, static_cast<uint32_t>(pairs_.size()));
    uint32_t index = it->second;
    ColliderPair sides = inserted ? SidesOf(a, b) : pairs_[index].sides;
    // Worked out for each contact, because Box2D chooses fixtures A and B per contact, and two
    // contacts of one pair may have them the other way round.
    bool flipped = sides.first != a;
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    b2Body* first = flipped ? bodyB : bodyA;
    b2Body* second = flipped ? bodyA : bodyB;

    if (inserted) {
        Pair pair;
        pair.key = key;
        pair.sides = sides;
        pair.listens = Listens(pair);
        if (!key.sensor) {
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            // Begin comes before Box2D solves this contact, so this is the speed of approach, not
            // what is left after the bounce. Without a manifold point the first body's centre of
            // mass stands in.
            b2Vec2 at =
                contact->GetManifold()->pointCount > 0 ? world.points[0] : first->GetWorldCenter();
            pair.relativeVelocity = RelativeVelocity(first, second, at);
        }
        pairs_.push_back(pair);
    }
    Pair& pair = pairs_[index];
    pair.touching.Add(contact);
    pair.firstBody = first;
    pair.secondBody = second;
    // Once the enter has gone out, further contacts of the pair need no capture: stays read the
    // live manifolds instead. If nobody listens yet nothing is captured either, and AddEvent falls
    // back to the current contacts.
    if (!pair.entered && pair.listens && !key.sensor) {
        FreshContact fresh;
        fresh.contact = contact;
        fresh.pair = index;
        fresh.flipped = flipped;
        CaptureManifold(contact, fresh);
        fresh_.push_back(fresh);
        freshSorted_ = false;
    }
}

void ContactRecorder::EndContact(b2Contact* contact) {
    PairKey key{KeyOf(contact), IsSensorContact(contact)};
    if (Pair* pair = Find(key)) pair->touching.Remove(contact);
    if (FreshContact* fresh = FindFresh(contact)) {
        // Clearing the pointer also keeps a later contact that Box2D places at the same address
        // from being taken for this one. The sorted index is marked stale because a null entry
        // would break the address order its binary search relies on.
        fresh->contact = nullptr;  // its points and impulses still go out with the enter
        freshSorted_ = false;
    }
}

void ContactRecorder::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (fresh_.empty()) return;  // the common case: nothing began this step
    FreshContact* fresh = FindFresh(contact);
    if (!fresh) return;
    CaptureManifold(contact, *fresh);
    for (int i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i) {
        float normal = impulse->normalImpulses[i];
        // Keeps the largest impulse over repeated solves: 2.0 followed by 1.5 stays 2.0, together
        // with the tangent impulse of that same solve. NaN needs its own test, since a comparison
        // with NaN is false and would let it through. The points, by contrast, are those of the
        // latest solve.
        if (std::isnan(normal) || normal <= fresh->normalImpulse[i]) continue;
        fresh->normalImpulse[i] = normal;
        float tangent = impulse->tangentImpulses[i];
        fresh->tangentImpulse[i] = std::isnan(tangent) ? 0.0f : tangent;
    }
}

ContactRecorder::Pair* ContactRecorder::Find(const PairKey& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

ContactRecorder::FreshContact* ContactRecorder::FindFresh(const b2Contact* contact) {
    // With few entries a plain scan does, and no index has to be built. Above eight, one sort
    // serves all lookups until the next begin or end marks it stale.
    if (fresh_.size() <= 8) {
        for (auto& f : fresh_)
            if (f.contact == contact) return &f;
        return nullptr;
    }
    // std::less gives a total order over unrelated pointers, which the built-in < does not
    // promise.
    std::less<const b2Contact*> less;
    if (!freshSorted_) {
        freshByContact_.clear();
        for (uint32_t i = 0; i < fresh_.size(); ++i)
            if (fresh_[i].contact) freshByContact_.push_back(i);
        std::sort(freshByContact_.begin(), freshByContact_.end(), [&](uint32_t a, uint32_t b) {
            return less(fresh_[a].contact, fresh_[b].contact);
        });
        freshSorted_ = true;
    }
    auto it = std::lower_bound(
        freshByContact_.begin(), freshByContact_.end(), contact,
        [&](uint32_t i, const b2Contact* c) { return less(fresh_[i].contact, c); });
    return it != freshByContact_.end() && fresh_[*it].contact == contact ? &fresh_[*it] : nullptr;
}

void ContactRecorder::CaptureManifold(const b2Contact* contact, FreshContact& fresh) const {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    fresh.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < fresh.pointCount; ++i) fresh.points[i] = FromB2(world.points[i]);
    Vec2 normal = FromB2(world.normal);  // Box2D's points from fixture A to fixture B
    fresh.normal = fresh.flipped ? -normal : normal;
}

// ---------------------------------------------------------------------------------------
// After the step: events

bool ContactRecorder::Listens(Pair& pair) {
    // A new pair has generation 0 while the counter starts at 1, so its first call always looks
    // the answer up. After that the cached answer holds until InterestChanged moves the counter.
    if (pair.listensGeneration != interestGeneration_) {
        pair.listens =
            ColliderListens(pair.key.colliders.first) || ColliderListens(pair.key.colliders.second);
        pair.listensStay = pair.listens && (ColliderListensStay(pair.key.colliders.first) ||
                                            ColliderListensStay(pair.key.colliders.second));
        pair.listensGeneration = interestGeneration_;
    }
    return pair.listens;
}

bool ContactRecorder::Awake(const Pair& pair) const {
    // A stay needs only one awake body, so a pair at rest sends none once both sleep. The body
    // pointers are good only while something touches, which Dispatch checks before calling this.
    return (pair.firstBody && pair.firstBody->IsAwake()) ||
           (pair.secondBody && pair.secondBody->IsAwake());
}

void ContactRecorder::Dispatch() {
    events_.clear();
    points_.clear();
    // Fresh contacts grouped by pair, in the order they began.
    freshByPair_.resize(fresh_.size());
    // Starting from ascending indices and sorting stably keeps contacts of one pair in begin
    // order. Fresh contacts of pairs 2, 0, 2 give the indices 1, 0, 2, and AddEvent finds pair 2
    // as the run 0, 2.
    for (uint32_t i = 0; i < freshByPair_.size(); ++i) freshByPair_[i] = i;
    std::stable_sort(freshByPair_.begin(), freshByPair_.end(),
                     [&](uint32_t a, uint32_t b) { return fresh_[a].pair < fresh_[b].pair; });

    for (uint32_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        if (!pair.touching.empty()) {
            if (!pair.entered) {
                // Set even when nobody listens, so a listener that turns up later during the touch
                // gets stays and not a late enter.
                pair.entered = true;
                if (Listens(pair)) AddEvent(Kind::Enter, i, true);
            } else if (Awake(pair) && Listens(pair) && pair.listensStay) {
                AddEvent(Kind::Stay, i, true);
            }
        } else if (Listens(pair)) {
            // Began and ended within one step (a fast bounce): enter, then exit.
            if (!pair.entered) AddEvent(Kind::Enter, i, true);
            AddEvent(Kind::Exit, i, false);
        }
    }
    // Fresh contacts name their pair by index, so they are used up and cleared before
    // RemoveEndedPairs moves pairs about. With both lists empty the sorted index counts as up to
    // date again.
    fresh_.clear();
    freshByContact_.clear();
    freshByPair_.clear();
    freshSorted_ = true;
    RemoveEndedPairs();

    // Collisions first, then triggers; both sides of each pair.
    for (int sensors = 0; sensors < 2; ++sensors) {
        for (size_t e = 0; e < events_.size(); ++e) {
            if (events_[e].sensor != (sensors == 1)) continue;
            Deliver(events_[e]);
        }
    }
}

void ContactRecorder::AddEvent(Kind kind, uint32_t pairIndex, bool withContacts) {
    const Pair& pair = pairs_[pairIndex];
    // The event keeps an offset into points_ and not a pointer, because points_ may reallocate as
    // later events add to it. The count is filled in at the end.
    Event event{kind,
                pair.key.sensor,
                pair.sides,
                pair.relativeVelocity,
                static_cast<uint32_t>(points_.size()),
                0};
    if (withContacts && !event.sensor) {
        if (kind == Kind::Enter) {
            auto before = [&](uint32_t fresh, uint32_t p) { return fresh_[fresh].pair < p; };
            for (auto it =
                     std::lower_bound(freshByPair_.begin(), freshByPair_.end(), pairIndex, before);
                 it != freshByPair_.end() && fresh_[*it].pair == pairIndex; ++it) {
                const FreshContact& f = fresh_[*it];
                for (int k = 0; k < f.pointCount; ++k)
                    points_.push_back(
                        {f.points[k], f.normal, f.normalImpulse[k], f.tangentImpulse[k]});
            }
        }
        // A stay, or an enter whose objects began to listen after the contact began.
        if (points_.size() == event.firstPoint) AddCurrentContacts(pair, event, kind == Kind::Stay);
    }
    event.pointCount = static_cast<uint32_t>(points_.size()) - event.firstPoint;
    events_.push_back(event);
}

void ContactRecorder::AddCurrentContacts(const Pair& pair, Event& event, bool updateVelocity) {
    // A pair that ended within the step has no live contacts to read, so if nothing was captured
    // for it, its enter goes out with no points.
    if (pair.touching.empty() || !pair.firstBody || !pair.secondBody) return;
    bool first = updateVelocity;
    for (size_t c = 0; c < pair.touching.size(); ++c) {
        b2Contact* contact = pair.touching[c];
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold* manifold = contact->GetManifold();
        Vec2 normal = FromB2(world.normal);
        if (HandleOf(contact->GetFixtureA()) != pair.sides.first) normal = -normal;
        for (int k = 0; k < manifold->pointCount; ++k) {
            // Only the first point of the first contact that has one sets the velocity, and only
            // for a stay. An enter keeps the velocity from the begin, as by now the solver has
            // changed it.
            if (first) {
                event.relativeVelocity =
                    RelativeVelocity(pair.firstBody, pair.secondBody, world.points[k]);
                first = false;
            }
            float impulse = manifold->points[k].normalImpulse;
            points_.push_back({FromB2(world.points[k]), normal,
                               std::isnan(impulse) ? 0.0f : impulse,
                               manifold->points[k].tangentImpulse});
        }
    }
}

void ContactRecorder::RemoveEndedPairs() {
    for (size_t i = 0; i < pairs_.size();) {
        if (!pairs_[i].touching.empty()) {
            ++i;
            continue;
        }
        index_.erase(pairs_[i].key);
        if (i + 1 != pairs_.size()) {
            pairs_[i] = std::move(pairs_.back());
            index_[pairs_[i].key] = static_cast<uint32_t>(i);
        }
        pairs_.pop_back();
    }
}

// ---------------------------------------------------------------------------------------
// Delivery

ContactRecorder::Side ContactRecorder::Lookup(Handle collider) {
    Side side;
    side.collider = ColliderOf(collider);  // also needed as the other side's data
    // The collider may be gone by delivery, for instance when its destruction caused the exit. The
    // side then stays empty with listens false, so it is not notified, while the other side still
    // hears the event.
    if (!side.collider) return side;
    side.listens = PhysicsGlue::Listens(*side.collider);
    side.object = &side.collider->gameObject();
    side.body = side.collider->attachedRigidbody();
    return side;
}

void ContactRecorder::Deliver(const Event& event) {
    // Both sides are looked up once; objects and components are only destroyed at the end of
    // the step, so what hooks of the first side do cannot leave the second side dangling.
    Side first = Lookup(event.sides.first);
    Side second = Lookup(event.sides.second);
    // Both listens answers were read before any hook ran, so what the first side's hooks do does
    // not change whether the second side is told.
    if (first.listens) DeliverTo(event, first, second, true);
    if (second.listens) DeliverTo(event, second, first, false);
}

void ContactRecorder::DeliverTo(const Event& event, const Side& own, const Side& other,
                                bool firstSide) {
    Ref<GameObject> otherObject = other.object ? Ref<GameObject>(*other.object) : Ref<GameObject>();
    if (event.sensor) {
        trigger_.gameObject = otherObject;
        trigger_.collider = Ref<Component>(other.collider);
        trigger_.ownCollider = Ref<Component>(own.collider);
    } else {
        collision_.gameObject = otherObject;
        collision_.collider = Ref<Component>(other.collider);
        collision_.otherCollider = Ref<Component>(own.collider);
        collision_.rigidbody = Ref<Component>(other.body);
        // Each side sees the other's velocity relative to its own. With the first at rest and the
        // second moving at (0, -5), the first side gets (0, -5) and the second (0, 5). Normals are
        // turned likewise, so for either side they point from its own collider to the other.
        collision_.relativeVelocity = firstSide ? event.relativeVelocity : -event.relativeVelocity;
        // The same Collision object serves every delivery, so a hook that wants the contacts later
        // has to copy them.
        collision_.contacts.clear();
        for (uint32_t k = event.firstPoint; k < event.firstPoint + event.pointCount; ++k) {
            ContactPoint point = points_[k];
            if (!firstSide) point.normal = -point.normal;
            collision_.contacts.push_back(point);
        }
    }
    Notify(*own.object, event.kind, event.sensor, collision_, trigger_);
    // A collider may sit on a different object from its rigidbody, and then the body's object
    // hears the event too. The comparison keeps hooks from running twice when both are on one
    // object.
    if (own.body && &own.body->gameObject() != own.object)
        Notify(own.body->gameObject(), event.kind, event.sensor, collision_, trigger_);
}

void ContactRecorder::Notify(GameObject& object, Kind kind, bool sensor, const Collision& collision,
                             const TriggerContact& trigger) {
    const auto& components = object.components();
    size_t count = components.size();  // components added by a hook wait for the next event
    // A hook can add or remove components in this very list, so it is walked by index and its
    // length is tested again at each turn.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component& c = *components[i];
        if (sensor) {
            switch (kind) {
                case Kind::Enter:
                    c.OnTriggerEnter(trigger);
                    break;
                case Kind::Stay:
                    c.OnTriggerStay(trigger);
                    break;
                case Kind::Exit:
                    c.OnTriggerExit(trigger);
                    break;
            }
        } else {
            switch (kind) {
                case Kind::Enter:
                    c.OnCollisionEnter(collision);
                    break;
                case Kind::Stay:
                    c.OnCollisionStay(collision);
                    break;
                case Kind::Exit:
                    c.OnCollisionExit(collision);
                    break;
            }
        }
    }
}

}  // namespace qb
