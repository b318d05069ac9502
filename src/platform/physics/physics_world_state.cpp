/*
 * Keeps a scene's transforms and its Box2D world in agreement, in both directions. Before a step,
 * poses changed by scripts are pushed into bodies and colliders, requested moves become
 * velocities, and joints are built or told of teleports; afterwards poses are written back, events
 * sent and overloaded joints broken. A teleport is stamped with the number the coming step will
 * get, and Step clears teleported_ once the joints have been served. The rest keeps collision
 * filters and ignore counts in line with the contacts.
 */
#include "platform/physics/physics_world_state.h"

#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box2d_bridge.h"

namespace qb {
namespace {

// The tolerance grows with x, as float error does: entries up to 1 may differ by 2e-5, and a
// translation of 100 by about 1e-3. An exact test would make SyncCollider rebuild colliders over
// rounding alone.
bool NearlyEqual(const Affine2& x, const Affine2& y) {
    float scale = 1 + std::max({std::fabs(x.a), std::fabs(x.b), std::fabs(x.c), std::fabs(x.d)});
    float reach = 1 + std::max(std::fabs(x.t.x), std::fabs(x.t.y));
    auto close = [](float p, float q, float tolerance) { return std::fabs(p - q) <= tolerance; };
    return close(x.a, y.a, 1e-5f * scale) && close(x.b, y.b, 1e-5f * scale) &&
           close(x.c, y.c, 1e-5f * scale) && close(x.d, y.d, 1e-5f * scale) &&
           close(x.t.x, y.t.x, 1e-5f * reach) && close(x.t.y, y.t.y, 1e-5f * reach);
}

void NotifyJointBreak(GameObject& object, float force, Joint& joint) {
    const auto& components = object.components();
    // A hook may add or remove components. The count taken first keeps added ones from being
    // called, and the second test ends the walk when the list has shrunk.
    size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i)
        components[i]->OnJointBreak(force, joint);
}

}  // namespace

PhysicsWorldState::PhysicsWorldState(Scene& scene) : scene_(scene), world_(b2Vec2(0.0f, -9.81f)) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&recorder_);
    world_.SetDestructionListener(&relay_);
    b2BodyDef ground;
    ground.type = b2_staticBody;
    ground_ = world_.CreateBody(&ground);
}

PhysicsWorldState::~PhysicsWorldState() {
    // Box2D frees everything with the world; nothing must call back into us meanwhile.
    world_.SetContactListener(nullptr);
    world_.SetDestructionListener(nullptr);
}

void PhysicsWorldState::DestructionRelay::SayGoodbye(b2Joint* joint) {
    if (Joint* j = JointOf(joint)) {
        PhysicsGlue::JointLost(*j);
        state_.JointWaiting();
    }
}

void PhysicsWorldState::DestructionRelay::SayGoodbye(b2Fixture* fixture) {
    if (Collider* c = ColliderOf(fixture)) PhysicsGlue::FixtureLost(*c, fixture);
}

void PhysicsWorldState::Add(Rigidbody& body) {
    bodies_.Add(body, PhysicsGlue::Slot(body));
    bodiesJoined_ = true;
    int depth = body.live_.depth;
    // A shallower body may land behind its own children in the list. With depths 0, 1 and 2
    // present, adding a 1 calls for a sort, while adding a 2 does not.
    if (depth < maxDepth_) bodyOrderDirty_ = true;
    maxDepth_ = std::max(maxDepth_, depth);
}

void PhysicsWorldState::Remove(Rigidbody& body) {
    bodies_.Remove(PhysicsGlue::Slot(body));
}

void PhysicsWorldState::Add(Collider& collider) {
    colliders_.Add(collider, PhysicsGlue::Slot(collider));
}
void PhysicsWorldState::Remove(Collider& collider) {
    colliders_.Remove(PhysicsGlue::Slot(collider));
}
void PhysicsWorldState::Add(Joint& joint) {
    joints_.Add(joint, PhysicsGlue::Slot(joint));
}
void PhysicsWorldState::Remove(Joint& joint) {
    joints_.Remove(PhysicsGlue::Slot(joint));
}

// ---------------------------------------------------------------------------------------
// Transforms to bodies

