// PhysicsWorld's queries: rays and overlaps. Each brings moved transforms up to date first,
// reports one result per collider, and sorts: rays by distance, overlaps by the distance from
// the query point to each collider's centre; ties go by object number, then collider handle,
// so the order never depends on Box2D's tree.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/fixture_geometry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"
#include "platform/physics/rigidbody.h"

namespace qb {
namespace {

bool Passes(const b2Fixture& f, uint32_t layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && f.IsSensor()) return false;
    // categoryBits is read as a layer number, not as a set of bits: a fixture on layer 8 passes
    // when bit 8 of the mask is set, so a mask of 0x100 finds it.
    return (layerMask >> f.GetFilterData().categoryBits) & 1u;
}

// Gathers candidates only: Box2D's tree compares padded bounding boxes, so a fixture listed here
// may not touch the queried area. A chain shape has one box per edge and can be listed more than
// once.
class AabbCollector final : public b2QueryCallback {
  public:
    AabbCollector(uint32_t mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (Passes(*fixture, mask_, triggers_)) fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> fixtures;

  private:
    uint32_t mask_;
    QueryTriggers triggers_;
};

struct RayRecord {
    Collider* collider;
    Vec2 point, normal;
    float fraction;
};

class RayCollector final : public b2RayCastCallback {
  public:
    RayCollector(uint32_t mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Passes(*fixture, mask_, triggers_)) return -1;  // skip it, carry on
        if (Collider* c = ColliderOf(fixture))
            hits.push_back({c, FromB2(point), FromB2(normal), fraction});
        return 1;  // every hit, not only the nearest
    }
    std::vector<RayRecord> hits;

  private:
    uint32_t mask_;
    QueryTriggers triggers_;
};

// Only exactly equal keys count as a tie and fall to scene order; a tolerance here would break the
// strict ordering std::sort requires.
bool Before(const Collider* a, float keyA, const Collider* b, float keyB) {
    if (keyA != keyB) return keyA < keyB;
    return SceneOrderLess(*a, *b);
}

// Unique colliders of the fixtures that pass `test`, nearest centre to `from` first.
template <class Test>
std::vector<Collider*> SortedColliders(const std::vector<b2Fixture*>& fixtures, Vec2 from,
                                       Test test) {
    struct Entry {
        Collider* collider;
        float key;
    };
    std::vector<Entry> entries;
    for (b2Fixture* f : fixtures) {
        Collider* c = ColliderOf(f);
        if (!c || !test(*f)) continue;
        // The test runs before this check, so a collider whose first fixture misses still enters
        // through a later one that passes.
        if (std::any_of(entries.begin(), entries.end(),
                        [&](const Entry& e) { return e.collider == c; }))
            continue;
        entries.push_back({c, (ColliderShapeBounds(*c).center - from).LengthSquared()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        return Before(x.collider, x.key, y.collider, y.key);
    });
    std::vector<Collider*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.collider);
    return out;
}

std::vector<b2Fixture*> FixturesInBox(b2World& world, Vec2 lo, Vec2 hi, uint32_t mask,
                                      QueryTriggers triggers) {
    AabbCollector collector(mask, triggers);
    b2AABB aabb;
    aabb.lowerBound = ToB2(lo);
    aabb.upperBound = ToB2(hi);
    world.QueryAABB(&collector, aabb);
    // Moved out explicitly, since returning a member of a local object would copy the vector.
    return std::move(collector.fixtures);
}

// Chain shapes have one child per edge, so each is tried. The probe needs only child 0 because
// circles and polygons have just one.
bool FixtureOverlaps(const b2Fixture& fixture, const b2Shape& probe, const b2Transform& probeXf) {
    const b2Shape& shape = *fixture.GetShape();
    for (int child = 0; child < shape.GetChildCount(); ++child)
        if (b2TestOverlap(&probe, 0, &shape, child, probeXf, fixture.GetBody()->GetTransform()))
            return true;
    return false;
}

// length must be the clamped length the ray was cast with, because fraction is relative to it:
// 0.25 of an 8 unit ray is a distance of 2.
RaycastHit MakeHit(Collider& c, Vec2 point, Vec2 normal, float fraction, float length) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.fraction = fraction;
    hit.distance = fraction * length;
    hit.collider = Ref<Collider>(c);
    hit.rigidbody = Ref<Rigidbody>(c.attachedRigidbody());
    hit.gameObject = Ref<GameObject>(c.gameObject());
    return hit;
}

}  // namespace

