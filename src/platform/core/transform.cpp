/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain. Setters that take world values convert them through the inverse of the parent's
 * matrix. Ordinary moves go through MarkMoved, while physics poses bypass it and keep the previous
 * pose, from which RenderMatrix blends.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/assert.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

// Descends to the children because their world pose changes too. Clearing interpolated_ makes the
// object draw at its new place at once instead of sliding there from the last physics pose.
void Transform::MarkMoved() {
    moved_ = true;
    interpolated_ = false;
    for (Transform* c : children_) c->MarkMoved();
}

// Reading clears the flag, so a move is reported to one caller only.
bool Transform::ConsumeMoved() {
    bool m = moved_;
    moved_ = false;
    return m;
}

void Transform::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    MarkMoved();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkMoved();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkMoved();
}

Affine2 Transform::LocalMatrix() const {
    return Affine2::TRS(localPosition_, localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Each parent is multiplied on the left, so a point passes through the local matrix first and
    // the root's last.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

float Transform::rotation() const {
    if (!parent_) return localRotation_;
    Vec2 pos, scale;
    float degrees;
    LocalToWorld().Decompose(pos, degrees, scale);
    return degrees;
}

Vec2 Transform::lossyScale() const {
    if (!parent_) return {localScale_.x, localScale_.y};
    Vec2 pos, scale;
    float degrees;
    LocalToWorld().Decompose(pos, degrees, scale);
    return scale;
}

void Transform::SetWorld(Vec2 world, float worldDegrees, bool fromPhysics) {
    if (!parent_) {
        localPosition_ = world;
        localRotation_ = worldDegrees;
    } else {
        Affine2 parentWorld = parent_->LocalToWorld();
        localPosition_ = parentWorld.Inverse().Apply(world);
        Vec2 ppos, pscale;
        float pdeg;
        parentWorld.Decompose(ppos, pdeg, pscale);
        // Under a mirrored parent a local turn shows reversed.
        float mirror = (pscale.x < 0) != (pscale.y < 0) ? -1.0f : 1.0f;
        // With the parent at 30 degrees and a target of 50, the local angle is 20, or -20 if one
        // parent axis is flipped. Two flipped axes make a half turn, not a mirror, and keep the
        // sign.
        localRotation_ = (worldDegrees - pdeg) * mirror;
    }
    // A pose from physics leaves both moved_ and interpolated_ as they were.
    if (!fromPhysics) MarkMoved();
}

void Transform::SetPosition(Vec2 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    localPosition_ = parent_->LocalToWorld().Inverse().Apply(world);
    MarkMoved();
}
void Transform::SetRotation(float worldDegrees) {
    SetWorld(position(), worldDegrees, false);
}
void Transform::SetPositionAndRotation(Vec2 world, float worldDegrees) {
    SetWorld(world, worldDegrees, false);
}

// The old pose must be read before SetWorld overwrites it. On the first step, or after an ordinary
// move, both ends of the blend are the new pose, so nothing slides in from a stale place.
void Transform::SetWorldPoseFromPhysics(Vec2 world, float worldDegrees) {
    if (interpolated_) {
        previousWorldPosition_ = position();
        previousWorldRotation_ = rotation();
    } else {
        previousWorldPosition_ = world;
        previousWorldRotation_ = worldDegrees;
    }
    SetWorld(world, worldDegrees, true);
    interpolated_ = true;
}

Affine2 Transform::RenderMatrix() const {
    if (interpolated_) {
        float alpha = gameObject_->scene().time().renderAlpha();
        Vec2 pos, scale;
        float degrees;
        LocalToWorld().Decompose(pos, degrees, scale);
        Vec2 p = Lerp(previousWorldPosition_, pos, alpha);
        float r = LerpAngle(previousWorldRotation_, degrees, alpha);
        // Already a world pose, so the parent is not applied again.
        return Affine2::TRS(p, r, scale);
    }
    Affine2 local = LocalMatrix();
    // Goes through the parent's render matrix, not its world matrix, so that a child stays
    // attached to a parent drawn between two steps.
    return parent_ ? parent_->RenderMatrix() * local : local;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Counts a transform as its own child, so SetParent also refuses to put an object under itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::depth() const {
    int d = 0;
    for (const Transform* t = parent_; t; t = t->parent_) ++d;
    return d;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    QB_ASSERT(!newParent || &newParent->gameObject().scene() == &gameObject_->scene(),
              "a parent must belong to the same scene");
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // A dying object is freed with the subtree it is in; it cannot be taken out of it.
    QB_ASSERT(!gameObject_->isDying(), "a dying object was moved to another parent");
    if (gameObject_->isDying()) return;
    // Taken before the links change, since it depends on the old parent chain.
    Affine2 world = LocalToWorld();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Solves parent * local = world for the new parent. Only x and y of the scale are
        // replaced; z stays.
        Affine2 local = parent_ ? parent_->LocalToWorld().Inverse() * world : world;
        Vec2 scale;
        local.Decompose(localPosition_, localRotation_, scale);
        localScale_.x = scale.x;
        localScale_.y = scale.y;
    }
    MarkMoved();
    gameObject_->OnHierarchyChanged();
    // Moved under a dying object: it is destroyed with it, its destroy hooks included.
    if (parent_ && parent_->gameObject().isDying()) gameObject_->scene().Destroy(*gameObject_);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_->scene().RootSiblingIndex(*gameObject_);
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C leaves
    // B, C and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace qb