void PhysicsWorldState::SyncTransforms() {
    bodies_.Compact();
    colliders_.Compact();
    // Interest is read from component lists: while none changed and no body joined, every
    // body's answer stands.
    uint64_t componentChanges = scene_.componentListChanges();
    bool refreshInterest = bodiesJoined_ || componentChanges != seenComponentChanges_;
    seenComponentChanges_ = componentChanges;
    bodiesJoined_ = false;
    // Bodies go before colliders because the collider pass reads the listening answers that
    // RefreshInterest has just stored in the bodies.
    bodies_.ForEach([&](Rigidbody& body) {
        GameObject& object = body.gameObject();
        bool moved = object.transform().moved();
        if (moved) movedScratch_.push_back(&object.transform());
        if (moved || body.live_.follower) SyncBody(body, moved);
        if (moved || object.layer != body.live_.ridersLayer) SyncRiders(body, moved);
        if (refreshInterest) RefreshInterest(body);
    });
    colliders_.ForEach([&](Collider& collider) {
        Transform& t = collider.gameObject().transform();
        bool moved = t.moved();
        if (moved) movedScratch_.push_back(&t);
        SyncCollider(collider, moved);
        if (collider.live_.attached) RefreshInterest(collider);
    });
    // Cleared only after both walks: a body and a collider may share one transform, and both must
    // see that it moved.
    for (Transform* t : movedScratch_) t->ConsumeMoved();
    movedScratch_.clear();
}

void PhysicsWorldState::SyncBody(Rigidbody& body, bool moved) {
    if (!body.live_.body) return;
    if (moved) {
        int depth = body.live_.depth;
        body.RefreshHierarchy();
        if (body.live_.depth != depth) bodyOrderDirty_ = true;
        maxDepth_ = std::max(maxDepth_, body.live_.depth);
    }
    if (moved || body.live_.follower) Teleport(body);
}

void PhysicsWorldState::RefreshInterest(Rigidbody& body) {
    bool listens = body.live_.interest.Listens(body.gameObject());
    bool stay = body.live_.interest.listensStay();
    if (listens == body.live_.objectListens && stay == body.live_.objectListensStay) return;
    body.live_.objectListens = listens;
    body.live_.objectListensStay = stay;
    // Riding colliders share the object, and so the answer.
    ridersScratch_.clear();
    body.gameObject().GetComponents(ridersScratch_);
    for (Collider* c : ridersScratch_) {
        if (!c->live_.riding) continue;
        c->live_.listens = listens;
        c->live_.listensStay = stay;
    }
    ridersScratch_.clear();
    recorder_.InterestChanged();
}

// A riding collider takes over the body's answer. For others, the collider's own object or the
// body's object is enough: a collider on a child without listeners still listens when the parent
// that holds the body does.
void PhysicsWorldState::RefreshInterest(Collider& collider) {
    auto& live = collider.live_;
    Rigidbody* body = live.body.Get();
    bool listens, stay;
    if (live.riding && body) {
        listens = body->live_.objectListens;
        stay = body->live_.objectListensStay;
    } else {
        bool own = live.interest.Listens(collider.gameObject());
        bool ownStay = live.interest.listensStay();
        bool viaBody = body && &body->gameObject() != &collider.gameObject();
        listens = own || (viaBody && body->live_.objectListens);
        stay = ownStay || (viaBody && body->live_.objectListensStay);
    }
    if (listens == live.listens && stay == live.listensStay) return;
    live.listens = listens;
    live.listensStay = stay;
    recorder_.InterestChanged();
}

// Shares ridersScratch_ with RefreshInterest, so neither may run inside the other's loop.
void PhysicsWorldState::SyncRiders(Rigidbody& body, bool moved) {
    body.live_.ridersLayer = body.gameObject().layer;
    ridersScratch_.clear();
    body.gameObject().GetComponents(ridersScratch_);
    for (Collider* c : ridersScratch_)
        if (c->live_.riding) SyncCollider(*c, moved);
    ridersScratch_.clear();
}