// The body's object comes first, so a hit on a child collider leads to the object that carries the
// body; without a body it is the collider's own object.
Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody.Get()) return &body->transform();
    if (GameObject* object = gameObject.Get()) return &object->transform();
    return nullptr;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
    // Runs before the arguments are checked, so a rejected ray brings transforms up to date just
    // as an accepted one does.
    SyncTransforms();
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) {
        Log::Warning("Physics: a ray with a non-finite origin, direction or distance was ignored");
        return {};
    }
    std::vector<RaycastHit> hits;
    // An infinite distance gets past the check above and ends here as kMaxRayDistance.
    float length = std::min(distance, kMaxRayDistance);
    float dirLength = direction.Length();
    // A zero or negative distance also takes this path; Box2D's tree asserts on a ray without
    // length.
    if (!(dirLength > 1e-9f) || !(length > 1e-9f)) {
        // No length: a test at the origin point (the pointer pick).
        for (Collider* c : OverlapPointAll(origin, layerMask, triggers))
            hits.push_back(MakeHit(*c, origin, {}, 0, 0));
        return hits;
    }
    // With a unit direction the distance is in world units whatever the vector's length: direction
    // (0, 5) and distance 3 end 3 units above the origin.
    Vec2 dir = direction / dirLength;
    RayCollector collector(layerMask, triggers);
    state_->world().RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
    // Box2D does not report shapes the ray starts in: they are hit at distance 0.
    for (b2Fixture* f : FixturesInBox(state_->world(), origin, origin, layerMask, triggers))
        if (f->TestPoint(ToB2(origin)))
            if (Collider* c = ColliderOf(f)) collector.hits.push_back({c, origin, -dir, 0});

    auto& records = collector.hits;
    std::sort(records.begin(), records.end(), [](const RayRecord& x, const RayRecord& y) {
        return Before(x.collider, x.fraction, y.collider, y.fraction);
    });
    // The records are sorted by fraction, so the first one of a collider is its nearest and the
    // rest are dropped. If the ray starts inside one fixture and meets another of the same
    // collider at 0.4, only the hit at 0 is kept.
    for (const RayRecord& r : records) {
        bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) {
            return h.collider.Get() == r.collider;
        });
        if (!seen) hits.push_back(MakeHit(*r.collider, r.point, r.normal, r.fraction, length));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask, QueryTriggers triggers) {
    // Takes the front of the full sorted list, so ties and rays that start inside a shape come out
    // as in RaycastAll, at the same cost.
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, distance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask,
                                                      QueryTriggers triggers) {
    if (!IsFinite(center) || !std::isfinite(radius)) {
        SyncTransforms();
        Log::Warning("Physics: an overlap circle with a non-finite centre or radius was ignored");
        return {};
    }
    // A negative radius counts as a point too. There is no sync before this return because
    // OverlapPointAll does its own.
    if (!(radius > 0)) return OverlapPointAll(center, layerMask, triggers);
    SyncTransforms();
    b2CircleShape probe;
    probe.m_p = ToB2(center);
    probe.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    // The square also catches shapes in its corners: with radius 1, one at (0.9, 0.9) from the
    // centre is about 1.27 away and is dropped by the exact test.
    auto fixtures = FixturesInBox(state_->world(), center - Vec2{radius, radius},
                                  center + Vec2{radius, radius}, layerMask, triggers);
    return SortedColliders(fixtures, center,
                           [&](const b2Fixture& f) { return FixtureOverlaps(f, probe, identity); });
}

// Nearest means nearest centre, not surface: a small collider centred 1 away beats a large one
// that covers the query point but is centred 3 away.
Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                      QueryTriggers triggers) {
    auto all = OverlapCircleAll(center, radius, layerMask, triggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask,
                                                     QueryTriggers triggers) {
    SyncTransforms();
    if (!IsFinite(point)) {
        Log::Warning("Physics: an overlap point that is not finite was ignored");
        return {};
    }
    auto fixtures = FixturesInBox(state_->world(), point, point, layerMask, triggers);
    // Edge and chain shapes have no inside, so TestPoint fails on them and a point does not match
    // them; a small circle can.
    return SortedColliders(fixtures, point,
                           [&](const b2Fixture& f) { return f.TestPoint(ToB2(point)); });
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask, QueryTriggers triggers) {
    auto all = OverlapPointAll(point, layerMask, triggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                   uint32_t layerMask, QueryTriggers triggers) {
    if (!IsFinite(center) || !IsFinite(size) || !std::isfinite(angle)) {
        SyncTransforms();
        Log::Warning("Physics: an overlap box with non-finite values was ignored");
        return {};
    }
    // Only when both sides are 0 or less is it a point. A size of (4, 0) goes on as a line with
    // half extents of 2 and b2_linearSlop.
    if (!(size.x > 0) && !(size.y > 0)) return OverlapPointAll(center, layerMask, triggers);
    SyncTransforms();
    // A box without width or height is a line: give it Box2D's thinnest usable thickness.
    Vec2 half{std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop)};
    b2PolygonShape probe;
    probe.SetAsBox(half.x, half.y, ToB2(center), angle * kDegToRad);
    b2Transform identity;
    identity.SetIdentity();
    Bounds reach;
    // Takes the box around the turned corners: a 2 by 2 box at 45 degrees reaches about 1.41 from
    // its centre on each axis, so searching by half the size would miss candidates.
    for (int i = 0; i < probe.m_count; ++i) reach.Encapsulate(FromB2(probe.m_vertices[i]));
    auto fixtures = FixturesInBox(state_->world(), reach.min(), reach.max(), layerMask, triggers);
    return SortedColliders(fixtures, center,
                           [&](const b2Fixture& f) { return FixtureOverlaps(f, probe, identity); });
}

}  // namespace qb
