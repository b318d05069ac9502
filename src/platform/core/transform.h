// Transform: where a GameObject is. Local position, z rotation in degrees and a 3-component
// scale (a negative x mirrors; z is kept but unused in 2D) relative to the parent, plus the
// ordered children. World values are derived from the chain of 2D affine matrices.
//  - rotation() is the visual angle: the world matrix is R(rotation) * S(sx, sy) with sy >= 0,
//    a mirror showing as sx < 0. Under unmirrored parents it is the sum of local rotations.
//  - Script writes (any Set*) mark the subtree as moved so physics teleports its bodies before
//    the next step or query; the physics write-back uses SetWorldPoseFromPhysics, which does
//    not, so a body that moves never drags its child bodies.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace qb {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);

    Vec2 position() const { return parent_ ? LocalToWorld().t : localPosition_; }
    float rotation() const;
    Vec2 lossyScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void SetPositionAndRotation(Vec2 world, float worldDegrees);

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // The world matrix to draw with: bodies are interpolated between the last two physics
    // steps by the clock's render alpha, everything else follows its parent.
    Affine2 RenderMatrix() const;

    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().ApplyVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return WorldToLocal().ApplyVector(world); }
    // Rotates a direction by the world rotation; scale and mirroring are ignored.
    Vec2 TransformDirection(Vec2 local) const { return Rotate(local, rotation()); }
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; with worldPositionStays the world placement is kept, else the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform& ancestor) const;
    int depth() const;

    // --- Physics glue ------------------------------------------------------------------
    // Sets the world pose of a simulated body: keeps the scale, records the previous pose for
    // interpolation and does not mark anything moved.
    void SetWorldPoseFromPhysics(Vec2 world, float worldDegrees);
    // True when a script moved this transform or an ancestor since the last Consume.
    bool ConsumeMoved();
    bool moved() const { return moved_; }

  private:
    friend class GameObject;
    friend class Scene;
    void MarkMoved();
    void SetWorld(Vec2 world, float worldDegrees, bool fromPhysics);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool moved_ = true;
    bool interpolated_ = false;
    Vec2 previousWorldPosition_;
    float previousWorldRotation_ = 0;
};

}  // namespace qb