// Puts the body where its transform is, unless the two already agree within rounding. Without that
// test a follower, which comes here at every sync, would be woken each time.
void PhysicsWorldState::Teleport(Rigidbody& body) {
    b2Body* b = body.live_.body.Get();
    Transform& t = body.gameObject().transform();
    Vec2 position = t.position();
    float degrees = t.rotation();
    if (!IsFinite(position) || !std::isfinite(degrees)) return;  // a broken transform: stay put
    Vec2 current = FromB2(b->GetPosition());
    float currentDegrees = b->GetAngle() * kRadToDeg;
    // Keep the body's angle unwrapped: turn by the shortest way to the transform's angle.
    float turn = DeltaAngle(currentDegrees, degrees);
    float reach = 1 + std::max(std::fabs(position.x), std::fabs(position.y));
    if ((position - current).Length() <= 1e-6f * reach && std::fabs(turn) <= 1e-4f) return;
    // A body at 350 degrees whose transform reads 10 has a turn of 20 and goes to 370, not back by
    // 340.
    b->SetTransform(ToB2(position), (currentDegrees + turn) * kDegToRad);
    // SetTransform does not wake a body; left asleep, it would hang in its new place.
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    // Step raises step_ before solving, so the coming step is step_ + 1; UpkeepJoints compares
    // with the same number.
    body.live_.teleportedStep = step_ + 1;
    teleported_ = true;
}

void PhysicsWorldState::SyncCollider(Collider& collider, bool moved) {
    if (!collider.live_.attached) {
        if (moved) collider.Attach();
        return;
    }
    if (collider.gameObject().layer != collider.live_.builtLayer) collider.RefreshFilter();
    if (!moved) return;
    Rigidbody* body = collider.FindBody();
    // A collider that moved along with its body is left alone. If the body goes from (0, 0) to (5,
    // 0) and the collider from (1, 0) to (6, 0), the offset stays (1, 0). Another body or a
    // changed matrix needs a rebuild.
    if (body != collider.live_.body.Get() ||
        !NearlyEqual(collider.ToBodyMatrix(body), collider.live_.builtToBody)) {
        collider.Detach();
        collider.Attach();
    }
}

// ---------------------------------------------------------------------------------------
// The step

void PhysicsWorldState::BeforeStep(float dt) {
    // The order matters: ApplyMoves measures from the positions the teleports have set, and
    // UpkeepJoints needs to know which bodies were teleported.
    SyncTransforms();
    ApplyMoves(dt);
    UpkeepJoints();
}

void PhysicsWorldState::Step(float dt, int velocityIterations, int positionIterations) {
    ++step_;
    teleported_ = false;
    world_.SetContinuousPhysics(StepNeedsContinuous(dt));
    world_.Step(dt, velocityIterations, positionIterations);
}

// A bullet, or a body that travels more than its share of its own thickness, needs the
// time-of-impact pass. A kinematic body is measured against the thinnest dynamic body too,
// since it may hit any of them, asleep or not.
bool PhysicsWorldState::StepNeedsContinuous(float dt) {
    bool needs = false;
    float thinnestDynamic = std::numeric_limits<float>::infinity();
    float kinematicTravel = 0;
    bodies_.ForEach([&](Rigidbody& body) {
        const b2Body* b = body.live_.body.Get();
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) return;
        const SweptShape& shape = body.live_.swept;
        bool dynamic = b->GetType() == b2_dynamicBody;
        if (dynamic) thinnestDynamic = std::min(thinnestDynamic, shape.thickness);
        if (needs || !b->IsAwake()) return;
        if (b->IsBullet()) {
            needs = true;
            return;
        }
        float travel = StepTravel(*b, shape, dt);
        if (!dynamic)
            kinematicTravel = std::max(kinematicTravel, travel);
        else if (travel > kDiscreteTravel * shape.thickness)
            needs = true;
    });
    // Compared only after the walk, since the thinnest body may come last. Without dynamic bodies
    // thinnestDynamic is still infinite, so kinematic travel alone cannot ask for the pass.
    return needs || kinematicTravel > kDiscreteTravel * thinnestDynamic;
}

void PhysicsWorldState::AfterStep(float dt) {
    // Velocities and poses are put right before Dispatch, so event hooks see the body's own
    // velocity and its new transform. Joints break last, by the loads of the step just solved.
    RestoreMoves();
    WriteBack();
    recorder_.Dispatch();
    BreakJoints(dt);
}

