// The laser sight; see laset_sight_behaviour.h.
#include "weapons/laset_sight_behaviour.h"

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/line_renderer.h"
#include "weapons/weapon_behaviour.h"

namespace qb {

void LasetSightBehaviour::Interact() {
    // Toggles on the beam's own active flag, so the result doesn't depend on whether its parents
    // are active.
    if (GameObject* beam = laser.Get()) SetLaser(!beam->activeSelf());
}

void LasetSightBehaviour::SetLaser(bool value) {
    if (GameObject* beam = laser.Get()) beam->SetActive(value);
}

void LasetSightBehaviour::LateUpdate() {
    GameObject* beam = laser.Get();
    if (!beam || !beam->activeInHierarchy()) return;
    auto* line = beam->GetComponent<LineRenderer>();
    if (!line) return;
    const Transform& from = beam->transform();
    const Vec2 start = from.position();
    // A mirrored gun has a negative x scale, which turns the beam round: with right at (1, 0) and
    // scale -1 it points to (-1, 0).
    const Vec2 direction = from.right() * (from.lossyScale().x < 0 ? -1.0f : 1.0f);
    // The beam stops on the first solid thing that is not the sight or the gun it sits on.
    const Transform* root = &transform();
    while (root->parent()) root = root->parent();
    // Full reach is the fallback when no hit below qualifies.
    Vec2 end = start + direction * kBeamReach;
    // The loop takes the first hit that passes both tests, so it depends on hits coming nearest
    // first.
    for (const RaycastHit& hit : scene().System<PhysicsWorld>().RaycastAll(
             start, direction, kBeamReach, kAllLayers, QueryTriggers::Ignore)) {
        GameObject* object = hit.gameObject.Get();
        if (!object || object->layer == kAttachmentLayer) continue;
        const Transform* hitRoot = &object->transform();
        while (hitRoot->parent()) hitRoot = hitRoot->parent();
        // Sharing the topmost parent means the hit belongs to whatever carries the sight, so the
        // beam passes through it.
        if (hitRoot == root) continue;
        end = hit.point;
        break;
    }
    // Both points are world positions, so the line must not apply the beam object's own transform
    // to them.
    line->useWorldSpace = true;
    line->SetPositions({start, end});
}

}  // namespace qb
