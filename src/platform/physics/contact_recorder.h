// Internal to the physics module: ContactRecorder, the world's Box2D contact listener.
// During a step it only records, never touches the world:
//  - which collider pairs touch (solid) or overlap (trigger), with their touching fixture
//    contacts, so that a collider made of several fixtures makes one pair, and a rebuild that
//    ends and restarts contacts within a step is no exit and enter;
//  - for pairs that begin, the relative velocity at the first contact point, and, for pairs
//    whose objects listen, the contact points and the largest normal impulse per point over
//    the step (TOI sub-steps included, NaN skipped). Stays carry the current contact points
//    and the impulses of the step's last regular solve, read from Box2D's manifolds.
// Whether anyone listens comes from each collider's answer, which the world refreshes before
// every step; a pair keeps its answer until some collider's answer changes.
// After the step Dispatch() turns the record into enter, stay and exit events and hands them
// to components, collisions first, then triggers. Pairs go out in the order they began, each
// to its first side first: the collider whose object the scene made first (scene order, not
// handle numbers, so building the same scene again delivers the same events in the same order).
// Events are copied out first, so hooks may change the world freely (destroying fixtures then only
// updates the record).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/contact.h"
#include "platform/physics/collider_pair.h"
#include "platform/physics/touching_contacts.h"

namespace qb {

class Collider;
class GameObject;
class Rigidbody;

class ContactRecorder final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void Dispatch();
    // A collider's answer to "does anyone listen" changed: pairs look again when next needed.
    void InterestChanged() { ++interestGeneration_; }

  private:
    struct PairKey {
        ColliderPair colliders;
        bool sensor = false;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const {
            return HashHandles(k.colliders.first, k.colliders.second, k.sensor ? 1 : 0);
        }
    };
    struct Pair {
        PairKey key;                     // by handle: only for finding the pair
        ColliderPair sides;              // first and second side, in scene order
        TouchingContacts touching;       // its fixture contacts touching now
        bool entered = false;            // the enter event went out
        bool listens = false;            // an object on either side may want events
        bool listensStay = false;        // ... and the every-step stay events
        uint64_t listensGeneration = 0;  // interestGeneration_ when `listens` was found
        b2Body* firstBody = nullptr;     // valid while anything touches: set by every begin
        b2Body* secondBody = nullptr;
        Vec2 relativeVelocity;  // second's point velocity minus first's, at begin
    };
    // A fixture contact that began this step in a pair not yet entered.
    struct FreshContact {
        const b2Contact* contact = nullptr;  // nullptr once it ended
        uint32_t pair = 0;
        bool flipped = false;  // Box2D's fixture A belongs to the pair's second side
        int pointCount = 0;
        Vec2 points[b2_maxManifoldPoints];
        Vec2 normal;  // from the pair's first collider towards its second
        float normalImpulse[b2_maxManifoldPoints] = {};
        float tangentImpulse[b2_maxManifoldPoints] = {};
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool sensor;
        ColliderPair sides;
        Vec2 relativeVelocity;
        uint32_t firstPoint = 0, pointCount = 0;  // in points_, normals from first to second
    };

    Pair* Find(const PairKey& key);
    FreshContact* FindFresh(const b2Contact* contact);
    void CaptureManifold(const b2Contact* contact, FreshContact& fresh) const;
    bool Awake(const Pair& pair) const;
    bool Listens(Pair& pair);
    void AddEvent(Kind kind, uint32_t pairIndex, bool withContacts);
    void AddCurrentContacts(const Pair& pair, Event& event, bool updateVelocity);
    void RemoveEndedPairs();
    // One collider of an event, looked up for delivery (a borrow for the dispatch).
    struct Side {
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        Rigidbody* body = nullptr;
        bool listens = false;
    };
    static Side Lookup(Handle collider);
    void Deliver(const Event& event);
    void DeliverTo(const Event& event, const Side& own, const Side& other, bool firstSide);
    static void Notify(GameObject& object, Kind kind, bool sensor, const Collision& collision,
                       const TriggerContact& trigger);

    std::vector<Pair> pairs_;
    std::unordered_map<PairKey, uint32_t, PairKeyHash> index_;
    std::vector<FreshContact> fresh_;
    std::vector<uint32_t> freshByContact_;  // indices into fresh_, sorted by contact address
    std::vector<uint32_t> freshByPair_;  // indices into fresh_, grouped by pair, while dispatching
    bool freshSorted_ = true;
    std::vector<Event> events_;
    std::vector<ContactPoint> points_;
    uint64_t interestGeneration_ = 1;
    Collision collision_;  // reused for every delivery: no allocation once warm
    TriggerContact trigger_;
};

}  // namespace qb