void PhysicsWorldState::ApplyMoves(float dt) {
    for (size_t i = 0; i < moves_.size(); ++i) {
        Rigidbody* body = moves_[i].Get();
        if (!body) continue;
        auto& live = body->live_;
        b2Body* b = live.body.Get();
        if (b && b->GetType() != b2_staticBody) {
            // The velocity a kinematic body had is saved for RestoreMoves, and the flag keeps a
            // second entry from saving the velocity of the move itself. Dynamic bodies are not
            // restored and go on with what the step left them.
            if (b->GetType() == b2_kinematicBody && !live.restoreVelocity) {
                live.restoreVelocity = true;
                live.restoredVelocity = FromB2(b->GetLinearVelocity());
                live.restoredAngularVelocity = b->GetAngularVelocity();
                restores_.push_back(moves_[i]);
            }
            // The velocity is chosen to cover the gap in one step: a target 1 unit away at dt 0.02
            // gives 50 units per second.
            if (live.hasMovePosition)
                b->SetLinearVelocity(ToB2((live.movePosition - FromB2(b->GetPosition())) / dt));
            // The difference is not wrapped: from 10 to 370 degrees is a full turn.
            if (live.hasMoveRotation)
                b->SetAngularVelocity((live.moveRotation - b->GetAngle() * kRadToDeg) * kDegToRad /
                                      dt);
            b->SetAwake(true);
        }
        // Cleared even when there is no body or it is static, so such a request is dropped and not
        // kept for later.
        live.hasMovePosition = live.hasMoveRotation = false;
    }
    moves_.clear();
}

void PhysicsWorldState::RestoreMoves() {
    for (auto& ref : restores_) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        auto& live = body->live_;
        if (b2Body* b = live.body.Get()) {
            b->SetLinearVelocity(ToB2(live.restoredVelocity));
            b->SetAngularVelocity(live.restoredAngularVelocity);
        }
        live.restoreVelocity = false;
    }
    restores_.clear();
}

void PhysicsWorldState::WriteBack() {
    if (bodyOrderDirty_) {
        bodies_.SortByKey([](const Rigidbody& body) { return body.live_.depth; });
        bodyOrderDirty_ = false;
    }
    bodies_.ForEach([&](Rigidbody& body) {
        auto& live = body.live_;
        b2Body* b = live.body.Get();
        if (!b || live.follower || b->GetType() == b2_staticBody || !b->IsEnabled()) return;
        bool awake = b->IsAwake();
        // wasAwake holds the state at the last write, so a body that has just fallen asleep is
        // written once more and its final pose reaches the transform.
        if (!awake && !live.wasAwake) {
            // Asleep, but a parent body that moved would drag it along: keep it in place.
            Rigidbody* parent = live.parentBody.Get();
            if (!parent || parent->live_.writtenStep != step_) return;
        }
        live.wasAwake = awake;
        body.gameObject().transform().SetWorldPoseFromPhysics(FromB2(b->GetPosition()),
                                                              b->GetAngle() * kRadToDeg);
        live.writtenStep = step_;
    });
}

// ---------------------------------------------------------------------------------------
// Joints

void PhysicsWorldState::UpkeepJoints() {
    if (!jointsWaiting_ && !teleported_) return;
    bool stillWaiting = false;
    uint64_t moveStep = step_ + 1;
    joints_.ForEach([&](Joint& joint) {
        if (joint.live_.wantsBuild) {
            joint.TryBuild();
            stillWaiting = stillWaiting || joint.live_.wantsBuild;
            return;
        }
        if (!joint.live_.joint || !teleported_) return;
        Rigidbody* own = joint.live_.ownBody.Get();
        Rigidbody* other = joint.connectedBody();
        if ((own && own->live_.teleportedStep == moveStep) ||
            (other && other->live_.teleportedStep == moveStep))
            joint.OnBodiesTeleported();
    });
    jointsWaiting_ = stillWaiting;
}

void PhysicsWorldState::BreakJoints(float dt) {
    if (breakableJoints_ == 0) return;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float inverseDt = 1.0f / dt;
    brokenScratch_.clear();
    joints_.ForEach([&](Joint& joint) {
        b2Joint* j = joint.live_.joint.Get();
        if (!j || (joint.breakForce_ == kInfinity && joint.breakTorque_ == kInfinity)) return;
        // Box2D turns the step's impulse into a force with the inverse of dt: an impulse of 0.2 at
        // dt 0.02 is a force of 10.
        float force = FromB2(j->GetReactionForce(inverseDt)).Length();
        float torque = std::fabs(j->GetReactionTorque(inverseDt));
        // A limit of zero or less breaks the joint even without load, while a load equal to a
        // positive limit still holds.
        if (joint.breakForce_ <= 0 || force > joint.breakForce_ || joint.breakTorque_ <= 0 ||
            torque > joint.breakTorque_)
            brokenScratch_.push_back({Ref<Joint>(joint), force});
    });
    // Hooks may change the world, so they run after the walk.
    for (size_t i = 0; i < brokenScratch_.size(); ++i) {
        Joint* joint = brokenScratch_[i].joint.Get();
        // An earlier hook in this loop may have destroyed this joint or taken it apart.
        if (!joint || !joint->live_.joint) continue;
        // Taken apart before the hook runs; clearing wantsBuild keeps UpkeepJoints from building
        // it again.
        joint->Unbuild();
        joint->live_.wantsBuild = false;
        NotifyJointBreak(joint->gameObject(), brokenScratch_[i].force, *joint);
        scene_.Destroy(*joint);
    }
    brokenScratch_.clear();
}

// ---------------------------------------------------------------------------------------
// Filtering

void PhysicsWorldState::SetLayerCollision(int a, int b, bool collide) {
    // The matrix changes first. Refilter then makes Box2D ask it again at the next step, both for
    // existing contacts and for overlapping pairs that had none.
    filter_.SetLayerCollision(a, b, collide);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (f->GetFilterData().categoryBits == a || f->GetFilterData().categoryBits == b)
                f->Refilter();
}

void PhysicsWorldState::SetIgnored(Collider& a, Collider& b, bool ignore) {
    // The counts must match the pairs held by filter_, so they move only when the pair really
    // changed; ignoring the same pair twice counts once.
    if (!filter_.SetIgnored(ColliderPair::Of(a.handle(), b.handle()), ignore)) return;
    int change = ignore ? 1 : -1;
    PhysicsGlue::IgnoreCount(a) += change;
    PhysicsGlue::IgnoreCount(b) += change;
    if (!ignore) {
        a.RefreshFilter();  // also refilters the existing contacts and looks for new ones
        b.RefreshFilter();
        return;
    }
    // A new ignore only ends contacts, never begins one. A creature ignores every pair of its
    // parts: refiltering both colliders for each pair would flag all their contacts and touch
    // their broad-phase proxies over and over. Only a collider's first ignore changes its
    // filter data; otherwise one refilter is needed, and only when the pair has a contact to
    // end (a creature just built has none before its first step).
    bool refreshA = PhysicsGlue::IgnoreCount(a) == 1;
    bool refreshB = PhysicsGlue::IgnoreCount(b) == 1;
    if (refreshA) a.RefreshFilter();
    if (refreshB) b.RefreshFilter();
    if (!refreshA && !refreshB && HaveContact(a, b)) a.RefreshFilter();
}

bool PhysicsWorldState::HaveContact(const Collider& a, const Collider& b) {
    for (const auto& owner : PhysicsGlue::Fixtures(a)) {
        b2Fixture* fixture = owner.Get();
        if (!fixture) continue;
        // Box2D lists contacts per body, so those of its other fixtures have to be sorted out. A
        // contact exists as soon as the bounding boxes overlap, so true does not mean that the two
        // touch.
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            b2Fixture* other = contact->GetFixtureA() == fixture   ? contact->GetFixtureB()
                               : contact->GetFixtureB() == fixture ? contact->GetFixtureA()
                                                                   : nullptr;
            if (other && ColliderOf(other) == &b) return true;
        }
    }
    return false;
}

// Each partner that still exists loses one count and has its filter refreshed, since the pair is
// gone for it too. A count of zero means there is no pair to look for.
void PhysicsWorldState::ForgetIgnores(Collider& collider) {
    if (PhysicsGlue::IgnoreCount(collider) == 0) return;
    for (Handle partner : filter_.Forget(collider.handle())) {
        if (Collider* other = ColliderOf(partner)) {
            --PhysicsGlue::IgnoreCount(*other);
            other->RefreshFilter();
        }
    }
    PhysicsGlue::IgnoreCount(collider) = 0;
}

void PhysicsWorldState::SetGravity(b2Vec2 gravity) {
    world_.SetGravity(gravity);
    // Box2D applies gravity to awake bodies only; a sleeping one would ignore the change until
    // something else woke it.
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

}  // namespace qb
